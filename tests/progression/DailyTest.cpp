/*
 * Plays through what turns over at midnight: the rank streak, the limited chests, and yesterday's
 * places on the party and cups boards. The cases act through the fixture's `game`, then read the
 * singletons back. A relaunch shows what the backend kept, so a balance that still matches after
 * it was stored and not paid twice. Where exact numbers matter, the title data or the answer is
 * put in by hand.
 */
#include "core/GameData.h"
#include "core/Net.h"
#include "core/definitions/loading/DefinitionFile.h"
#include "progression/ProgressionTest.h"
#include "progression/boards/Leaderboard.h"
#include "progression/boards/PartyLeaderboard.h"
#include "progression/streak/RankStreak.h"
#include "shop/Shop.h"

namespace {

using enum TierData::Rarity;

class Daily : public ProgressionTest {
protected:
    static RankStreak& Streak() { return User().GetRankStreak(); }
    static PartyLeaderboard& Board() { return PartyLeaderboard::Instance(); }
};

TEST_F(Daily, TheStreakAdvancesOnlyAtItsRanksAndFollowsTheCupsOfMidnight) {
    Streak().InitTitleData(R"({"streaks": [{"cups": 100, "ranks": [1, 2, 3]}, {"cups": 200, "ranks": [4]}],
                               "reward": [{"id": "GL", "count": 10}, {"id": "GL", "count": 20}]})");
    // The first list asks for ranks 1, 2 and 3 in that order, so B leaves the count at 1 and the
    // second S_PLUS finds the list already finished at 3.
    const std::pair<TierData::Rarity, int> wins[] = {{A, 1}, {B, 1}, {S, 2}, {S_PLUS, 3}, {S_PLUS, 3}};
    for (const auto& [rank, stepsDone] : wins) {
        Streak().OnGameEnd(rank);
        EXPECT_EQ(Streak().StreakIdx(), stepsDone);
    }

    game.Run("grant cups 999; tap rankStreak/btnCollect; until UIRankStreakInfo; back");
    EXPECT_EQ(game.TopScreen(), "UIRankStreakInfo");
    game.Run("skip 13h; until MenuMain");
    EXPECT_EQ(Streak().StreakIdx(), 0);
    // 999 cups are past the second streak's 200, so the new day picks index 1.
    EXPECT_EQ(Streak().Idx(), 1);
    EXPECT_EQ(Streak().CurrentReward().count, 10);

    // Records written before the lists became shorter.
    Streak().Init(R"({"idx": 7, "streakIdx": -2, "rewardIdx": 9})");
    // Indexes outside the lists go to the nearest end: 7 becomes 1, -2 becomes 0, and reward 9
    // becomes the last one, worth 20.
    EXPECT_EQ(Streak().Idx(), 1);
    EXPECT_EQ(Streak().StreakIdx(), 0);
    EXPECT_EQ(Streak().CurrentReward().count, 20);
    Streak().Init(R"({"idx": 0, "streakIdx": 9})");
    // A step count may equal the list's length, here 3, which means finished and ready to collect.
    EXPECT_EQ(Streak().StreakIdx(), 3);
    EXPECT_TRUE(Streak().CanCollectReward());
}

TEST_F(Daily, AStreakOfUnknownRanksIsRefused) {
    for (const char* rank : {"-1", "5"}) {
        const std::string json =
            Format(R"({{"streaks": [{{"cups": 0, "ranks": [0, {}]}}], "reward": [{{"id": "GL"}}]}})", rank);
        EXPECT_THROW(Streak().InitTitleData(json), RecordError) << rank;
    }
}

TEST_F(Daily, AStreakFinishedByDuelsIsPaidOnce) {
    for (int duel = 0; duel < 12 && !Streak().CanCollectReward(); ++duel) {
        game.Run("tap btnPlay; play; until MenuResult; wait 3; tap MenuResult/btnOk");
        Relaunch();
    }
    const int gold = User().Gold() + Streak().CurrentReward().count;
    game.Run("tap rankStreak/btnCollect; tap UIRankStreakInfo/btnCollect; until MenuMain");
    EXPECT_EQ(User().Gold(), gold);

    Relaunch();
    EXPECT_EQ(User().Gold(), gold);
    EXPECT_FALSE(Streak().IsAvailable());
}

TEST_F(Daily, ThePartyChestsRestockAlsoAfterANewPlayersFirstNightAway) {
    Shop::Instance().UseLimitedChest(0);
    Relaunch();
    // A relaunch on the same day must not restock the chest.
    EXPECT_EQ(Shop::Instance().LimitedChestsCount()[0], 0);

    game.Run("relaunch; skip 1d; menu");
    EXPECT_THAT(Shop::Instance().LimitedChestsCount(), testing::Each(1));
}

TEST_F(Daily, YesterdaysPlaceOnThePartyBoardIsPaidOnce) {
    Net::Instance().UpdatePartyLeaderboard(5000);
    game.Settle();
    EXPECT_EQ(Board().Place(), 0);
    EXPECT_EQ(Board().Reward(), 0);

    game.Run("skip 13h");
    Relaunch();
    // Must be worked out before the first TakeReward, so that the second one, after a relaunch,
    // shows up as a surplus.
    const int spins = User().TrialSpins() + Board().Prizes()[0];
    Board().TakeReward();
    Relaunch();
    Board().TakeReward();
    EXPECT_EQ(User().TrialSpins(), spins);
}

// Yesterday's place counts from 0, and each listed place has its own prize.
TEST_F(Daily, TheCupsBoardPaysEachListedPlaceAndNoneBeyond) {
    const auto prizes = ReadDefinition<std::vector<std::string>>("leaderboardPrizes");
    ASSERT_GE(prizes.size(), 2u);
    // With equal prizes, paying the first one for each place would go unnoticed.
    ASSERT_NE(prizes[0], prizes[1]);
    const int count = static_cast<int>(prizes.size());
    for (const int place : {-1, 0, 1, count - 1, count}) {
        SCOPED_TRACE(testing::Message() << "place " << place);
        Leaderboard::Instance().UpdateList(
            {Format(R"({{"players": [], "prevPlace": {}, "resetTime": {}}})", place, UserData::Time().Ticks())});
        const bool isListed = place >= 0 && place < count;
        ASSERT_EQ(Leaderboard::Instance().CanTakeReward(), isListed);
        EXPECT_EQ(Leaderboard::Instance().Reward(), isListed ? GameData::Instance().FindChest(prizes[place]) : nullptr);
    }
}

}  // namespace
