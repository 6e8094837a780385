// The story's keys are put together from the data, so no search for literals can tell that one has no text.
// English stands for every language here: the content check holds the others to the same keys.

#include <gtest/gtest.h>

#include "core/GameData.h"
#include "core/definitions/HeroData.h"
#include "core/services/Localization.h"
#include "engine/assets/TextTable.h"
#include "engine/base/Strings.h"
#include "playtest/Playtest.h"
#include "story/campaign/NovelScript.h"
#include "story/campaign/PvE.h"
#include "story/dialogs/DialogData.h"

namespace {

class Writing : public testing::Test {
protected:
    // Members are built before this body runs, so there is already a game to bring to the menu;
    // the tests read its singletons without loading anything themselves.
    Writing() { game.Run("menu"); }

    // These are EXPECTs, so a run goes on after a key without text and reports the later ones too.
    // A key that is present but has an empty text also fails.
    static void ExpectText(const std::string& key) {
        EXPECT_TRUE(TextTable::Instance().Has(key) && !Tr(key).empty()) << "nothing is written for " << key;
    }

    static void ExpectMessages(const std::string& heroId, const DialogData& dialog) {
        // Hero "Bolt", dialog 2 and message 7 make the key "DialogueBolt2_7". Requests and
        // responses use the same pattern, so equal ids within a dialog would share one text.
        const auto expectMessage = [&](int id) { ExpectText(Format("Dialogue{}{}_{}", heroId, dialog.id, id)); };
        for (const DialogData::Request& request : dialog.requests) {
            expectMessage(request.id);
            for (const DialogData::Response& response : request.responses) expectMessage(response.id);
        }
    }

private:
    Playtest game;
};

TEST_F(Writing, EveryHeroHasADossierChatsAndSceneStories) {
    for (const HeroData* hero : GameData::Instance().heroes) {
        const std::string& id = hero->Id();
        // The empty suffix checks "HeroData." plus the id alone, the key by which the speakers of
        // the mission scripts are looked up.
        for (const char* field : {"", "_RealName", "_age", "_HW", "_Profile", "_Abilities", "_Notes", "_Dossier"}) {
            ExpectText("HeroData." + id + field);
        }

        // Both kinds of scenes share one numbering from 1: three scenes and one limited scene need
        // four chats and Story1 to Story4.
        const size_t scenesCount = hero->scenes.size() + hero->limitedScenes.size();
        EXPECT_EQ(DialogData::All(id).size(), scenesCount) << id << " needs one chat for each scene";
        for (const DialogData& dialog : DialogData::All(id)) ExpectMessages(id, dialog);
        for (size_t number = 1; number <= scenesCount; ++number) {
            ExpectText(Format("{}.Story{}", id, number));
            ExpectText(Format("{}.Story{}_Title", id, number));
        }
    }
}

TEST_F(Writing, EveryMissionHasABriefingAndAScriptWithNamedSpeakers) {
    // Without missions the loop would check nothing and still pass.
    ASSERT_FALSE(PvE::Instance().Missions().empty());
    for (const PveData& mission : PvE::Instance().Missions()) {
        ExpectText("PvE.Point" + mission.Chapter().id);
        ExpectText("PvE.PointDescription" + mission.Chapter().id);
        ExpectText(Format("PvE.Mission{}", mission.id));
        ExpectText(Format("PvE.MissionDescription{}", mission.id));

        const std::string script = Format("VN.{}", mission.id);
        ExpectText(script);
        for (const NovelLine& line : ParseNovelScript(Tr(script))) {
            if (!line.characterName.empty()) ExpectText("HeroData." + line.characterName);
        }
    }
}

TEST_F(Writing, NoLineOfAScriptLosesItsEndToASecondColon) {
    for (const LocalizationData& language : Localization::Instance().data) {
        // Tr answers in the current language, so the switch has to come before the scripts are
        // fetched.
        Localization::Instance().SetLocalization(language.langId);
        for (const PveData& mission : PvE::Instance().Missions()) {
            const std::string script = Tr(Format("VN.{}", mission.id));
            for (const std::string_view line : Split(script, "\n")) {
                // A line without a colon passes as well; "Bolt: at 10:30" has two and fails.
                EXPECT_LE(std::ranges::count(line, ':'), 1) << language.text << ", VN." << mission.id << ": " << line;
            }
        }
    }
}

}  // namespace
