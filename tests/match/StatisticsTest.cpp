/*
 * Checks the figures drawn from one match's taps and the career averages they feed. A test either
 * fills a GameStatistics by hand or plays a match through the fixture, then hands it to the career
 * with OnGameEnd or OnTrainingEnd. The career is one shared instance, so several tests clear it
 * through Init before they count on its starting values. Reading a serialized record back through
 * Init shows what is kept.
 */
#include "engine/base/Clock.h"
#include "engine/base/Record.h"
#include "match/MatchFixture.h"
#include "match/record/Statistics.h"

using namespace testing;

namespace {

using StatisticsTest = MatchFixture;

TEST_F(StatisticsTest, ActionDelaysComeFromTheClearingTaps) {
    GameStatistics stats;
    EXPECT_THAT(stats.ActionDelay(), FieldsAre(60, 60, 60));
    stats.clicks = {0.4f};
    EXPECT_THAT(stats.ActionDelay(), FieldsAre(0.4f, 60, 60));
    stats.clicks = {1, 1.5f, 3.5f};
    // The waits are 1, 0.5 and 2 s, the first counted from zero. The first field is the shortest,
    // 0.5; the other two are 60 s over three taps, 20, and not the mean of the waits.
    EXPECT_THAT(stats.ActionDelay(), FieldsAre(0.5f, 20, 20));
}

TEST_F(StatisticsTest, TheRankWeighsSpeedAndAccuracy) {
    using enum TierData::Rarity;
    // Hits, taps and rank. The same 70 hits earn C out of 80 taps and B out of 75, so misses alone
    // move the rank, and a single miss in 131 costs the S_PLUS.
    const std::tuple<int, int, TierData::Rarity> cases[] = {{0, 0, C},      {70, 80, C},   {70, 75, B},
                                                            {100, 105, A},  {130, 131, S}, {130, 130, S_PLUS},
                                                            {490, 1000, C}, {130, 200, B}};
    for (const auto& [hits, taps, rank] : cases) {
        GameStatistics stats;
        stats.clicks.resize(hits);
        stats.totalClicksCount = taps;
        EXPECT_EQ(stats.Rank(), rank) << hits << " of " << taps;
    }
}

TEST(BonusRateTest, IsTheMeanOfOneOverTheWaitAndStaysFinite) {
    GameStatistics::Hero hero;
    EXPECT_EQ(hero.BonusRate(), 0);
    hero.skillDelays = {1, 2, 4};
    EXPECT_FLOAT_EQ(hero.BonusRate(), 1.75f / 3);
    // A wait of 0 counts as a rate of 1 instead of infinity: (1 + 0.5) / 2 = 0.75.
    hero.skillDelays = {0, 2};
    EXPECT_EQ(hero.BonusRate(), 0.75f);
}

TEST_F(StatisticsTest, TheCareerAveragesEachMatchInAndSurvivesItsRecord) {
    Start();
    Match().SetTimer(TimeSpan::FromSeconds(2));
    Statistics& career = Statistics::Instance();
    At(0, 0).Click(true);
    Fire("Smoothie");
    career.OnGameEnd(true);
    const std::string record = StatisticsSaveData::Serialize();
    // The career is emptied before the record is read back, so the values below can come from
    // nowhere but the record.
    career.Init("");
    ASSERT_EQ(career.GamesPlayed(), 0);
    career.Init(record);

    EXPECT_EQ(career.GamesWon(), 1);
    EXPECT_FLOAT_EQ(career.Accuracy(), (1 + 0.5f) / 2);
    // One clearing tap in a match of 2 s makes a delay of 2, averaged with the starting 0.8.
    EXPECT_FLOAT_EQ(career.AvgActionDelay(), (0.8f + 2) / 2);
    EXPECT_THAT(career.GetHero("Smoothie"), FieldsAre("Smoothie", 1, 1, 1, 1));
    // Violet did not fire, so its rate of 0 is averaged with the starting 1.
    EXPECT_THAT(career.GetHero("Violet"), FieldsAre("Violet", 1, 1, 0.5f, 0));
}

TEST_F(StatisticsTest, AMatchBarelyTouchedLeavesTheWayOfPlayingAsItWas) {
    const struct {
        const char* match;
        std::vector<float> clicks;
    } cases[] = {{"no clearing tap", {}}, {"a clearing tap every 9 s", {9, 18, 27, 36}}};
    for (const auto& [match, clicks] : cases) {
        SCOPED_TRACE(match);
        Statistics& career = Statistics::Instance();
        career.Init("");
        Start();
        At(0, 0).Click(true);  // a miss, on a board without groups
        Me().Stats().clicks = clicks;
        Match().SetTimer(TimeSpan::FromSeconds(36));
        career.OnGameEnd(false);

        EXPECT_EQ(career.GamesPlayed(), 1);
        EXPECT_EQ(career.GetHero("Violet").gamesPlayed, 1);
        const StatisticsSaveData fresh;
        EXPECT_EQ(career.MinActionDelay(), fresh.minActionDelay) << "autoplay would wait seconds between taps";
        EXPECT_EQ(career.AvgActionDelay(), fresh.avgActionDelay) << "the next match would be far faster than usual";
        EXPECT_EQ(career.Accuracy(), fresh.accuracy);
        // Had the unused skill been averaged in, this would be 0.5.
        EXPECT_EQ(career.GetHero("Violet").bonusRate, 1);
    }
}

TEST_F(StatisticsTest, ASlowButSteadyPlayerIsTakenAtTheirPace) {
    Statistics& career = Statistics::Instance();
    career.Init("");
    Start();
    Me().Stats().clicks = {3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 33, 36};  // Too slow to be met as a ghost.
    Match().SetTimer(TimeSpan::FromSeconds(36));
    career.OnGameEnd(false);
    // 36 s over 12 taps is 3 s, a pace that counts, unlike the 9 s of the test above.
    EXPECT_FLOAT_EQ(career.AvgActionDelay(), (StatisticsSaveData().avgActionDelay + 3) / 2)
        << "its opponents would play as if it tapped four times as often";
}

TEST_F(StatisticsTest, SnapshotsCountMatchTimeAndNotWhatHeldTheScreen) {
    Start();
    const auto snapshots = [] { return Me().Stats().snapshots->size(); };
    game.Wait(3);
    const size_t running = snapshots();
    EXPECT_EQ(running, 3);
    // The time scale is global, so it is put back to 1 before the checks.
    Clock::SetTimeScale(0);
    game.Wait(30);
    Clock::SetTimeScale(1);
    EXPECT_EQ(snapshots(), running) << "a lesson's message stops game time";
    EXPECT_EQ(Enemy().Stats().snapshots->size(), running);
}

TEST_F(StatisticsTest, TheLastTenTrainingsAreKeptWithTheirFinalScores) {
    Statistics& career = Statistics::Instance();
    for (int score = 1; score <= 11; ++score) {
        Start();
        Me().AddScore(score);
        career.OnTrainingEnd();
    }
    // The last match is left only after OnTrainingEnd has stored it, so its final score has to
    // reach the stored copy afterwards. Serializing comes last for that reason.
    Match().Exit();
    career.Init(StatisticsSaveData::Serialize());
    ASSERT_THAT(career.Trainings(), SizeIs(10));
    // Of the scores 1 to 11 the oldest is dropped, and the rest stay in the order played.
    EXPECT_EQ(career.Trainings().front().Score(), 2);
    EXPECT_EQ(career.Trainings().back().Score(), 11) << "the snapshot taken on leaving reaches the stored match";
}

}  // namespace
