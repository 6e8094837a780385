/*
 * Runs the board skills against hand-dealt boards and compares destroyed cells, scores, energy and
 * activation order with the expected ones. `StartWith` opens a match in which `trial` listens for
 * activations; tests then place the skill with `Fire`, `Add` or `Activate` and read the outcome.
 * Where exact sums matter, the skill's numbers in the shared game data are overwritten first. In
 * the pictures (3, 2), the default target of `Fire`, is the fourth row from the top and the fourth
 * column.
 */
#include "match/MatchFixture.h"
#include "match/skills/BoardSkills.h"
#include "match/skills/BonusSkills.h"
#include "match/skills/ClearingSkills.h"
#include "match/skills/PieceSkills.h"
#include "matchflow/events/TrialData.h"

using namespace testing;

namespace {

/// An event that only listens.
struct ListeningTrial : TrialData {
    void OnSkillActivated(const SkillData& skill, Player&) override { reports.push_back(skill.id); }
    void AddReward(GameReward&) override {}

    std::vector<std::string> reports;
};

class SkillTest : public MatchFixture {
protected:
    // The match holds a pointer to `trial`, which is still alive in this body and gone right after
    // it.
    ~SkillTest() override { Match().Exit(); }

    /// A match in which the first hero has that skill, if any hero has.
    void StartWith(std::string_view skill) {
        Squad squad{"Gloop", "Haze", "Bolt"};
        for (const HeroData* hero : GameData::Instance().heroes) {
            if (hero->skill->id != skill) continue;
            // A hero already in the squad must not appear twice. For Haze's skill the squad
            // becomes Gloop, Gloop, Bolt here and Haze, Gloop, Bolt after the next line. A skill
            // without a hero leaves the default squad.
            if (const auto slot = std::ranges::find(squad, hero->Id()); slot != squad.end()) *slot = "Gloop";
            squad[0] = hero->Id();
        }
        trial.reports.clear();
        Start(squad, IdleGhost(), [&] { Match().SetTrial(&trial); });
    }

    static Hero& Own(int slot) { return *Me().Heroes()[slot]; }
    static int CountTiles(const std::function<bool(const Tile&)>& test) { return Count(Board().Select(test)); }
    static int CountCarrying(std::string_view skill) {
        return CountTiles([&](const Tile& tile) { return tile.Skill() == &Skill(skill); });
    }
    static int CountEnemies(const std::function<bool(const Hero*)>& test) {
        return static_cast<int>(std::ranges::count_if(Enemy().Heroes(), test));
    }

    /// What tapping a pair earns.
    int ScoreOfPair() {
        Settle();
        Deal({"RYGBPRY", "GBPRYGB", "PRYGBPR", "YGBPRYG", "BPRYGBP", "RRGBPRY"});
        At(0, 0).SetScoreValue(1000);
        // The combo left by earlier taps would otherwise raise the result, and calls could not be
        // compared.
        Me().ResetAccuracyModifier();
        const int before = Me().Score();
        At(0, 0).Click(true);
        return Me().Score() - before;
    }

