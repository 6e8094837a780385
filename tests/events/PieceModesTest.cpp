// The modes that put pieces on the board.

#include "events/ModeFixture.h"
#include "match/skills/PieceSkills.h"
#include "matchflow/events/modes/pieces/TrialBlackHole.h"
#include "matchflow/events/modes/pieces/TrialChineseNewYear.h"
#include "matchflow/events/modes/pieces/TrialChristmas.h"
#include "matchflow/events/modes/pieces/TrialEggHunt.h"
#include "matchflow/events/modes/pieces/TrialHalloween.h"
#include "matchflow/events/modes/pieces/TrialRawPower.h"
#include "matchflow/events/modes/pieces/TrialSpring.h"
#include "matchflow/events/modes/pieces/TrialTanabattle.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

namespace {

class PieceModes : public ModeFixture {
protected:
    // The skill is assigned even when it is null, so that none stays from the tile's earlier
    // piece.
    static void Put(int x, int y, const ElementData* element, const SkillData* skill = nullptr) {
        At(x, y).SetElement(element);
        At(x, y).AssignSkill(skill);
    }

    // Sorted, so that comparisons do not depend on the order of the list. A column appears once
    // for each of its tiles: two tiles in column 2 give 2, 2.
    static std::vector<int> ColumnsOf(const TileList& tiles) {
        std::vector<int> columns;
        for (const Tile* tile : tiles) columns.push_back(tile->Position().x);
        std::ranges::sort(columns);
        return columns;
    }
};

// A match with this list means exactly one tile in each of the seven columns.
const std::vector<int> EVERY_COLUMN{0, 1, 2, 3, 4, 5, 6};

}  // namespace

TEST_F(PieceModes, SkillsFeedTheBlackHoleByRarityUntilItSwallowsItsSquare) {
    auto& mode = StartMode<TrialBlackHole>("blackhole");
    Skill<Skill_BlackHole>("BlackHole").maxCount = 4;
    mode.medalsRatio = 2.5f;
    const auto& gains = WatchGains(Me());

    // The mode is told of the skills directly, so none of them is played on the board. Violet must
    // be worth 2 of the 3 points, because two of its activations fill the enemy's hole of 4
    // further down.
    mode.OnSkillActivated(Skill("Smoothie"), Me());
    mode.OnSkillActivated(Skill("Violet"), Me());
    mode.OnSkillActivated(Skill("Basket"), Me());
    EXPECT_EQ(At(3, 3).BombCount(), 1 + 2);
    EXPECT_EQ(mode.medalsCount, 0);

    // Step 1 doubles the score. The charge goes from 3 past the limit of 4, and what is over is
    // dropped: the hole is back at 0 below.
    SetCombo(Me(), 1);
    mode.OnSkillActivated(Skill("Violet"), Me());
    EXPECT_THAT(gains, ElementsAre(2 * mode.matchScore));
    Settle();
    // Pictures list the top row first. The hole at (3, 3) takes the five by five square around it
    // and stays in place itself.
    EXPECT_EQ(TakeDestroyed(), (Picture{".xxxxx.", ".xxxxx.", ".xx.xx.", ".xxxxx.", ".xxxxx.", "......."}));
    EXPECT_EQ(At(3, 3).Skill(), mode.skillBlackHole);
    EXPECT_EQ(At(3, 3).BombCount(), 0);

    for (int i = 0; i < 2; ++i) mode.OnSkillActivated(Skill("Violet"), Enemy());
    EXPECT_EQ(Enemy().Score(), mode.matchScore);
    // The enemy's discharge scores but pays the player nothing, so one discharge counts: 1 * 2.5 =
    // 2.5, rounded to 2.
    EXPECT_EQ(MedalsFor(false), 2) << "one local discharge, and halves round to even";
}

TEST_F(PieceModes, ElevenTilesEarnAFirecrackerAndThoseLeftGoOffAtTheEnd) {
    auto& mode = StartMode<TrialChineseNewYear>("lantern");
    const ElementData* firecracker = Skill<Skill_Firecracker>("Firecracker").element;

    ClearSome(Me(), 10);
    EXPECT_THAT(TilesOf(firecracker), IsEmpty());
    // Each board earns its own firecrackers: the enemy's 11 tiles put one on the enemy's board and
    // none on the player's.
    ClearSome(Enemy(), 11);
    EXPECT_THAT(TilesOf(firecracker), IsEmpty());
    EXPECT_THAT(TilesOf(firecracker, Enemy()), SizeIs(1));
    ClearSome(Me(), 11);
    Settle();
    ASSERT_THAT(TilesOf(firecracker), SizeIs(1));

    const auto& gains = WatchGains(Me());
    TilesOf(firecracker).front()->Click(true);
    EXPECT_THAT(gains, Contains(mode.matchScore));
    EXPECT_EQ(mode.medalsCount, 1);

    // A board without groups keeps chance clears from setting off the two firecrackers before the
    // time runs out.
    Deal(NO_GROUPS);
    Put(0, 0, firecracker, mode.skillFirecracker);
    Put(6, 5, firecracker, mode.skillFirecracker);
    const auto& enemyGains = WatchGains(Enemy());
    Match().SetTimer(TimeSpan::FromSeconds(0.1));
    PlayToEnd();
    EXPECT_THAT(enemyGains, Contains(mode.matchScore));
    mode.medalsRatio = 4;
    // One was clicked and two went off at the end, which makes 3. The enemy's leftover one scored
    // for the enemy but adds no medal.
    EXPECT_EQ(MedalsFor(false), 3) << "a medal for each local firecracker, whatever the ratio";
}

