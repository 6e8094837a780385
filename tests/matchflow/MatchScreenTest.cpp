/*
 * Drives the match screen through taps and waits and compares what it shows with the state of the
 * running match. The fixture starts a duel against an opponent that stays idle, so scores, energy
 * and effects change only as a test makes them. Tests act either on the match itself, to see the
 * screen follow, or on the screen, to see the match follow.
 */
#include "DuelTest.h"
#include "matchflow/game/MenuGame.h"

namespace {

class MatchScreen : public DuelTest {
protected:
    // The refusal has to be in place before StartDuel, because the search sends that request.
    MatchScreen() {
        // An opponent without a record never taps, so the scores are the test's alone.
        Network().Refuse("RequestLog2");
        StartDuel();
    }

    // Taps at the tile's place on the screen, so the touch takes the same way as a player's and
    // can also close a panel.
    void TapATile() { TapAt(Match().Player1().field.GetTile(3, 2)->GetNode()->CanvasRect().Center()); }
    std::string AnimationOf(std::string_view path) const { return Find<Skeleton>(path).CurrentAnimation(); }
};

}  // namespace

TEST_F(MatchScreen, TheScoreBoardFollowsTheClockAndTheLead) {
    Wait(0.5f);
    // About 59.5 s are left, and the clock rounds down.
    EXPECT_EQ(TextOf("MenuGame/timer"), "00:59");
    const Slider& ratio = Find<Slider>("scoreRatio");
    // At 0 to 0 the slider has to stand in the middle, although there is no total to divide by.
    EXPECT_EQ(ratio.Value(), 0.5f);

    Match().Player1().AddScore(30);
    Match().Player2().AddScore(10);
    EXPECT_EQ(TextOf("player1ScoreValue"), "30");
    // The player's share of all points: 30 / (30 + 10).
    EXPECT_EQ(ratio.Value(), 0.75f);
    EXPECT_EQ(AnimationOf("scoreAnim"), "active");

    Match().Player2().AddScore(20);
    EXPECT_EQ(TextOf("player2ScoreValue"), "30");
    // A tie at 30 is no lead, so the animation falls back.
    EXPECT_EQ(AnimationOf("scoreAnim"), "passive");
}

TEST_F(MatchScreen, AutoplayScoresUntilTheBoardIsTouched) {
    PlayBriefly();
    EXPECT_GT(Match().Player1().Score(), 0);
    EXPECT_TRUE(Find<UIButton>("MenuGame/btnAutoplay").IsActive());

    TapATile();
    EXPECT_FALSE(Match().Player1().IsAutoplay());
    EXPECT_FALSE(Find<UIButton>("MenuGame/btnAutoplay").IsActive());
}

TEST_F(MatchScreen, TheSettingsLeaveTheMatchRunningAndCloseAtATouchOfTheBoard) {
    Run("tap MenuGame/btnSettings; tap MenuGame/musicVolume; wait 2");
    // The tap lands on the middle of the slider, hence half the volume.
    EXPECT_NEAR(UserData::Instance().settings.musicVolume, 0.5f, 0.01f);
    EXPECT_GT(Match().TimeElapsed().TotalSeconds(), 2);
    EXPECT_FALSE(TryFind("MenuGame/btnSettings"));

    TapATile();
    Wait(0.5f);
    EXPECT_FALSE(TryFind("MenuGame/settings"));
    EXPECT_TRUE(CanTap("MenuGame/btnSettings"));
}

TEST_F(MatchScreen, SurrenderAsksFirstAndLeavesWithoutAResult) {
    Run("back; tap btnNo; until MenuGame");
    EXPECT_TRUE(Match().IsRunning());

    Run("wait 0.5; tap MenuGame/btnSettings; tap btnExit; tap btnYes; wait 5");
    // The 5 s leave time for a result screen to appear, and none may.
    EXPECT_THAT(Stack(), testing::ElementsAre("MenuMain"));
    EXPECT_TRUE(Match().IsIdle());
    StartDuel();
}

TEST_F(MatchScreen, AnEnergyBarNeverRoundsUpAndGlowsForAsLongAsTheSkillLasts) {
    // Paused, so that play does not change the energy while the effects are timed.
    Match().SetIsPaused(true);
    Hero& hero = *Match().Player1().Heroes().back();
    const UIHeroStats& bar = *Find("MenuGame").FindAll<UIHeroStats>().back();
    hero.SetEnergy(hero.MaxEnergy() * 0.999f);
    EXPECT_EQ(bar.Find<Text>("powerValue").GetText(), "99%");
    hero.ResetEnergy();

    const Skeleton& glow = bar.Find<Skeleton>("anim");
    // After 0.4 s each of the three must still glow; after 1.9 s only the one without an end may.
    for (const float duration : {MatchView::ONCE, 0.5f, MatchView::UNTIL_STOPPED}) {
        Match().View().PlayEffectHeroStats(hero, duration);
        Wait(0.4f);
        EXPECT_THAT(glow.CurrentAnimation(), testing::StartsWith("active_")) << duration;
        Wait(1.5f);
        EXPECT_EQ(glow.CurrentAnimation() == "passive", duration != MatchView::UNTIL_STOPPED) << duration;
    }
    Match().View().StopEffectHeroStats(hero);
    Wait(1.5f);
    EXPECT_EQ(glow.CurrentAnimation(), "passive");
}

TEST_F(MatchScreen, OverlappingShakesLeaveTheArenaWhereItWas) {
    // The wait sits in the loop's step, so each shake starts while the one before may still hold
    // the arena off its place. A shake that took that for the resting place would leave the arena
    // shifted.
    for (int i = 0; i < 3; ++i, Wait(0.1f)) Match().View().ShakeArenaHard(0);
    EXPECT_NE(Find("arenaFrame").AnchoredPosition(), Vec2());
    Wait(1);
    EXPECT_EQ(Find("arenaFrame").AnchoredPosition(), Vec2());
}
