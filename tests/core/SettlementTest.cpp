/*
 * Checks how the outcome of a duel moves cups, road progress and the win or loss streak, and that
 * a new login finds the same figures. Each test starts from a stored account of 50 cups and 30
 * progress. Duel plays a whole match between OnGameStart, which already charges the loss, and
 * OnGameEnd, which settles it; a test that calls OnGameStart alone leaves the duel abandoned.
 * Expected amounts come from the rules of the first arena.
 */
#include "core/AccountTest.h"
#include "core/TitleData.h"
#include "core/definitions/ItemIds.h"
#include "match/GamePlay.h"
#include "match/record/Statistics.h"
#include "progression/road/Progress.h"

namespace {

using Type = Currency::Type;

class Settlement : public AccountTest {
protected:
    static constexpr int CUPS = 50;
    static constexpr int POINTS = 30;

    Settlement() {
        User().Grant(Type::CUPS, CUPS);
        Net::Instance().RequestAddItem("progress", POINTS);
        LogInAgain();
    }

    static const TitleData::Arena& Rules() { return TitleData::Instance().Arenas().front(); }
    std::pair<int, int> Standing() { return {User().Cups(), Progress::Instance().Value()}; }

    GameReward Duel(int score, int enemyScore) {
        GamePlay& match = GamePlay::Instance();
        match.Player1().Init();
        match.Player2().Init();
        match.Init();
        User().OnGameStart();
        match.Player1().AddScore(score);
        match.Player2().AddScore(enemyScore);
        GameReward reward = User().OnGameEnd();
        match.Exit();
        return reward;
    }
};

TEST_F(Settlement, AVictoryRepaysTheChargeAndAddsTheWin) {
    const GameReward reward = Duel(900, 800);
    EXPECT_EQ(reward.GetCurrency(Type::CUPS), Rules().winCups);
    const std::pair won(CUPS + Rules().winCups, POINTS + Rules().winProgress);
    EXPECT_EQ(Standing(), won);
    EXPECT_EQ(User().ElevatedAccuracyCount(), 3);

    LogInAgain();
    EXPECT_EQ(Standing(), won);
    EXPECT_EQ(User().HeroPoints(), Rules().winHeroPoints);
    EXPECT_EQ(User().Gifts().size(), 1);
    EXPECT_EQ(Statistics::Instance().GamesWon(), 1);
}

TEST_F(Settlement, ADrawIsALossAndIsChargedOnce) {
    const GameReward reward = Duel(800, 800);
    EXPECT_EQ(reward.GetCurrency(Type::CUPS), Rules().loseCups[0]);
    EXPECT_EQ(reward.gift.first, nullptr);
    // loseCups is a negative amount and is added, while loseProgress is subtracted.
    const std::pair lost(CUPS + Rules().loseCups[0], POINTS - Rules().loseProgress);
    EXPECT_EQ(Standing(), lost);
    LogInAgain();
    EXPECT_EQ(Standing(), lost);
}

TEST_F(Settlement, AnAbandonedDuelStaysLostAtThePriceOfItsLosingRun) {
    // Three losses before the duel select loseCups[3]; a duel with none before it costs
    // loseCups[0].
    for (int losses = 0; losses < 3; ++losses) User().DecStreak();
    User().OnGameStart();
    LogInAgain();
    EXPECT_EQ(Standing(), std::pair(CUPS + Rules().loseCups[3], POINTS - Rules().loseProgress));
}

// Here the first arena's loss costs more than the player has.
TEST_F(Settlement, ALossTakesTheCupsDownToZeroAndNoFurther) {
    constexpr int LEFT = 3;
    ASSERT_GT(-Rules().loseCups[0], LEFT);
    Net::Instance().RequestConsumeItem(ItemIds::CUPS, CUPS - LEFT);
    LogInAgain();
    ASSERT_EQ(User().Cups(), LEFT);

    // The reward reports the 3 cups really lost, not the full price in the rules.
    EXPECT_EQ(Duel(700, 800).GetCurrency(Type::CUPS), -LEFT);
    EXPECT_EQ(User().Cups(), 0);
    User().OnGameStart();
    EXPECT_EQ(User().Cups(), 0) << "a duel begun at none is charged nothing";
    LogInAgain();
    EXPECT_EQ(User().Cups(), 0);
}

TEST_F(Settlement, AStreakGrowsFromTheSecondLikeOutcome) {
    std::vector<int> streaks;
    for (const char outcome : std::string("WWWLLLWW")) {
        outcome == 'W' ? User().IncStreak() : User().DecStreak();
        streaks.push_back(User().Streak());
    }
    // The first win leaves 0 and each repeat moves one step, so W, W, W gives 0, 1, 2. A change of
    // outcome goes back to 0, not to 1 or -1.
    EXPECT_THAT(streaks, testing::ElementsAre(0, 1, 2, 0, -1, -2, 0, 1));
}

TEST_F(Settlement, AStreakStopsAtTenEitherWay) {
    for (const auto& [outcome, most] : {std::pair('W', 10), std::pair('L', -10)}) {
        // The first match gives 0 and ten repeats reach the limit at the eleventh, so the last
        // four test that it holds. The losses begin from the 10 that the wins left.
        for (int match = 0; match < 15; ++match) outcome == 'W' ? User().IncStreak() : User().DecStreak();
        EXPECT_EQ(User().Streak(), most) << outcome;
    }
}

TEST_F(Settlement, AForcedResetHoldsForFiveMatches) {
    // Below the best arena reached, where a match does not end the streak anyway.
    Progress::Instance().SetValue(TitleData::Instance().Arenas().back().minProgress);
    Progress::Instance().SetValue(POINTS);
    User().ResetStreak();
    for (int match = 1; match <= 5; ++match) {
        Duel(900, 800);
        // Even wins leave the streak at -10 for four matches, and the fifth releases it to 0.
        EXPECT_EQ(User().Streak(), match < 5 ? -10 : 0);
    }
}

}  // namespace
