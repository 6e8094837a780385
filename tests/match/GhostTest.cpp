/*
 * Plays matches against an opponent driven by a `GameLog` and checks what the record decides:
 * pace, accuracy, group choice, heroes and score. Tests of the ghost start from `LivelyGhost`,
 * bend a few fields, hand the record to `Start`, step the match with `Wait` or `PlayToEnd` and
 * then read the enemy's `Stats`. Others cover the bot as second player, records that must be
 * rejected or clamped, and the way back from finished statistics through JSON to a playable
 * record.
 */
#include "engine/base/Record.h"
#include "match/MatchFixture.h"

using namespace testing;

namespace {

class GhostTest : public MatchFixture {
protected:
    static GameLog LivelyGhost(const Squad& squad = STARTERS) {
        GameLog log = IdleGhost(squad);
        // The order is shortest, longest, average, in seconds; the averages checked below come
        // from the third value.
        log.actionDelay = {0.3f, 1.2f, 0.6f};
        log.accuracy = 0.85f;
        log.avgGroup = 3;
        return log;
    }

    static std::vector<std::string> EnemyIds() {
        std::vector<std::string> ids;
        for (const Hero* hero : Enemy().Heroes()) ids.push_back(hero->Id());
        return ids;
    }

    // `Start` deals a board without groups and turns autoplay off, so the deadlock is removed and
    // autoplay switched on after it. Done earlier, both would be undone and the local player would
    // have nothing to tap.
    void PlayAutomatically(const Squad& mine, const Squad& theirs) {
        Start(mine, LivelyGhost(theirs));
        Board().RemoveDeadlock();
        Me().SetIsAutoplay(true);
        PlayToEnd();
    }
};

TEST_F(GhostTest, AGhostKeepsItsRecordsPaceAndAccuracy) {
    for (const auto& [delay, accuracy] : {std::pair{0.4f, 0.95f}, {0.8f, 0.7f}}) {
        GameLog log = LivelyGhost();
        log.actionDelay = {delay / 2, delay * 2, delay};
        log.accuracy = accuracy;
        Start(STARTERS, log);
        PlayToEnd();

        const GameStatistics& stats = Enemy().Stats();
        // A match lasts 60 seconds, so 60 over the number of clicks is the mean interval: at 0.4
        // with 10% leeway, 137 to 166 clicks pass.
        EXPECT_NEAR(60.0f / static_cast<float>(stats.totalClicksCount), delay, delay / 10);
        EXPECT_NEAR(stats.Accuracy(), accuracy, 0.07f);
        EXPECT_GT(stats.SkillCount(), 3);
        EXPECT_GT(Enemy().Score(), Me().Score());
        EXPECT_EQ(stats.snapshots->size(), 59u);
    }
}

TEST_F(GhostTest, AGhostTakesItsUsualGroupSizeOrTheNextLargerOrTheLargest) {
    // The board below holds a pair and a row of seven. An average of 2.5 takes the pair, 3.5 finds
    // no group of three and goes up to seven, and the two huge values, which no int can hold, must
    // end at the largest and the smallest group.
    for (const auto& [avgGroup, size] : {std::pair{2.5f, 2}, {3.5f, 7}, {1e30f, 7}, {-1e30f, 2}}) {
        GameLog log = LivelyGhost();
        log.accuracy = 1;
        log.avgGroup = avgGroup;
        Start(STARTERS, log);
        Deal({"YYYYYYY", "GBPRBGB", "PRYGRPR", "YGBPBYG", "BPRYGBP", "RRGBPRY"});
        // `Deal` writes only to the local board, so each tile is swapped into the same cell of the
        // enemy's field.
        for (Tile* tile : Board().Tiles()) Enemy().field.GetTile(tile->Position().x, tile->Position().y)->Swap(*tile);
        game.Wait(1.25f);
        ASSERT_THAT(Enemy().Stats().groups, Not(IsEmpty()));
        EXPECT_EQ(Enemy().Stats().groups.front(), size) << avgGroup;
    }
}

TEST_F(GhostTest, ALoneGroupIsTappedWithoutADraw) {
    GameLog log = LivelyGhost();
    log.accuracy = 1;
    log.actionDelay = {0.5f, 1.5f, 1};
    Start(STARTERS, log);
    Deal({"YYGBPRY", "GBPRYGB", "PRYGBPR", "YGBPRYG", "BPRYGBP", "RYGBPRY"});
    for (Tile* tile : Board().Tiles()) Enemy().field.GetTile(tile->Position().x, tile->Position().y)->Swap(*tile);
    // The try, the two cells that refill the pair, then the next interval at the top of its range. A draw for the
    // choice would shift them by one, and the interval would come from the bottom.
    Random::Script({0, 0.5f, 0.5f, 1, 0});
    game.Wait(3.5f);
    const std::vector<float>& clicks = Enemy().Stats().clicks;
    ASSERT_GE(clicks.size(), 2u);
    EXPECT_NEAR(clicks[1] - clicks[0], 1, 0.05f);
}

TEST_F(GhostTest, TheBotMirrorsTheHandAndPlaysAWholeMatch) {
    Start(STARTERS, std::nullopt, [] { Match().SetPlayer2(Match().playerBot); });
    for (int slot = 0; slot < UserData::HAND_SIZE; ++slot) {
        EXPECT_EQ(Enemy().Heroes()[slot]->Element(), Me().Heroes()[slot]->Element());
        EXPECT_EQ(&Enemy().Heroes()[slot]->Rank(), &Me().Heroes()[slot]->Rank());
    }
    // The bot's record does not list its heroes, and still it fires their skills.
    GameData::Instance().bots[0]->skill = &Skill("Smoothie");
    GameData::Instance().bots[0]->maxEnergy = 100;
    Enemy().field.GetTile(3, 2)->AssignSkill(&Skill("Smoothie"));
    game.Wait(1.7f);
    EXPECT_THAT(Enemy().Stats().heroes[0].skillDelays, ElementsAre(1));

    PlayToEnd();
    EXPECT_TRUE(Match().IsTraining());
    EXPECT_GT(Enemy().Score(), Me().Score());
}

TEST_F(GhostTest, EveryHeroFinishesAMatchOnEitherSide) {
    const auto& heroes = GameData::Instance().heroes;
    const auto squadFrom = [&](size_t first) {
        Squad squad;
        // Indices wrap round, so the last squad is filled from the front when the number of heroes
        // is no multiple of three. The opponents are the same squads twelve places on, which
        // brings each hero to both sides.
        for (size_t slot = 0; slot < squad.size(); ++slot) squad[slot] = heroes[(first + slot) % heroes.size()]->Id();
        return squad;
    };
    std::map<std::string, int> skillsUsed;
    for (size_t first = 0; first < heroes.size(); first += 3) {
        PlayAutomatically(squadFrom(first), squadFrom(first + 12));
        for (const Player* player : {&Me(), &Enemy()}) {
            // Both sides add to one total per hero, so the final check asks for a use on at least
            // one side.
            for (const auto& hero : player->Stats().heroes) skillsUsed[hero.id] += hero.skillCount;
        }
        EXPECT_NE(Me().Score(), Enemy().Score());
    }
    EXPECT_THAT(skillsUsed, AllOf(SizeIs(heroes.size()), Each(Pair(_, Gt(0)))));
}

TEST_F(GhostTest, AnUnusableRecordCountsAsNone) {
    for (const char* json : {"", "null", "{", "[]", R"({"heroes": 3})"}) EXPECT_FALSE(GameLog::Parse(json)) << json;

    GameLog twoHeroes = LivelyGhost();
    twoHeroes.heroes.pop_back();
    for (const GameLog& log : {GameLog(), twoHeroes, LivelyGhost({"Violet", "Nobody", "Bolt"})}) {
        Start(STARTERS, log);
        // The last two records would tap after 1.2 s at the latest, so two seconds without a click
        // show that they were dropped whole.
        game.Wait(2);
        EXPECT_EQ(Enemy().GetLog(), nullptr);
        const std::vector<std::string> ids = EnemyIds();
        EXPECT_THAT(std::set(ids.begin(), ids.end()), SizeIs(3));
        EXPECT_THAT(Enemy().Name(), Not(IsEmpty()));
        EXPECT_EQ(Enemy().Stats().totalClicksCount, 0);
    }

    const PveData mission{0, GameData::Instance().arenas.front(), 0};
    for (const auto& [gang, isUsable] : {std::pair{"Foxes", true}, {"Violet", false}}) {
        Start(STARTERS, LivelyGhost({gang, gang, gang}), [&] { StartMission(mission); });
        EXPECT_EQ(Enemy().GetLog() != nullptr, isUsable);
        EXPECT_THAT(EnemyIds(), isUsable ? Matcher<std::vector<std::string>>(Each("Foxes")) : SizeIs(3));
    }
    // The match was given the address of `mission`, so it is left before that local goes out of
    // scope.
    Match().Exit();
}

TEST_F(GhostTest, WildValuesInARecordAreTamed) {
    GameLog log = LivelyGhost();
    log.heroes[0] = {"Violet", 100'000, INT_MAX, 1, 0, "nonsense"};
    log.heroes[1].rankOffset = INT_MIN;
    // An unknown element is dropped, leaving two bonuses. Each of them fits a float, but their sum
    // of 6e38 would not.
    log.collectionBonuses = {{"ElementPlaid", 1}, {"ElementRed", 3e38f}, {"ElementBlue", 3e38f}};
    Start(STARTERS, log);
    EXPECT_THAT(EnemyIds(), UnorderedElementsAreArray(STARTERS));
    const Hero& violet = *Enemy().FindHero(&Skill("Violet"));
    EXPECT_EQ(violet.Skin()->id, "base");
    EXPECT_EQ(violet.Rank().rarity, TierData::Rarity::S_PLUS);
    EXPECT_EQ(Enemy().FindHero(&Skill("Lollipop"))->Rank().rarity, TierData::Rarity::C);
    EXPECT_THAT(*Enemy().Stats().collectionBonuses, SizeIs(2));
    game.Wait(10);
    EXPECT_EQ(Enemy().Score(), INT_MAX);

    log.actionDelay = {1e30f, 3e38f, 2e30f};
    Start(STARTERS, log);
    game.Wait(2);
    EXPECT_EQ(Enemy().Stats().totalClicksCount, 0);
}

TEST_F(GhostTest, AFinishedMatchMakesARecordThatPlaysBack) {
    PlayAutomatically(STARTERS, {"Hex", "Rook", "Haze"});
    const GameStatistics& stats = Me().Stats();
    const std::optional<GameLog> log = GameLog::Parse(ToJson(GameLog(stats)));

    ASSERT_TRUE(log && log->IsPlayable());
    EXPECT_EQ(log->version, 9);
    EXPECT_EQ(log->accuracy, stats.Accuracy());
    EXPECT_EQ(log->actionDelay.avg, stats.ActionDelay().avg);
    EXPECT_EQ(log->heroes[2].bonusCount, stats.heroes[2].skillCount);
    EXPECT_EQ(log->Strength(), UserData::Instance().Strength());
}

}  // namespace
