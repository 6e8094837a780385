/*
 * Taps its way through the start tab of the main menu and compares the screens, texts and player
 * data that result. Each test starts in the main menu. Several of them change a singleton such as
 * Progress or RankStreak directly and then look at the screen, which checks that the widgets
 * follow the data without being told.
 */
#include <gtest/gtest.h>

#include "core/UserData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/GamePlay.h"
#include "playtest/Playtest.h"
#include "progression/road/Progress.h"
#include "progression/streak/RankStreak.h"
#include "shell/UI.h"

namespace {

class StartScreen : public testing::Test {
protected:
    void SetUp() override { game.Run("menu"); }

    Playtest game;
};

TEST_F(StartScreen, EveryButtonOpensItsFeature) {
    const std::pair<const char*, const char*> cases[] = {
        {"heropassProgress", "MenuHeroPass"},
        {"btnLeague", "MenuLeague"},
        {"btn28DayRewards", "Frame28DayRewards"},
        {"btnNotebook", "FrameNotebook"},
        {"btnAfk", "MenuAfk"},
        {"btnAgent", "MenuFreeAgent"},
        {"btnTower", "FrameTower"},
        {"btnDossier", "FrameDossier"},
        {"btnStory", "MenuStory"},
        {"btnParty", "MenuParty"},
        {"btnPlay", "MenuSearch"},
    };
    for (const auto& [button, screen] : cases) {
        game.Tap(Format("FrameStart/{}", button));
        EXPECT_EQ(game.TopScreen(), screen);
        // Each case must start from the main menu, and the wait lets the return finish before the
        // next tap.
        UI::Instance().ShowMain();
        game.Wait(0.5f);
    }
}

TEST_F(StartScreen, AutoplayAsksFirst) {
    game.Run("tap btnAutoPlay; tap btnNo");
    EXPECT_EQ(game.TopScreen(), "MenuMain");
    game.Run("tap btnAutoPlay; tap btnYes");
    EXPECT_EQ(game.TopScreen(), "MenuSearch");
    EXPECT_TRUE(GamePlay::Instance().Player1().IsAutoplay());
}

TEST_F(StartScreen, AutoBattlePlaysTheDuelEvenAfterOneThatNobodyTouched) {
    // The first duel gets no taps from the script, so it offers autoplay no clicks to learn from.
    // The second must still reach ten clicks during its wait of 20.
    game.Run("tap btnPlay; until MenuResult; home");
    game.Run("tap playerIcon; tap tabSettings; tap toggleAutoBattle; back; until MenuMain");
    ASSERT_TRUE(UserData::Instance().settings.autoBattle);
    game.Run("tap btnPlay; until MenuGame; wait 20");
    const Player& me = GamePlay::Instance().Player1();
    EXPECT_TRUE(me.IsAutoplay());
    EXPECT_GE(me.Stats().clicks.size(), 10) << "the untouched duel must not teach autoplay to wait";
}

TEST_F(StartScreen, PlayIsIgnoredDuringASlide) {
    game.Run("tap btnShop; wait 0.5; tap btnMain");
    // No wait follows btnMain, so the slide is still running. The click is sent straight to the
    // button instead of going through a tap on the screen.
    game.Find("btnPlay").SendClick();
    EXPECT_EQ(game.TopScreen(), "MenuMain");
}

TEST_F(StartScreen, TheArenaFollowsTheRoad) {
    EXPECT_EQ(game.Find<Text>("arenaNumber").GetText(), "Arena 1");
    Progress::Instance().SetValue(1'000'000);
    // The widgets pick up the new progress in a frame, so one has to pass before the warning is
    // looked for.
    game.Step();
    EXPECT_TRUE(game.TryFind("progressWarning"));
    UI::Instance().ShowMain();
    EXPECT_EQ(game.Find<Text>("arenaNumber").GetText(), "Arena 5");
}

TEST_F(StartScreen, ThePowerOnShowFollowsANewHero) {
    const std::string before = game.Find<Text>("playerName/strength").GetText();
    game.Run("hero Ember 10 1; wait 0.1");
    EXPECT_NE(game.Find<Text>("playerName/strength").GetText(), before);
}

TEST_F(StartScreen, TheRankStreakLightsUpItsStagesAndThenOffersItsReward) {
    RankStreak& streak = UserData::Instance().GetRankStreak();
    // One result lights stage 0 and leaves stage 1 grey; the loop below adds results until the
    // reward is due.
    streak.OnGameEnd(TierData::Rarity::S_PLUS);
    EXPECT_FALSE(game.Find("stages/0").IsGray());
    EXPECT_TRUE(game.Find("stages/1").IsGray());
    EXPECT_FALSE(game.TryFind("btnCollect"));

    while (!streak.CanCollectReward()) streak.OnGameEnd(TierData::Rarity::S_PLUS);
    EXPECT_TRUE(game.TryFind("btnCollect"));
    // Collecting hides the whole block, and Reset brings it back.
    streak.GiveReward(1);
    EXPECT_FALSE(game.TryFind("rankStreak"));
    streak.Reset();
    EXPECT_TRUE(game.TryFind("rankStreak"));
}

TEST_F(StartScreen, TheDrawerRevealsItsButtonsAndAnUnsetLinkHasNone) {
    EXPECT_FALSE(game.CanTap("btnFaq"));
    // Measured while the drawer is closed: opening it must make btnFaq tappable without changing
    // the size of "more".
    const float width = game.Find("more").Size().x;
    game.Run("tap btnArrow; wait 0.3");
    EXPECT_EQ(game.Find("more").Size().x, width);
    game.Run("tap btnFaq; until MenuBag; tap tabSettings");
    EXPECT_FALSE(game.TryFind("btnFreeChips"));
    EXPECT_FALSE(game.TryFind("btnEula"));
}

}  // namespace
