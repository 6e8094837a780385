/*
 * Checks the league from the crown formula up to the payment of rounds and seasons. The usual path
 * sets a score with `crowns`, moves the clock past an end, lets the new group arrive, and then
 * collects through the popups. Expected balances are worked out before the tap that pays, because
 * paying changes them. A relaunch afterwards tells what the backend stored from what only the
 * screen showed.
 */
#include "core/GameData.h"
#include "heroes/chests/Chests.h"
#include "match/GamePlay.h"
#include "platform/BackendTypes.h"
#include "progression/ProgressionTest.h"
#include "progression/league/League.h"
#include "progression/road/Progress.h"
#include "progression/streak/RankStreak.h"

namespace {

using testing::ElementsAre;

class LeagueRounds : public ProgressionTest {
protected:
    static League& Rules() { return League::Instance(); }

    /// Passes `end` and waits for the new group.
    void SkipPast(DateTime end) {
        // The skip is relative to the current time: with 3 hours left it is 3 hours and 1 minute,
        // which lands clearly beyond the end.
        game.Skip(end - UserData::Time() + TimeSpan::FromMinutes(1));
        game.Wait(11);
        game.Settle();
    }
};

TEST(LeagueCrowns, FollowTheScoresAndTheStrengths) {
    // At equal strengths, 1.2 times the enemy's score earns 170, a draw 50 and 0.8 times 30, while
    // a third of it costs 17. An enemy score of 0 or an own strength of 0 gives 0, but an enemy
    // strength of 0 still gives 50.
    const struct {
        int score, enemyScore;
        float strength, enemyStrength;
        int crowns;
    } cases[] = {
        {12000, 10000, 100, 100, 170}, {8000, 10000, 100, 100, 30}, {10000, 10000, 100, 100, 50},
        {5000, 10000, 80, 100, 12},    {1000, 3000, 100, 100, -17}, {900, 100, 100, 0, 50},
        {900, 0, 100, 100, 0},         {900, 100, 0, 100, 0},       {0, 0, 100, 100, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(League::GetCrowns(c.score, c.enemyScore, c.strength, c.enemyStrength), c.crowns)
            << c.score << " to " << c.enemyScore << ", strengths " << c.strength << " and " << c.enemyStrength;
    }
}

TEST_F(LeagueRounds, TheLeaderOfARoundIsPromotedAndPaidOnce) {
    EXPECT_EQ(Rules().RoundEndTime(), DateTime(2026, 3, 11));
    EXPECT_EQ(Rules().SeasonEndTime(), DateTime(2026, 4, 28));
    const int chips = User().Chips() + Rules().GetLeague(0).roundRewards[0];
    game.Run("crowns 9000; tap btnLeague; until MenuLeague; wait 0.1");
    EXPECT_EQ(TextOf("ownPlace"), "Place 1");
    EXPECT_EQ(TextOf("ownScore"), "9000");

    game.Run("skip 13h; wait 5");
    EXPECT_EQ(game.TopScreen(), "MenuLeague") << "the popup waits for the new group";
    game.Run("until UILeagueRoundPopup; back");
    EXPECT_EQ(TextOf("UILeagueRoundPopup/leagueName"), "Silver II");
    game.Tap("UILeagueRoundPopup/btnOk");
    // TakePrizes passes through the prize screens and returns their names in the order they came.
    EXPECT_THAT(TakePrizes(game), ElementsAre("UIRewardPopup"));

    Relaunch();
    EXPECT_EQ(User().Chips(), chips);
    EXPECT_FALSE(Rules().ShowRoundPopup());
    EXPECT_EQ(Rules().Score(), 0);
}

TEST_F(LeagueRounds, ASeasonThatEndedWhileAwayIsPaidAtStartUpWithItsLastRound) {
    // A copy, because the prizes must stay those of the league that was played in after the
    // relaunch and the change of season.
    const League::LeagueData prizes = Rules().GetLeague(0);
    game.Run("crowns 9000");
    ComeBackTo("UILeagueSeasonPopup", TimeSpan::FromDays(50));

    // The chests are granted with the chips, so theirs come on top.
    int chestChipsMin = 0;
    int chestChipsMax = 0;
    // What a chest holds varies, so only bounds can be expected: a chest of 2 to 5 chips would
    // widen the range by 3.
    for (const std::string& chest : prizes.seasonRewards.chests) {
        const Chests::OpenData table = Chests::Instance().GetData(*GameData::Instance().FindChest(chest));
        chestChipsMin += table.chipsMin;
        chestChipsMax += table.chipsMax;
    }
    const int chips = User().Chips() + prizes.seasonRewards.chips + prizes.roundRewards[0];
    game.Tap("UILeagueSeasonPopup/btnOk");
    EXPECT_GE(User().Chips(), chips + chestChipsMin);
    EXPECT_LE(User().Chips(), chips + chestChipsMax);
    EXPECT_THAT(TakePrizes(game), ElementsAre("UIRewardPopup", "MenuChestOpen"));
    // Longer than the 11 that SkipPast allows for a new group, so a late popup would have shown.
    game.Run("tap btnLeague; wait 12");
    EXPECT_EQ(game.TopScreen(), "MenuLeague") << "the season's last round has no popup of its own";
}

TEST_F(LeagueRounds, AfterADuelTheRoadsPrizesComeFirstAndNoneIsLost) {
    game.Run("crowns 9000");
    SkipPast(Rules().SeasonEndTime());
    Progress::Instance().InitTitleData(R"({"steps": [{"gold": 5, "chestId": "Chest1", "strength": 20},
                                                     {"chestId": "Chest2", "heroId": "Bolt", "heroLevel": 1}]})");

