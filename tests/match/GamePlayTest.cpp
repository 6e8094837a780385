/*
 * Runs whole matches to test the clock, the countdown, pausing, the help in the first match, and
 * that a seed fixes the result. Some tests use the fixture's Start, others set the match up by
 * hand because they need the countdown, a duel or a seed of their own. By hand, both players are
 * initialized before the match runs.
 */
#include "match/MatchFixture.h"
#include "matchflow/tutorial/Tutorial.h"
#include "playtest/Shortcuts.h"
#include "shell/UI.h"

using namespace testing;

namespace {

using GamePlayTest = MatchFixture;

TEST_F(GamePlayTest, TheClockCountsWholeMillisecondsAndStandsStillWhilePaused) {
    Start();
    Match().SetIsPaused(true);
    game.Wait(2);
    EXPECT_EQ(Match().TimeElapsed(), TimeSpan());
    EXPECT_EQ(Me().Heroes().front()->Energy(), 0);

    Match().SetIsPaused(false);
    int frames = 0;
    for (; Match().IsRunning(); ++frames) game.Step();
    // 3529 frames of 17 ms make 59,993 ms and one more makes 60,010, so the minute ends on frame
    // 3530.
    EXPECT_EQ(frames, 3530) << "a sixtieth of a second counts as 17 ms";
}

TEST_F(GamePlayTest, TapsCountOnlyAfterTheCountdown) {
    Start();
    Match().Exit();
    Me().Init();
    Enemy().Init();
    Match().Init();
    // Run(true) begins with the countdown. At 1.9 seconds a tap is still ignored, and at 2.1 it
    // counts.
    Match().Run(true);
    for (const auto& [seconds, taps] : {std::pair{1.9f, 0}, {0.2f, 1}}) {
        game.Wait(seconds);
        At(0, 0).Click(true);
        EXPECT_EQ(Me().Stats().totalClicksCount, taps);
    }
}

TEST_F(GamePlayTest, TheFirstMatchIsWonEvenAgainstARunningSteal) {
    Start();
    // With no step done yet, the coming result is that of the first match.
    Tutorial::Instance().Init(R"({"version": 2, "doneSteps": []})");
    Enemy().AddScore(5000);
    Enemy().stealBonus.Start(5, 0);
    Match().EndGame();
    game.Wait(1.9f);  // The help is paid on screen before the result.
    EXPECT_EQ(Enemy().Score(), 5000);
    // The player ends 100 to 499 points ahead. The help is not taken out of the enemy's score, and
    // the running steal must not eat into it.
    EXPECT_THAT(Me().Score(), AllOf(Ge(5100), Le(5499)));
}

TEST_F(GamePlayTest, GoingToTheBackgroundAbandonsAMatchButNotTheDemo) {
    Match().RunDownload();
    Match().OnApplicationPause(true);
    Board().GetGroups().front().front()->Click(true);
    // Longer than the minute of a normal match, so the demo neither stops in the background nor
    // runs out.
    game.Wait(61);
    EXPECT_TRUE(Match().IsRunning());
    EXPECT_EQ(Me().Score(), 0);
    EXPECT_EQ(Me().Stats().totalClicksCount, 0);

    Start();
    Match().OnApplicationPause(true);
    EXPECT_TRUE(Match().IsIdle());
    EXPECT_THAT(game.Stack(), ElementsAre("MenuMain", "FramePopup"));
}

TEST_F(GamePlayTest, TheFairPlayerTapsThroughAWholeDuelOnScreen) {
    Match().SetMode(GamePlay::GameMode::DUEL);
    Match().playerRemote.SetLog(GameLog::FromCareer());
    Me().Init();
    Enemy().Init();
    UI::Instance().InitGame();
    UI::Instance().ShowGame();
    Match().Run(true);
    game.Run("play; until MenuResult");

    // About three taps in two seconds over a minute. The margins leave room for chance.
    EXPECT_NEAR(Me().Stats().totalClicksCount, 90, 8);
    EXPECT_NEAR(Me().Stats().Accuracy(), 0.9f, 0.09f);
    EXPECT_GT(Me().Stats().SkillCount(), 3);
    EXPECT_GT(Enemy().Score(), 0);
    EXPECT_TRUE(Match().IsIdle());
}

/// The scores of a training match on autoplay, with or without the board on screen.
std::pair<int, int> PlaySeeded(std::uint64_t seed, bool isShown) {
    // Each call has a game of its own, so nothing carries over from one seed to the next.
    Playtest game({.seed = seed});
    SkipToMenu(game);
    if (isShown) ShowBoard();
    GamePlay& match = GamePlay::Instance();
    match.SetPlayer2(match.playerBot);
    match.Player1().Init();
    match.Player2().Init();
    match.Player1().SetIsAutoplay(true);
    match.Init();
    match.Run(false);
    game.Until([&] { return match.IsDone(); });
    return {match.Player1().Score(), match.Player2().Score()};
}

TEST(Determinism, TheSameSeedGivesTheSameScoresWhetherOrNotTheBoardIsShown) {
    const auto scores = PlaySeeded(7, false);
    // Showing the board must not disturb the random draws that the match depends on.
    EXPECT_EQ(PlaySeeded(7, true), scores);
    // Guards against scores that come out the same whatever the seed.
    EXPECT_NE(PlaySeeded(8, false), scores);
}

}  // namespace
