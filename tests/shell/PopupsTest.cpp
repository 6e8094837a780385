/*
 * Opens the shared popups straight through the UI singleton, over the main menu, and answers them
 * by taps, the back key or double clicks. The callbacks add to a string, a list or a counter,
 * which shows whether each ran once and in what order. The screen stack then tells whether a popup
 * closed itself and nothing else.
 */
#include <gtest/gtest.h>

#include "core/GameData.h"
#include "core/UserData.h"
#include "core/definitions/ChestData.h"
#include "engine/ui/Text.h"
#include "matchflow/events/SpinReward.h"
#include "playtest/Playtest.h"
#include "shell/UI.h"
#include "shell/popups/FrameRewardPopup.h"
#include "shell/popups/UIInfoPopup.h"
#include "shop/wheel/Reward28Days.h"

namespace {

using Names = std::vector<std::string>;

class Popups : public testing::Test {
protected:
    void SetUp() override { game.Run("menu"); }

    std::string TextOf(std::string_view path) const { return game.Find<Text>(path).GetText(); }
    /// Two clicks in one frame, as a bouncing finger gives while the popup shrinks.
    void DoubleTap(std::string_view path) {
        Node& button = game.Find(path);
        button.SendClick();
        button.SendClick();
        game.Wait(0.3f);
    }

