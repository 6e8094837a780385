/*
 * Checks how points, shields, energy and the combo respond to destroyed tiles, elapsed time and
 * campaign arenas. `Destroy` reports tiles straight to a player and returns the points gained, so
 * no tap, refill or chain blurs the sums. Bonuses are started by hand, and `Random::Script` fixes
 * the draw that settles a tie.
 */
#include "engine/base/Random.h"
#include "match/MatchFixture.h"
#include "progression/road/Progress.h"

using namespace testing;

namespace {

class ScoreTest : public MatchFixture {
protected:
    /// What `player` earns for `count` tiles of the first hero's colour.
    static int Destroy(Player& player, int count) {
        const TileList tiles(player.field.Tiles().begin(), player.field.Tiles().begin() + count);
        for (Tile* tile : tiles) tile->SetElement(player.Heroes().front()->Element());
        const int before = player.Score();
        player.OnTilesDestroyed(tiles);
        return player.Score() - before;
    }

    // The first call leaves the index at 0, so the loop watches the index instead of counting
    // calls.
    static void RaiseComboTo(int idx) {
        while (Me().AccuracyModifierIdx() < idx) Me().IncrAccuracyModifier();
    }

    void StartMissionIn(int arenaIdx) {
        mission.arenaData = GameData::Instance().arenas.at(arenaIdx);
        Start(STARTERS, IdleGhost({"Rats", "Rats", "Rats"}), [&] { StartMission(mission); });
    }

    // A member rather than a local, because the match is given its address.
    PveData mission;
};

TEST_F(ScoreTest, BiggerGroupsPayMoreForEachTile) {
    GameLog ghost = IdleGhost();
    ghost.collectionBonuses = {{"ElementRed", static_cast<float>(999 - ghost.Strength())}};
    Start(STARTERS, ghost);
    // With 2 or 3 tiles each is worth 120, with 4 or 8 it is 300, and with 9 it is 480.
    for (const auto& [count, points] : {std::pair{2, 240}, {3, 360}, {4, 1200}, {8, 2400}, {9, 4320}}) {
        EXPECT_EQ(Destroy(Enemy(), count), points) << count;
    }

    Enemy().IncrAccuracyModifier();
    Enemy().IncrAccuracyModifier();
    Enemy().field.Tiles()[0]->SetScoreValue(10);
    Enemy().field.Tiles()[1]->SetScoreBonus(3);
    // The value 10 is added to one tile's 120 and the bonus multiplies the other's: 130 + 360 =
    // 490. The combo then applies to the sum, before rounding.
    EXPECT_EQ(Destroy(Enemy(), 2), RoundToInt(((10 + 120) + 3 * 120) * Enemy().AccuracyModifier()));
}

TEST_F(ScoreTest, ALossDrawsOnTheShieldFirstAndStopsAtZero) {
    Start();
    Me().AddScore(300);
    Me().AddScoreShield(90);
    // The first 50 comes off the shield alone; the second takes its last 40 and 10 of the score.
    for (const auto& [score, shield] : {std::pair{300, 40}, {290, 0}}) {
        Me().AddScore(-50);
        EXPECT_THAT(std::pair(Me().Score(), Me().ScoreShield()), Pair(score, shield));
    }
    Me().AddScore(-500);
    EXPECT_EQ(Me().Score(), 0);
}

TEST_F(ScoreTest, TilesAndTimeChargeHeroesUnlessBlocked) {
    Start();
    Hero& hero = *Me().Heroes().front();
    Destroy(Me(), 3);
    game.Wait(1.1f);
    // The wait of 1.1 seconds holds one full second, so time pays once.
    const float charged = 3 * hero.EnergyPerMatch() + hero.EnergyPerSecond();
    EXPECT_FLOAT_EQ(hero.Energy(), charged);

    hero.epmBonus.Start(5, 0);
    hero.epsBonus.Start(5, 0);
    Destroy(Me(), 3);
    game.Wait(2);
    EXPECT_FLOAT_EQ(hero.Energy(), charged);
}

TEST_F(ScoreTest, TheComboNeedsQuickTapsAndFadesOnlyAfterTheFirstArena) {
    Start();
    // Taps a second apart raise the index, while a tap after 1.3 seconds leaves it as it is.
    for (const auto& [pause, idx] : {std::pair{0.0f, 0}, {1.0f, 1}, {1.3f, 1}, {1.0f, 2}}) {
        game.Wait(pause);
        Me().IncrAccuracyModifier();
        EXPECT_EQ(Me().AccuracyModifierIdx(), idx);
    }

    Progress::Instance().SetValue(1'000'000);
    game.Wait(1.3f);
    EXPECT_EQ(Me().AccuracyModifierIdx(), 1);
    game.Wait(1.2f);
    EXPECT_EQ(Me().AccuracyModifierIdx(), 0);
}

TEST_F(ScoreTest, EachCampaignArenaHasItsHandicap) {
    StartMissionIn(1);
    At(0, 0).SetScoreValue(1000);
    Destroy(Me(), 4);
    EXPECT_EQ(Enemy().Score(), 0);
    const int small = Destroy(Me(), 3);
    EXPECT_NEAR(Enemy().Score(), small / 2.0, 1);

    StartMissionIn(2);
    Fire("Smoothie");
    EXPECT_EQ(Enemy().Score(), 5000);

    StartMissionIn(3);
    RaiseComboTo(2);
    EXPECT_EQ(Destroy(Me(), 4), 0);
    EXPECT_GT(Me().Heroes().front()->Energy(), 0);
    RaiseComboTo(4);
    EXPECT_GT(Destroy(Me(), 4), 0);

    StartMissionIn(4);
    Hero& hero = *Me().Heroes().front();
    std::vector<std::pair<bool, bool>> charging;
    game.Wait(1);
    for (int turn = 0; turn < 2; ++turn) {
        game.Wait(10);
        hero.ResetEnergy();
        Destroy(Me(), 2);
        const float byTiles = hero.Energy();
        game.Wait(1.1f);
        charging.emplace_back(byTiles > 0, hero.Energy() > byTiles);
    }
    // Tiles and time take turns at charging. Which one comes first is left open, hence the
    // unordered match.
    EXPECT_THAT(charging, UnorderedElementsAre(Pair(true, false), Pair(false, true)));
    Match().Exit();
}

TEST_F(ScoreTest, ShieldsPayOutAndATieIsBrokenEvenWhileAStealRuns) {
    Start();
    Me().AddScore(996);
    Me().AddScoreShield(3);
    Enemy().AddScore(1000);
    Enemy().stealBonus.Start(5, 0);
    Me().stealBonus.Start(5, 0);
    Random::Script({0});
    Match().EndGame();
    EXPECT_THAT(std::pair(Me().Score(), Enemy().Score()), Pair(1101, 1000));

    Start();
    Enemy().stealBonus.Start(5, 0);
    Random::Script({0});
    Match().EndGame();
    // At 0 to 0 the scripted draw gives the local player the single point that decides, and the
    // enemy's running steal takes none of it.
    EXPECT_THAT(std::pair(Me().Score(), Enemy().Score()), Pair(1, 0));
}

}  // namespace