TEST_F(PieceModes, PresentsOpenIntoPrizesThatPayAtTheBottomEvenInADefeat) {
    auto& mode = StartMode<TrialChristmas>("winter");
    EXPECT_EQ(ColumnsOf(TilesOf(mode.elementPresent)), EVERY_COLUMN);
    EXPECT_THAT(TilesOf(mode.elementPresent, Enemy()), IsEmpty());

    Deal(NO_GROUPS);
    // Clearing the tile beneath lets the present fall to the bottom row, where it opens. With a
    // single entry in the list of presents the prize is certain.
    Put(0, 1, mode.elementPresent, mode.skillPresent);
    Skill<Skill_Present>("Present").presents = {mode.elementMedal};
    // No Settle follows yet, because it would cash the prize before it could be looked at.
    ClearNow(Me(), {&At(0, 0)});
    EXPECT_EQ(At(0, 0).Element(), mode.elementMedal);
    EXPECT_THAT(TilesOf(mode.elementPresent), IsEmpty()) << "a prize on the board holds new presents back";

    Put(1, 0, mode.elementCredit);
    Put(2, 0, mode.elementChip);
    Put(3, 0, mode.elementCoal);
    Put(5, 0, mode.elementRocket);
    // Drops the record of the clear above, so that the picture holds only what the prizes do.
    TakeDestroyed();
    Settle();
    // The four prizes at the left go alone, while the rocket takes the whole of column 5.
    EXPECT_EQ(TakeDestroyed(), (Picture{".....x.", ".....x.", ".....x.", ".....x.", ".....x.", "xxxx.x."}));
    EXPECT_EQ(ColumnsOf(TilesOf(mode.elementPresent)), EVERY_COLUMN);
    // One credit, one chip and one medal were cashed, so each currency holds a single tile's
    // worth. The coal and the rocket add to none of them.
    EXPECT_EQ(RewardFor(false).GetCurrency(Currency::Type::GOLD), mode.goldPerTile);
    EXPECT_EQ(RewardFor(false).GetCurrency(Currency::Type::CHIPS), mode.chipsPerTile);
    EXPECT_EQ(MedalsFor(false), mode.medalsPerTile);

    // FindMode returns the same mode object for an id, so the sums of the last match would still
    // be there if the start did not reset them.
    StartMode("winter");
    EXPECT_EQ(RewardFor(true).GetCurrency(Currency::Type::GOLD), 0) << "the next match starts from nothing";
}

TEST_F(PieceModes, BushesPayForTheirEggsAndGrowBackWhenAllAreFound) {
    auto& mode = StartMode<TrialEggHunt>("egghunt");
    const TileList bushes{&At(1, 1), &At(1, 4), &At(5, 1), &At(5, 4)};
    // The number of eggs under each bush, or -1 where the bush is gone. Zero is a bush without
    // eggs, which is a different thing.
    const auto eggs = [&] {
        std::vector<int> counts;
        for (const Tile* bush : bushes) counts.push_back(bush->Skill() == mode.skill ? bush->BombCount() : -1);
        return counts;
    };
    // Clears a neighbour of the first bush that holds so many eggs, as a bush is searched by a
    // clear next to it. It returns at once, since the clear changes the board.
    const auto search = [&](Player& player, int count) {
        for (const Tile* bush : TilesOf(mode.elementEgg, player)) {
            if (bush->BombCount() == count) return ClearNow(player, {player.field.GetNearTiles(*bush).back()});
        }
    };
    EXPECT_THAT(eggs(), UnorderedElementsAre(0, 0, 1, 2));

    const auto& gains = WatchGains(Me());
    search(Me(), 2);
    Settle();
    EXPECT_THAT(gains, Contains(2 * mode.scoreBonus));
    // The searched bush is gone, but one with an egg remains, so nothing grows back. The two empty
    // bushes do not count as unfound.
    EXPECT_THAT(eggs(), UnorderedElementsAre(0, 0, 1, -1));
    search(Me(), 1);
    Settle();
    EXPECT_THAT(eggs(), UnorderedElementsAre(0, 0, 1, 2));

    search(Enemy(), 2);
    // At least, and not exactly, because the cleared tile may score as well.
    EXPECT_GE(Enemy().Score(), 2 * mode.scoreBonus);
    // The player found 2 + 1 eggs; the enemy's 2 are not paid.
    EXPECT_EQ(MedalsFor(false), 3);
}