    ListeningTrial trial;
};

TEST_F(SkillTest, EachClearingSkillClearsItsPattern) {
    // Two pairs in the top corners, and a piece that nothing clears.
    const Picture board{"YYGBPBB", "GBPRYGP", "PRYGBPR", "#GBPRYG", "BPRYGBP", "RYGBPRY"};
    // The corner pairs set GunGirl apart from Lollipop: it spares the four tiles that belong to a
    // group and clears the others. The fixed piece at (0, 2) is why that row begins with a dot
    // even in patterns that span the whole row.
    const std::pair<const char*, Picture> cases[] = {
        {"Smoothie", {"...x...", "...x...", "...x...", ".xxxxxx", "...x...", "...x..."}},
        {"Rabbit", {"x.....x", ".x...x.", "..x.x..", "...x...", "..x.x..", ".x...x."}},
        {"Valkyrie", {".......", ".......", ".......", ".xxxxxx", ".......", "......."}},
        {"Milkybell", {".......", ".......", "xxxxxxx", ".xxxxxx", "xxxxxxx", "......."}},
        {"Violet", {".......", ".......", "..xxx..", "..xxx..", "..xxx..", "......."}},
        {"Issil", {".......", ".......", "...x...", "..xxx..", "...x...", "......."}},
        {"Ragnorosa", {"....x..", "..x...x", "x....x.", "...x...", ".x....x", "....x.."}},
        {"Lollipop", {"xxxxxxx", "xxxxxxx", "xxxxxxx", ".xxxxxx", "xxxxxxx", "xxxxxxx"}},
        {"GunGirl", {"..xxx..", "xxxxxxx", "xxxxxxx", ".xxxxxx", "xxxxxxx", "xxxxxxx"}},
    };
    for (const auto& [skill, cleared] : cases) {
        SCOPED_TRACE(skill);
        StartWith(skill);
        Deal(board);
        Fire(skill);
        EXPECT_EQ(TakeDestroyed(), cleared);
        EXPECT_EQ(Me().Stats().heroes[0].skillCount, 1);
        EXPECT_THAT(trial.reports, ElementsAre(skill));
    }
}

TEST_F(SkillTest, EachOtherTileSkillDoesWhatItPromises) {
    Skill<Skill_Valkyrie>("Valkyrie").part = 0.25f;
    Skill<Skill_Issil>("Issil").powerValue = 40;
    Skill<Skill_Splash>("Splash").maxCount = 3;
    Skill<Skill_Fantasma>("Fantasma").maxCount = 6;
    Skill<Skill_Anubis>("Anubis").energyValue = 3;
    Skill<Skill_LadyJOI>("LadyJOI").powerBonus = 2;
    Skill<Skill_Genius>("Genius").minValue = 0.1f;
    Skill<Skill_Genius>("Genius").maxValue = 0.3f;
    Skill<Skill_Thrasher>("Thrasher").part = 0.1f;
    Skill<Skill_Thrasher>("Thrasher").accuracyDecreaseCount = 2;

    // (3, 2) is purple in `NO_GROUPS`, which holds eight purple tiles; Fantasma's `maxCount` adds
    // six.
    const auto purpleTiles = [] { return CountTiles([](const Tile& t) { return t.Element() == At(3, 2).Element(); }); };
    // Shares of a score are cut to whole points: Valkyrie's 0.25 of 1003 is 250.75 and pays 250,
    // and Thrasher's 0.1 of 995 is 99.5 and costs 99, which leaves 896. In the energy cases the
    // caster goes without. Issil's 40 goes to the other two heroes, and only their sum is checked.
    const std::pair<const char*, ::Action> cases[] = {
        {"Valkyrie", [] { EXPECT_EQ(Me().Score(), 1003 + 250); }},
        {"Genius", [] { EXPECT_EQ(Me().Score(), 1003 + 150); }},
        {"Thrasher", [] { EXPECT_THAT(std::pair(Enemy().Score(), Enemy().AccuracyModifierIdx()), Pair(896, 1)); }},
        {"Kasi",
         [] {
             // Points that the enemy earns after the firing are booked to both sides, so the enemy
             // keeps its own.
             Enemy().AddScore(120);
             EXPECT_THAT(std::pair(Me().Score(), Enemy().Score()), Pair(1003 + 120, 995 + 120));
         }},
        {"Milkybell", [] { EXPECT_EQ(CountEnemies([](const Hero* h) { return h->epsBonus.IsRunning(); }), 1); }},
        {"Ragnorosa", [] { EXPECT_EQ(CountEnemies([](const Hero* h) { return h->epmBonus.IsRunning(); }), 1); }},
        {"GunGirl", [] { EXPECT_EQ(CountEnemies([](const Hero* h) { return h->Energy() == 0; }), 1); }},
        {"Issil", [] { EXPECT_THAT(std::pair(Own(0).Energy(), Own(1).Energy() + Own(2).Energy()), Pair(0, 40)); }},
        {"LadyJOI", [] { EXPECT_THAT(std::pair(Own(0).energyBonus.Value(), Own(2).energyBonus.Value()), Pair(1, 2)); }},
        {"Anubis",
         [] { EXPECT_THAT(std::pair(Own(0).EnergyPerSecondBonus(), Own(2).EnergyPerSecondBonus()), Pair(0, 3)); }},
        {"Fantasma", [&] { EXPECT_EQ(purpleTiles(), 8 + 6); }},
        {"Splash",
         [&] {
             Board().ClearTiles();
             EXPECT_EQ(TakeDestroyedCount(), 1 + 3);
         }},
        {"Lovedoll",
         [&] {
             Deal(NO_GROUPS);
             game.Step();
             EXPECT_THAT(Board().GetGroups(), Contains(SizeIs(Ge(5))));
         }},
        {"XSothoth",
         [&] {
             Deal(NO_GROUPS);
             game.Step();
             EXPECT_THAT(Board().GetGroups(), Contains(SizeIs(Ge(8))).Times(Ge(4)));
         }},
    };
    for (const auto& [skill, check] : cases) {
        SCOPED_TRACE(skill);
        StartWith(skill);
        Me().AddScore(1003);
        Enemy().AddScore(995);
        // The first call leaves the index at 0, so four calls give 3, and Thrasher's two steps
        // down end at 1.
        for (int i = 0; i < 4; ++i) Enemy().IncrAccuracyModifier();
        // Energy above zero lets GunGirl's drain show up in the count.
        for (Hero* hero : Enemy().Heroes()) hero->SetEnergy(50);
        // Only the firing, so that the tiles' own points stay out of the sums.
        At(3, 2).AssignSkill(&Skill(skill));
        ActionClear(At(3, 2)).Act(Me());
        check();
    }
}

TEST_F(SkillTest, SkillsLandOnlyWhereTheirPatternHasRoom) {
    const std::pair<const char*, Picture> cases[] = {
        {"Smoothie", {"xxxxxxx", "xxxxxxx", "xxxxxxx", "xxxxxxx", "xxxxxxx", "xxxxxxx"}},
        {"Rabbit", {".xxxxx.", ".xxxxx.", ".xxxxx.", ".xxxxx.", ".......", "......."}},
        {"Valkyrie", {"x.....x", "x.....x", "x.....x", "x.....x", "x.....x", "x.....x"}},
        {"Milkybell", {".......", "xxxxxxx", "xxxxxxx", "xxxxxxx", "xxxxxxx", "......."}},
        {"Violet", {".xxxxx.", ".xxxxx.", ".xxxxx.", ".xxxxx.", ".xxxxx.", "......."}},
        {"Issil", {".xxxxx.", ".xxxxx.", ".xxxxx.", ".xxxxx.", ".xxxxx.", "......."}},
        {"Eclipse", {"..xxx..", "..xxx..", "..xxx..", "..xxx..", "..xxx..", "..xxx.."}},
    };
    for (const auto& [skill, room] : cases) {
        StartWith(skill);
        // This makes one call more than the board has cells, so each cell with room gets its turn,
        // and calls that find no room must change nothing.
        for (int i = 0; i <= Count(Board().Tiles()); ++i) Skill(skill).Add(Me());
        // Destroying the carriers directly makes the view record where they landed without firing
        // them.
        for (Tile* tile : Board().Select(&Tile::Skill)) tile->Destroy();
        EXPECT_EQ(TakeDestroyed(), room) << skill;
    }
}

TEST_F(SkillTest, AChainRunsBreadthFirstAndFiresEachTileOnce) {
    StartWith("Smoothie");
    At(0, 2).AssignSkill(&Skill("Valkyrie"));
    At(6, 2).AssignSkill(&Skill("Violet"));
    At(3, 0).AssignSkill(&Skill("Kasi"));
    // (1, 5) lies outside the Smoothie's cross, while the other three tiles lie on it and so come
    // first. The Valkyrie's row leads back to the Smoothie, which is still reported only once.
    At(1, 5).AssignSkill(&Skill("Violet"));
    Fire("Smoothie");
    EXPECT_THAT(trial.reports, ElementsAre("Smoothie", "Kasi", "Violet", "Valkyrie", "Violet"));
}

TEST_F(SkillTest, LollipopWastesOtherSkillTilesExceptTheExcludedOne) {
    Skill<Skill_Lollipop>("Lollipop").excludeSkill = &Skill("Kasi");
    StartWith("Lollipop");
    At(0, 0).AssignSkill(&Skill("Smoothie"));
    At(6, 5).AssignSkill(&Skill("Kasi"));
    int annihilations = 0;
    Me().onTotalAnnihilation.Subscribe(trial, [&] { ++annihilations; });
    Fire("Lollipop");
    // The Smoothie is cleared without firing and so is missing from the reports.
    EXPECT_THAT(trial.reports, ElementsAre("Lollipop", "Kasi"));
    EXPECT_EQ(annihilations, 1);
}

TEST_F(SkillTest, EachMistySwallowsOneSkillTile) {
    StartWith("Smoothie");
    Skill("Misty").Add(Enemy());
    Skill("Misty").Add(Enemy());
    // Two Misties swallow the first two firings, which clear just the tapped tile. The third
    // clears its row and column: 7 + 6 - 1 = 12.
    for (const int cleared : {1, 1, 12}) {
        Deal(NO_GROUPS);
        Fire("Smoothie");
        EXPECT_EQ(TakeDestroyedCount(), cleared);
        Settle();
    }
    EXPECT_THAT(trial.reports, SizeIs(1));
}

TEST_F(SkillTest, ScoreBonusesLastAsLongAsTheyShould) {
    auto& dataCrash = Skill<Skill_DataCrash>("DataCrash");
    dataCrash.scoreBonus = 3;
    StartWith("DataCrash");
    const int plain = ScoreOfPair();
    dataCrash.Add(Me());
    EXPECT_NEAR(ScoreOfPair(), 3 * plain, 2);
    game.Wait(dataCrash.time);
    EXPECT_EQ(ScoreOfPair(), plain);

    auto& kirin = Skill<Skill_Kirin>("Kirin");
    kirin.count = 2;
    kirin.scoreBonus = 100;
    Settle();
    kirin.Add(Me());
    EXPECT_GT(ScoreOfPair(), plain);
    EXPECT_GT(ScoreOfPair(), plain);
    // Kirin counts clears, not seconds: with `count` at 2, the third pair is back to the plain
    // score.
    EXPECT_EQ(ScoreOfPair(), plain);
}

TEST_F(SkillTest, OozysMarksPayScoreAndEnergy) {
    auto& oozy = Skill<Skill_Oozy>("Oozy");
    oozy.scoreRatio = 0.5f;
    StartWith("Oozy");
    Deal(NO_GROUPS);
    oozy.Add(Me());
    ASSERT_EQ(CountCarrying("Oozy"), oozy.maxCount);

    Tile& mark = *Board().Select(&Tile::Skill).front();
    mark.Click(true);
    EXPECT_EQ(TakeDestroyedCount(), 0) << "alone, a mark is an ordinary lone tile";
    Me().AddScore(100'000);
    mark.SetElement(GameData::Instance().FindElement("ElementRed"));  // Not Gloop's colour, which would charge too.
    // A tap does not clear a lone mark, so the clear is queued directly and runs in the next
    // frame.
    Board().ClearActions().Enqueue(ActionClear(mark));
    game.Step();
    // Half of 100,000 is added; the leeway covers the points of the tile itself.
    EXPECT_NEAR(Me().Score(), 150'000, 100);
    EXPECT_EQ(Own(0).Energy(), oozy.powerValue);
}

TEST_F(SkillTest, TheFirewallClimbsWithBigClearsAndBurnsWhatIsBelowIt) {
    StartWith("Ifrit");
    Skill("Ifrit").Add(Me());
    for (const char* bottomRow : {"GGGGPRY", "GGGG#RY", "RRGBPRY"}) {
        Deal({"RYGBPRY", "GBPRYGB", "PRYGBPR", "YGBPRYG", "BPRYBRP", bottomRow});
        // The tile above the first green one turns green too, which makes the four a group of
        // five.
        if (bottomRow[4] == '#') At(0, 1).SetElement(At(0, 0).Element());
        At(0, 0).Click(true);
        Settle();
    }
    Skill("Ifrit").Add(Me());
    ASSERT_EQ(Board().GetActionFirewall().Value(), 2) << "only the clear of five counts, and a second start is lost";

    // Drops the cells that the three taps cleared, so that only the burning is left to read.
    TakeDestroyed();
    game.Wait(Skill<Skill_Ifrit>("Ifrit").time);
    // The firewall stands at 2, so the two bottom rows burn.
    EXPECT_THAT(TakeDestroyed(), ElementsAre(".......", ".......", ".......", ".......", "xxxxxxx", "xxxxxxx"));
    EXPECT_FALSE(Board().GetActionFirewall().IsRunning());
}

TEST_F(SkillTest, NoitaMakesSomeRefillsOneColor) {
    Skill<Skill_Noita>("Noita").count = 2;
    StartWith("Noita");
    Skill("Noita").Add(Me());
    for (const bool isOneColor : {true, true, false}) {
        for (Tile* tile : Board().Tiles()) tile->Clear();
        Board().FillTiles();
        EXPECT_EQ(Board().GetTilesGroup(At(0, 0)).size() == Board().Tiles().size(), isOneColor);
    }
    EXPECT_THAT(boardEffects, SizeIs(2));
}

TEST_F(SkillTest, EachPieceAnswersAClearNextToIt) {
    // The tap clears three green tiles, two of them next to the piece at (3, 2).
    const Picture board{"RYGBPRY", "GBPRYGB", "PRYBRPR", "YBGERYG", "BGGYPBP", "RYRBYRY"};
    const Picture tapOnly{".......", ".......", ".......", "..x....", ".xx....", "......."};
    const auto tapBeside = [&](const char* skill, int charge) {
        StartWith(skill);
        Deal(board);
        // `Deal` gives each moon the Eclipse skill, so the skill under test is assigned after it.
        At(3, 2).AssignSkill(&Skill(skill));
        At(3, 2).SetBombCount(charge);
        At(1, 1).Click(true);
        return TakeDestroyed();
    };

    EXPECT_EQ(tapBeside("Eclipse", 0), tapOnly);
    EXPECT_EQ(At(3, 2).BombCount(), 1);
    // The tap adds the one charge that is still lacking, and the blast takes the five-by-five
    // square around (3, 2).
    EXPECT_THAT(tapBeside("Eclipse", Skill<Skill_Eclipse>("Eclipse").maxCount - 1),
                ElementsAre(".......", ".xxxxx.", ".xxxxx.", ".xxxxx.", ".xxxxx.", ".xxxxx."));
    Settle();
    EXPECT_THAT(Colors().front(), HasSubstr("E")) << "the moon comes back at the top";

    EXPECT_THAT(tapBeside("Bush", 0), ElementsAre(".......", ".......", ".......", "..xx...", ".xx....", "......."));

    EXPECT_EQ(tapBeside("Present", 0), tapOnly);
    // The piece stays in its cell but takes one of the listed elements and loses its skill.
    EXPECT_THAT(Skill<Skill_Present>("Present").presents, Contains(At(3, 2).Element()));
    EXPECT_EQ(At(3, 2).Skill(), nullptr);

    EXPECT_EQ(tapBeside("Tesla", 0), tapOnly);
    EXPECT_THAT(std::pair(At(3, 2).BombCount(), trial.reports), Pair(1, IsEmpty()));
    tapBeside("Tesla", Skill<Skill_Tesla>("Tesla").maxCount - 1);
    EXPECT_THAT(std::pair(At(3, 2).BombCount(), trial.reports), Pair(0, ElementsAre("Tesla")));
}

TEST_F(SkillTest, ABlockedMoonVanishesWithoutABlastAndComesBack) {
    StartWith("Eclipse");
    // Blocks one activation: the fully charged moon then costs a single cell instead of a blast,
    // and the count is back at 0 at the end.
    Me().SetDisableSkillActivatorCount(1);
    At(3, 5).SetBombCount(Skill<Skill_Eclipse>("Eclipse").maxCount);
    Skill("Eclipse").Activate(Me(), &At(3, 5));
    Board().ClearTiles();
    EXPECT_EQ(TakeDestroyedCount(), 1);
    Board().FillTiles();
    Settle();
    EXPECT_EQ(CountCarrying("Eclipse"), 1);
    EXPECT_EQ(Me().DisableSkillActivatorCount(), 0);
}

TEST_F(SkillTest, EventPiecesSetThemselvesUpAndFire) {
    StartWith("Eclipse");
    Skill("Tesla").Init(Me());
    // The moon can end up on either side of the coil's column, hence several accepted rows.
    EXPECT_THAT(Colors().front(), AnyOf("RYE#PRY", "RYP#ERY", "RYG#ERY")) << "the moon makes way for the coil";
    EXPECT_EQ(At(3, 4).Skill(), &Skill("Tesla"));

    StartWith("BlackHole");
    auto& blackHole = Skill<Skill_BlackHole>("BlackHole");
    blackHole.Init(Me());
    // A charge past the maximum fires as well; one below it clears nothing.
    for (const auto& [charge, cleared] : {std::pair{blackHole.maxCount - 1, 0}, {blackHole.maxCount + 1, 24}}) {
        At(3, 3).SetBombCount(charge);
        blackHole.Activate(Me(), &At(3, 3));
        Settle();
        EXPECT_EQ(TakeDestroyedCount(), cleared);
    }
    EXPECT_EQ(At(3, 3).BombCount(), 0);

    StartWith("Firecracker");
    auto& firecracker = Skill<Skill_Firecracker>("Firecracker");
    firecracker.radius = 1;
    firecracker.maxCount = 3;
    Fire("Firecracker", 0, 0);
    // With radius 1, the three-by-three square is cut by the corner to two by two.
    EXPECT_THAT(TakeDestroyed(), ElementsAre(".......", ".......", ".......", ".......", "xx.....", "xx....."));

    // Pieces that a tap fires without clearing them.
    ElementData fixed;
    fixed.canClear = false;
    for (const auto& [skill, cleared] : {std::pair{"Basket", 0}, {"Candy", 1}, {"Robot", 0}}) {
        StartWith(skill);
        At(3, 2).SetElement(&fixed);
        Fire(skill);
        Settle();
        EXPECT_EQ(TakeDestroyedCount(), cleared) << skill;
        // The comparison on the right yields 1 or 0, so Basket must report exactly once and the
        // other two not at all.
        EXPECT_EQ(Count(trial.reports), std::string(skill) == "Basket") << skill;
        // Takes the tile off `fixed` before that local is destroyed, since the tile was given only
        // its address.
        Deal(NO_GROUPS);
    }
}

}  // namespace
