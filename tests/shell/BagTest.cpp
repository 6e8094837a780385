/*
 * Drives the bag, the menu behind the player icon, by taps and the back key. Checks that its
 * settings are stored and read again, that it opens and closes once however it is tapped, and that
 * its help links lead to articles. Each test starts a game of its own in the main menu and
 * compares the screen stack, the texts on show and the user's settings.
 */
#include <gtest/gtest.h>

#include "core/GameData.h"
#include "core/UserData.h"
#include "engine/assets/TextTable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "playtest/Playtest.h"
#include "shell/UI.h"
#include "shell/controls/UITabs.h"
#include "shell/widgets/UICurrency.h"

namespace {

class Bag : public testing::Test {
protected:
    void SetUp() override { game.Run("menu"); }

    Playtest game;
};

TEST_F(Bag, SettingsAndLanguageSurviveARelaunch) {
    game.Run("tap playerIcon; tap tabSettings; tap toggleAutoBattle; tap toggleMatchIndicator; tap musicVolume");
    game.Run("tap btnLanguage; tap Español; tap FrameLanguage/btnOk; tap MenuBag/btnClose; wait 0.5");
    game.Settle();
    game.Run("relaunch; menu");

    const Settings& settings = UserData::Instance().settings;
    EXPECT_TRUE(settings.autoBattle);
    EXPECT_FALSE(settings.matchIndicator);
    // A tap lands in the middle of the slider and so sets about half; the tolerance allows for the
    // exact spot.
    EXPECT_NEAR(settings.musicVolume, 0.5f, 0.02f);
    EXPECT_EQ(TextTable::Instance().Language(), "Español");
}

TEST_F(Bag, ItAndTheLanguagePopupStoreTheSettingsWhenTheyClose) {
    for (const char* visit : {"tap playerIcon; back", "tap playerIcon; tap tabSettings; tap btnLanguage; back"}) {
        // As a reader leaves it, unstored.
        UserData::Instance().settings.fontSize = 0.9f;
        game.Run(Format("{}; wait 0.5", visit));
        game.Settle();
        game.Run("relaunch; menu");
        EXPECT_FLOAT_EQ(UserData::Instance().settings.fontSize, 0.9f) << visit;
        // Puts another value in place, so that the second visit cannot pass on the 0.9 stored by
        // the first.
        UserData::Instance().settings.Change(&Settings::fontSize, 0.5f);
    }
}

TEST_F(Bag, TheThanksFollowTheLanguage) {
    game.Run("tap playerIcon");
    const Text& thanks = game.Find<Text>("thanks");
    EXPECT_NE(thanks.GetText().find("And you, for playing\n"), std::string::npos);
    // The bag stays open and the same text node is read again, so the text has to change in place.
    game.Run("language Español; wait 0.1");
    EXPECT_NE(thanks.GetText().find("Y a ti, por jugar\n"), std::string::npos);
    EXPECT_EQ(thanks.GetText().find("Thanks."), std::string::npos) << "no line shows its key";
}

TEST_F(Bag, ADoubleTapOpensItOnceAndTheBackKeyCanInterruptTheSlide) {
    // Taken before the first tap, because the second one must hit the same spot while the bag is
    // opening.
    const Vec2 icon = game.Find("playerIcon").CanvasRect().Center();
    game.TapAt(icon);
    game.TapAt(icon);
    EXPECT_EQ(game.TopScreen(), "MenuBag");

    game.Run("back; wait 0.5");
    EXPECT_EQ(game.TopScreen(), "MenuMain");
    EXPECT_FALSE(game.TryFind("MenuBag"));
    EXPECT_TRUE(game.TryFind("currency1"));
}

TEST_F(Bag, OnlyATapOutsideThePanelClosesItAndItReopensOnTheFirstTab) {
    game.Run("tap playerIcon; tap tabWallet; tap 540 900");
    EXPECT_EQ(game.TopScreen(), "MenuBag");
    // The first tap outside starts the closing; the second arrives during it and must not disturb
    // it.
    game.Run("tap 540 60; tap 540 60; wait 0.5");
    EXPECT_EQ(game.TopScreen(), "MenuMain");
    game.Tap("playerIcon");
    EXPECT_EQ(game.Find<UITabs>("bagBtns").Page(), 0);
}

TEST_F(Bag, ValuesChangedElsewhereAreReadAgain) {
    game.Run("tap playerIcon; tap tabSettings; tap tabWallet");
    // The tabs have been shown once by now, so values kept from that visit would be out of date
    // after the changes below.
    game.Run("back; wait 0.5");
    UserData::Instance().settings.soundVolume = 0.9f;
    UserData::Instance().GrantKeys(TierData::Rarity::B, 37);

    game.Run("tap playerIcon; tap tabSettings");
    EXPECT_FLOAT_EQ(game.Find<Slider>("soundVolume").Value(), 0.9f);
    game.Tap("tabWallet");
    const auto counters = game.Find("frameCurrency").FindAll<UICurrency>();
    // Searches by the result of GetType. The iterator points at a pointer, hence the double access
    // below.
    const auto keys = std::ranges::find(counters, Currency::Type::KEYS_B, &UICurrency::GetType);
    EXPECT_EQ((*keys)->Find<Text>("caption").GetText(), "37");
}

TEST_F(Bag, ALinkTurnsTheReaderToItsArticleAndTheBackKeyReturnsToTheList) {
    game.Run("tap playerIcon; tap tabHelp; tap FrameFAQ/items/0; until MenuReaderFAQ; tap btnRight; wait 0.5");
    const Text& page = game.Find<Text>("FAQ_LinksController");
    const std::string first = page.GetText();
    ASSERT_NE(first.find("<link="), first.npos);

    // Taps its way down the page until one lands on a link.
    const Rect area = page.CanvasRect();
    // Goes down by a fiftieth of the height and across by a tenth of the width. Both loops stop as
    // soon as the text changes, so no further tap can follow a second link.
    for (float y = 1; y > 0 && page.GetText() == first; y -= 0.02f) {
        for (float x = 0.05f; x < 1 && page.GetText() == first; x += 0.1f) game.TapAt(area.At({x, y}));
    }
    EXPECT_NE(page.GetText(), first);
    game.Run("wait 0.5; back; wait 0.5");
    EXPECT_EQ(game.Stack(), (std::vector<std::string>{"MenuMain", "MenuBag"}));
}

TEST_F(Bag, EveryLinkOfTheHelpNamesAnArticle) {
    constexpr std::string_view LINK = "<link=";
    for (const char* language : {"English", "Español"}) {
        game.Run(Format("language {}", language));
        for (const FAQData* faq : GameData::Instance().faqs) {
            const std::string text = Tr("FAQ." + faq->title + "_Text");
            // Moving past the tag first gives the title's start and lets the next search go on
            // from there. With "<link=Chips>" found at 10, the title starts at 16, and the '>' at
            // 21 gives it a length of 5.
            for (size_t at = text.find(LINK); at != text.npos; at = text.find(LINK, at)) {
                at += LINK.size();
                const std::string title = text.substr(at, text.find('>', at) - at);
                EXPECT_TRUE(GameData::Instance().FindFaq(title)) << faq->title << " links to " << title;
            }
        }
    }
}

}  // namespace