TEST_F(PieceModes, PumpkinsOnTheGroundBurstIntoCandies) {
    auto& mode = StartMode<TrialHalloween>("pumpkin");
    EXPECT_THAT(TilesOf(mode.elementPumpkin), SizeIs(mode.minPumpkinsCount));
    mode.candiesPerPumpkin = mode.minPumpkinsCount = 3;
    mode.minCandiesCount = 2;
    mode.medalsRatio = 0.5f;

    Deal(NO_GROUPS);
    // Two are stacked on the ground in column 0, and the third stands on an ordinary tile in
    // column 4. Only the stack bursts, into 2 * 3 = 6 candies.
    for (const Vec2i at : {Vec2i{0, 0}, {0, 1}, {4, 1}}) Put(at.x, at.y, mode.elementPumpkin);
    Settle();
    EXPECT_EQ(TakeDestroyed(), (Picture{".......", ".......", ".......", ".......", "x......", "x......"}));
    TileList candies = TilesOf(mode.elementCandy);
    ASSERT_THAT(candies, SizeIs(6));
    EXPECT_GE(candies.front()->Position().y, 3);
    EXPECT_THAT(TilesOf(mode.elementPumpkin), SizeIs(1)) << "there are candies enough";

    const auto& gains = WatchGains(Me());
    candies.pop_back();
    ClearNow(Me(), candies);
    EXPECT_THAT(gains, ElementsAre(5 * mode.matchScore));
    // A single candy is left, under the minimum of 2, so the fill inside ClearNow may add a
    // pumpkin again.
    EXPECT_THAT(TilesOf(mode.elementPumpkin), SizeIs(2));
    // 5 candies * 0.5 = 2.5, rounded to the even 2.
    EXPECT_EQ(MedalsFor(true), 2);

    Settle();
    // A click collects the last candy just as a clear does, which brings the count from 5 to 6.
    TilesOf(mode.elementCandy).at(0)->Click(true);
    EXPECT_EQ(mode.medalsCount, 6);
}