    game.Run("tap btnPlay; play; until MenuResult; wait 3; tap MenuResult/btnOk");
    // One popup covers the gold, then come both chests and the hero. The season's prizes stay out
    // of this queue until their own popup is confirmed.
    EXPECT_THAT(TakePrizes(game), ElementsAre("UIRewardPopup", "MenuChestOpen", "MenuChestOpen", "MenuNewHero"));
    EXPECT_TRUE(User().FindAvailableHero("Bolt"));

    game.Run("menu; tap btnLeague; tap UILeagueSeasonPopup/btnOk");
    EXPECT_THAT(TakePrizes(game), ElementsAre("UIRewardPopup", "MenuChestOpen"));
}

TEST_F(LeagueRounds, ADuelEarnsCrownsThatTheBackendKeeps) {
    game.Run("tap btnPlay; play; until MenuResult");
    const Player& own = GamePlay::Instance().Player1();
    const Player& enemy = GamePlay::Instance().Player2();
    const int crowns = League::GetCrowns(own.Score(), enemy.Score(), own.Strength(), enemy.Strength());
    // With 0 crowns the check after the relaunch would pass even if nothing had been stored.
    ASSERT_GT(crowns, 0);
    EXPECT_EQ(User().GetRankStreak().StreakIdx(), own.Score() > enemy.Score() ? 1 : 0);

    Relaunch();
    EXPECT_EQ(Rules().Score(), crowns);
}

TEST_F(LeagueRounds, TwoPlayersOfOneServerSeeEachOther) {
    game.Run("crowns 9000");
    // Kept before the switch, as GetPlayer speaks for whoever is logged in.
    const std::string firstId = Rules().GetPlayer().id;
    Relaunch("second");
    game.Run("crowns 8000; tap btnLeague; until MenuLeague");
    EXPECT_EQ(Rules().Players()[0].id, firstId);
    EXPECT_EQ(TextOf("playersScroll/0/0/score"), "9000");
    EXPECT_EQ(TextOf("ownPlace"), "Place 2");

    Relaunch("first");
    EXPECT_EQ(Rules().Players()[1].score, 8000);
}

TEST_F(LeagueRounds, OddAnswersDoNoHarm) {
    game.Run("crowns 40; tap btnLeague");
    // Neither a list without the player nor an empty answer may wipe the known score.
    Rules().Refresh({R"({"leaderboard": [{"id": "stranger", "score": 5}]})"});
    Rules().Refresh({});
    EXPECT_EQ(Rules().Score(), 40);

    const std::string row = R"("leagueId": 99, "prevLeagueId": -4, "prevPlace": -1)";
    Rules().Refresh({Format(R"({{"leaderboard": [{{"id": "{}", {}}}]}})", Rules().GetPlayer().id, row)});
    game.Wait(0.1f);
    EXPECT_EQ(Rules().GetPrevRoundReward(), 0);
    // League 99 falls back to the last league, and the player, alone in the list, gets its first
    // prize.
    EXPECT_EQ(Rules().GetRoundReward(Rules().GetPlayer()), Rules().Leagues().back().roundRewards[0]);
}

}  // namespace
