// Shows all of the story's words where players meet them. A missing text or picture, or one that overflows, is logged
// as an error, and that fails the step.

#include "matchflow/events/Trials.h"
#include "shell/UI.h"
#include "story/StoryTest.h"
#include "story/campaign/NovelScript.h"
#include "story/campaign/PvE.h"

namespace {

class WordsFit : public StoryTest, public testing::WithParamInterface<const char*> {
protected:
    // The base class has already brought up the main menu, so the language changes while the game
    // is running.
    WordsFit() { Run(Format("language {}", GetParam())); }
};

TEST_P(WordsFit, EveryMission) {
    for (const PveData& mission : PvE::Instance().Missions()) {
        // Set anew for each mission, so that energy spent on one cannot keep the next from
        // starting.
        PvE::Instance().SetEnergy(1);
        Run(Format("mission {}; tap btnStory; wait 0.1; tap MenuStory/btnPlay", mission.id));
        for (const NovelLine& line : ParseNovelScript(Tr(Format("VN.{}", mission.id)))) {
            Run("see nextMark");
            // A line without a character name must be shown without a hero, so a leftover picture
            // from the line before fails here.
            EXPECT_EQ(IsShown("FrameVisualNovel/hero"), !line.characterName.empty()) << line.text;
            Run("tap 540 1200");
        }
        UntilScreen("MenuGame");
        UI::Instance().ShowMain();
    }
    Run("tap btnStory; tap btnArchive; wait 0.1");
}

TEST_P(WordsFit, EveryHero) {
    for (Hero* hero : User().Heroes()) {
        Run(Format("hero {} 55 0", hero->Id()));
        // Chat 5 is added by hand for heroes with limited scenes, and before the messenger opens,
        // so that it is among the chats clicked below.
        if (!hero->Data().limitedScenes.empty()) hero->AddDialog(5);
        UI::Instance().ShowMessenger(hero->Data());
        Run(Format("wait 0.3; chats {}", hero->Id()));
        UI::Instance().ShowMessenger(hero->Data());
        for (Node* chat : Find("chats/0").Children()) {
            // The scene opens in full screen above its reader, so it takes two steps back to
            // return to the messenger for the next chat.
            chat->SendClick();
            Run("tap btnScene; back; wait 0.2; back");
        }
    }
    Run("tap btnScenes");
    while (IsShown("MenuAlbum/btnRight")) Tap("MenuAlbum/btnRight");
    Run("back; tap btnMain; tap btnDossier; wait 0.1");
}

TEST_P(WordsFit, EveryArticle) {
    for (const FAQData* faq : GameData::Instance().faqs) {
        UI::Instance().ShowReaderFAQ(*faq);
        Run("wait 0.1; back");
    }
    UI::Instance().ShowReaderFAQ(*Trials::Instance().Trial());
    Run("until MenuReaderFAQ; wait 0.1");
}

INSTANTIATE_TEST_SUITE_P(InEachLanguage, WordsFit, testing::Values("English", "Español"));

}  // namespace