TEST_F(PieceModes, ASpecialTileAtTheBottomClearsItsColumnForAMedal) {
    // The three events share one class and, apart from the score for leaves, must behave alike.
    for (const std::string id : {"starwish", "leaffall", "tiger"}) {
        SCOPED_TRACE(id);
        auto& mode = StartMode<TrialTanabattle>(id);
        EXPECT_EQ(ColumnsOf(TilesOf(mode.element)), EVERY_COLUMN);
        EXPECT_GT(TilesOf(mode.element).front()->Position().y, 0);
        EXPECT_THAT(TilesOf(mode.element, Enemy()), IsEmpty());

        Deal(NO_GROUPS);
        for (const Vec2i at : {Vec2i{1, 0}, {2, 0}, {5, 1}}) Put(at.x, at.y, mode.element);
        // Far more than the ordinary clears here bring in, so dividing the score by it counts the
        // bonuses alone. It is set for all three ids, which shows that the other two do not use
        // it.
        FindMode<TrialLeafFall>("leaffall").matchScore = 100'000;
        Settle();
        EXPECT_EQ(TakeDestroyed(), (Picture{".xx....", ".xx....", ".xx....", ".xx....", ".xx....", ".xx...."}));
        EXPECT_EQ(Me().Score() / 100'000, id == "leaffall" ? 1 : 0) << "only leaves score, and once for both";
        EXPECT_THAT(TilesOf(mode.element), SizeIs(1)) << "none comes back until all are gone";

        // The last special tile falls from (5, 1) to the bottom and clears its column. Now that
        // none is left, every column gets a new one.
        ClearNow(Me(), {&At(5, 0)});
        Settle();
        EXPECT_EQ(ColumnsOf(TilesOf(mode.element)), EVERY_COLUMN);
        EXPECT_EQ(MedalsFor(false), 3);
    }
}

// After the deal only (1, 0) can take a piece: (4, 5) is a flower and the rest are not simple.
TEST_F(PieceModes, NothingIsPlacedWhereThereIsNoSimpleTile) {
    const auto refill = [&](TrialData& mode) {
        Deal({"####R##", "#######", "#######", "#######", "#######", "#R#####"});
        At(4, 5).SetIsFlower(true);
        // Called directly, since a real fill would first change the dealt board.
        mode.OnFieldFillTiles(Board());
    };
    auto& winter = StartMode<TrialChristmas>("winter");
    refill(winter);
    EXPECT_THAT(TilesOf(winter.elementPresent), ElementsAre(&At(1, 0)));

    auto& stars = StartMode<TrialTanabattle>("starwish");
    refill(stars);
    // The one free tile is in the bottom row, where a special tile would go off at once, so it is
    // passed over.
    EXPECT_THAT(TilesOf(stars.element), IsEmpty());

    auto& pumpkins = StartMode<TrialHalloween>("pumpkin");
    // Reports the pumpkins as cleared before the deal, so that candies are looked for in the
    // result as well as pumpkins.
    pumpkins.OnFieldClearTiles(Board(), TilesOf(pumpkins.elementPumpkin));
    refill(pumpkins);
    EXPECT_THAT(TilesOf(pumpkins.elementPumpkin), IsEmpty());
    EXPECT_THAT(TilesOf(pumpkins.elementCandy), IsEmpty());
}

TEST_F(PieceModes, AFullBasketScattersFlowersAndAnEmptyOneCostsAComboStep) {
    auto& mode = StartMode<TrialSpring>("spring");
    const auto flowers = [](Player& player) { return player.field.Select(&Tile::IsFlower); };
    // The basket covers the two lowest rows of the three middle columns, and a click on any of the
    // tiles used below works it.
    EXPECT_THAT(ColumnsOf(TilesOf(mode.elementBasket)), ElementsAre(2, 2, 3, 3, 4, 4));

    SetCombo(Me(), 1);
    At(3, 0).Click(true);
    EXPECT_EQ(Me().AccuracyModifierIdx(), 2);
    const auto& gains = WatchGains(Me());
    ClearNow(Me(), flowers(Me()));
    // Three flowers, times 3 for the combo, which the full basket raised from step 1 to step 2.
    EXPECT_THAT(gains, Contains(3 * 3 * mode.scoreRatio));

    Settle();
    // The basket was emptied a moment ago, so this click scatters nothing and takes the combo back
    // to step 1.
    At(2, 1).Click(true);
    EXPECT_EQ(Me().AccuracyModifierIdx(), 1);
    EXPECT_THAT(flowers(Me()), IsEmpty());
    // After maxTime the basket is full again.
    game.Wait(mode.maxTime);
    At(4, 1).Click(true);
    EXPECT_THAT(flowers(Me()), SizeIs(3));

    Enemy().field.GetTile(3, 0)->Click(false);
    ClearNow(Enemy(), flowers(Enemy()));
    EXPECT_GE(Enemy().Score(), 3 * mode.scoreRatio);
    // The three flowers that were cleared pay a medal each. Those still on the board and those of
    // the enemy do not.
    EXPECT_EQ(MedalsFor(false), 3);
    EXPECT_EQ(MedalsFor(true), 3 + mode.winMedals);
}

TEST_F(PieceModes, ThreeClearsByTheCoilFillAHeroAndOnlyTheResultPaysMedals) {
    auto& mode = StartMode<TrialRawPower>("rawpower");
    const auto& gains = WatchGains(Me());
    // Tiles that carry the skill of one of the player's heroes. The coil has a skill too, but no
    // hero owns it.
    const auto heroSkills = [] { return Board().Select([](const Tile& tile) { return Me().FindHero(tile.Skill()); }); };

    // The coil stands at (3, 4), so clears at (2, 5) and (4, 5) touch it and charge it. The one at
    // (0, 5) is too far away and leaves it at two charges.
    for (int charge = 1; charge <= 2; ++charge) ClearNow(Me(), {&At(2, 5)});
    ClearNow(Me(), {&At(0, 5)});
    EXPECT_THAT(heroSkills(), IsEmpty());
    ClearNow(Me(), {&At(4, 5)});
    EXPECT_THAT(heroSkills(), SizeIs(1));
    EXPECT_THAT(gains, Contains(mode.bonusScore));
    EXPECT_EQ(MedalsFor(true), mode.winMedals);
    EXPECT_EQ(MedalsFor(false), mode.loseMedals);
}

TEST_F(PieceModes, ADischargeWithNoHeroToChargeOnlyScores) {
    auto& mode = StartMode<TrialRawPower>("rawpower");
    // With a maxEnergy of 0 there is nothing in a hero to fill, so the discharge finds no one to
    // charge.
    for (const Hero* hero : Me().Heroes()) const_cast<HeroData&>(hero->Data()).maxEnergy = 0;
    mode.OnSkillActivated(*mode.skillTesla, Me());
    EXPECT_EQ(Me().Score(), mode.bonusScore);
    EXPECT_THAT(Board().Select(&Tile::Skill), ElementsAre(&At(3, 4))) << "only the coil";
}