    Playtest game;
    UI& ui = UI::Instance();
};

TEST_F(Popups, AQuestionRunsOneAnswerOnce) {
    // A tap at 540 100 falls outside the popup and means no, one at 540 1020 falls on it and
    // answers nothing. That case leaves the popup open, so it has to stay last.
    const std::pair<const char*, const char*> cases[] = {
        {"tap btnYes", "yes"}, {"tap btnNo", "no"}, {"back", "no"}, {"tap 540 100", "no"}, {"tap 540 1020", ""}};
    for (const auto& [script, expected] : cases) {
        SCOPED_TRACE(script);
        std::string answers;
        ui.ShowPopup(
            "Well?", [&] { answers += "yes"; }, [&] { answers += "no"; });
        game.Run(Format("wait 0.3; {}; wait 0.3", script));
        EXPECT_EQ(answers, expected);
        EXPECT_EQ(game.TopScreen(), answers.empty() ? "FramePopup" : "MenuMain");
    }
}

TEST_F(Popups, ADoubleTapPaysThePreregistrationRewardOnce) {
    const int gold = UserData::Instance().Gold();
    int queueSteps = 0;
    // Two entries are queued but one run is expected: a close that counted twice would run both.
    for (int i = 0; i < 2; ++i) ui.EnqueuePopup([&] { ++queueSteps; });
    auto& popup = ui.Screen<FrameRewardPopup>();
    popup.Init({.chips = 50, .gold = 500});
    popup.Open();
    // The back key must not dismiss this popup, or the button tapped next would be gone.
    game.Run("back");
    DoubleTap("FrameRewardPopup/btnOk");
    EXPECT_EQ(game.Stack(), Names{"MenuMain"});
    EXPECT_EQ(queueSteps, 1);

    game.Settle();
    game.Run("relaunch; menu");
    // Read after a relaunch, so a second payment would show here as 1000 instead of 500.
    EXPECT_EQ(UserData::Instance().Gold(), gold + 500);
    EXPECT_TRUE(UserData::Instance().IsPreregRewardCollected());
}

TEST_F(Popups, RewardsWaitTheirTurnAndEachCallbackRunsOnce) {
    Names done;
    ui.ShowRewardPopup(Currency::Type::CHIPS, 25, [&] { done.push_back("chips"); });
    ui.ShowRewardPopup(*GameData::Instance().chests.front(), [&] { done.push_back("chest"); });
    ui.ShowRewardPopup(Currency::Type::GOLD, 7, [&] { done.push_back("gold"); });
    game.Run("back; wait 0.5");
    EXPECT_EQ(TextOf("rewardName"), "Reward: Chips");

    game.Tap("confirmBtn");
    EXPECT_EQ(TextOf("UIReward/value"), "+25");
    EXPECT_EQ(done, Names{"chips"});
    // The pause lets the amount of chips fade; the chest confirmed next must not send up one of
    // its own.
    game.Run("wait 1; tap confirmBtn");
    EXPECT_FALSE(game.TryFind("UIReward"));

    // Even a reward that is swept away unconfirmed must grant its prize.
    ui.ShowMain();
    // The gold popup was still open when ShowMain closed it, yet its callback has to run, after
    // the other two.
    EXPECT_EQ(done, (Names{"chips", "chest", "gold"}));
    EXPECT_EQ(game.Stack(), Names{"MenuMain"});
}

TEST_F(Popups, APrizeOfSeveralPartsShowsItsFirst) {
    const SkinData* skin = GameData::Instance().FindHero("Violet")->skins.at(1);
    // Reads the texts before confirming, because the tap closes the popup that holds them.
    const auto shown = [&](const auto& prize) {
        ui.ShowRewardPopup(prize);
        game.Wait(0.5f);
        std::string text = TextOf("rewardName") + " " + TextOf("rewardValue");
        game.Tap("confirmBtn");
        return text;
    };
    EXPECT_EQ(shown(WheelReward{.gold = 300, .chips = 5, .skin = skin}), "Reward: Credits x300");
    EXPECT_TRUE(shown(WheelReward{.skin = skin, .isNewSkin = true}).starts_with("A new skin for Violet"));
    EXPECT_TRUE(shown(WheelReward{.skin = skin}).starts_with("You already own"));
    EXPECT_EQ(shown(SpinReward{.currency = {{"nanofiber", 40}}}), "Reward: Nanofiber x40");
    // A hero goes before a currency, just as gold goes before chips and a skin in the first case.
    EXPECT_EQ(shown(SpinReward{.hero = {{"Ember", 1, 12}}, .currency = {{"GL", 5}}}), "Reward: Ember x12");
}

TEST_F(Popups, ABannerReopenedWhileItShrinksStaysAndTheDueCallbackRunsOnce) {
    auto& popup = ui.Screen<UIInfoPopup>();
    Names closed;
    popup.InitTriggerChips([&] { closed.push_back("first"); });
    popup.Open();
    game.Wait(0.3f);
    // No wait follows, so the calls up to Open meet the popup while it is still shrinking.
    popup.Close(false);
    popup.InitTriggerFolderBoostPopup([&] { closed.push_back("second"); });
    // This banner brings no callback of its own, so "second" stays due until the popup is closed.
    popup.InitTriggerSkins();
    popup.Open();
    game.Wait(0.3f);
    EXPECT_EQ(closed, Names{"first"});

    // Both clicks fall within the same closing, and "second" may still be noted just once.
    DoubleTap("triggerSkins/btnClose");
    EXPECT_EQ(closed, (Names{"first", "second"}));
    EXPECT_EQ(game.Stack(), Names{"MenuMain"});
}

TEST_F(Popups, ABannerWithNothingToShowClosesOnlyItself) {
    // So long after the start there is no folder boost left to show, and the banner has to close
    // by itself. The question opened right after it must stay on top.
    game.Run("skip 400d; wait 1; menu");
    ui.ShowFolderBoostPopup();
    ui.ShowPopup("On top");
    game.Wait(0.3f);
    EXPECT_EQ(game.TopScreen(), "FramePopup");
    game.Run("back; wait 0.3");
    EXPECT_EQ(game.Stack(), Names{"MenuMain"});
}

TEST_F(Popups, TheResourcesPopupOffersTheMissingCurrency) {
    const std::pair<Currency::Type, const char*> cases[] = {{Currency::Type::GOLD, "UIShopGold"},
                                                            {Currency::Type::CHIPS, "UIShopChips"},
                                                            {Currency::Type::MEDALS, "UIShopMedals"}};
    for (const auto& [type, slot] : cases) {
        ui.ShowNeedCurrency(type);
        game.Wait(0.3f);
        // Of the three slots, the one for the missing currency must take a tap and the other two
        // must not.
        for (const auto& other : cases) EXPECT_EQ(game.CanTap(other.second), other.first == type) << slot;
        game.Back();
    }
}

}  // namespace
