/*
 * Checks the rules of the board without showing it: groups, falling, refills, deadlocks, the sort,
 * the hint and the final sweep. A test starts a match, deals a picture of letters, acts on tiles
 * or on the board, and compares the picture that results. Pictures list their rows from the top,
 * while At counts columns from the left and rows from the bottom. Taking the destroyed tiles also
 * clears the record, so a later look sees only later ones.
 */
#include "engine/base/Random.h"
#include "match/MatchFixture.h"
#include "match/board/TileLocal.h"
#include "matchflow/events/TrialData.h"

using namespace testing;

namespace {

using BoardTest = MatchFixture;

// Holds just two groups: four B in the bottom left corner, and three Y at (5,1), (6,1) and (5,2).
const Picture TWO_GROUPS{"RYGBPRY", "GBPRYGB", "PRYGBPR", "YGBPRYG", "BBRYGYY", "BBGBPRP"};

TEST_F(BoardTest, ATapClearsItsGroupAndTheTilesAboveFall) {
    Start();
    Deal(TWO_GROUPS);
    At(1, 0).Click(true);

    EXPECT_THAT(TakeDestroyed(), ElementsAre(".......", ".......", ".......", ".......", "xx.....", "xx....."));
    // The two left columns move down by two, so the "RY" of the top row is now in the third, and
    // new tiles fill the gap.
    EXPECT_THAT(Colors(), ElementsAre(_, _, StartsWith("RY"), StartsWith("GB"), StartsWith("PR"), StartsWith("YG")));
    EXPECT_THAT(Colors(), Each(Not(HasSubstr("."))));
    EXPECT_THAT(Me().Stats().groups, ElementsAre(4));
}

TEST_F(BoardTest, ALoneTileAndATapDuringAFallAreMisses) {
    Start();
    Deal(TWO_GROUPS);
    Me().IncrAccuracyModifier();
    At(0, 0).Click(true);
    ASSERT_EQ(Me().AccuracyModifierIdx(), 1);
    TakeDestroyed();

    // This tile belongs to the group of three Y and its column is not falling, yet the tap misses
    // because other columns still move.
    At(6, 1).Click(true);
    EXPECT_EQ(Me().AccuracyModifierIdx(), 0);
    Settle();
    At(3, 0).Click(true);
    EXPECT_EQ(TakeDestroyedCount(), 0);
    // One hit, one tap during the fall and one on a lone tile make 1 of 3.
    EXPECT_FLOAT_EQ(Me().Stats().Accuracy(), 1.0f / 3);
}

TEST_F(BoardTest, OnlyARealTapEndsAutoplay) {
    Start();
    Me().SetIsAutoplay(true);
    At(0, 0).Click(false);
    EXPECT_TRUE(Me().IsAutoplay());
    At(0, 0).Click(true);
    EXPECT_FALSE(Me().IsAutoplay());
    EXPECT_TRUE(Me().UsedAutoplay());
}

TEST_F(BoardTest, TilesFallPastAFixedPiece) {
    Start();
    Deal({"RYGBPRY", "GBPRYGB", "PRYGBPR", "#GBPRYG", ".PRYGBP", ".YGBPRY"});
    Board().DropTiles();
    // The left column reads R, G, P, piece, gap, gap from the top. P and G drop past the piece
    // into the gaps and R comes to rest on it. DropTiles adds no new tiles, so the top stays open.
    EXPECT_THAT(Colors(), ElementsAre(".YGBPRY", ".BPRYGB", "RRYGBPR", "#GBPRYG", "GPRYGBP", "PYGBPRY"));
}

TEST_F(BoardTest, ADeadlockIsOneSmallGroupAtMostAndIsMendedWithOneTile) {
    Start();
    const std::pair<std::string, bool> bottomRows[] = {
        {"RYGBPRY", true}, {"RRGBPRY", true}, {"GGGBPRY", true}, {"GGGGPRY", false}, {"RRGBPYY", false}};
    for (const auto& [row, isDeadlock] : bottomRows) {
        Picture picture = NO_GROUPS;
        picture.back() = row;
        Deal(picture);
        EXPECT_EQ(Board().HasDeadlock(), isDeadlock) << row;
    }

    // The piece in the corner is lone too, but must not spread.
    Picture picture = NO_GROUPS;
    picture.back() = "RYGBPR#";
    Deal(picture);
    Board().RemoveDeadlock();
    // The P beside the lone R turns into R, which makes a pair by changing one tile.
    picture.back() = "RYGBRR#";
    EXPECT_EQ(Colors(), picture);
}

TEST_F(BoardTest, EveryOtherRefillSparesALosingPlayerAUselessColor) {
    Start();
    Board().FillTiles();
    ASSERT_NE(Board().ExcludeFillElement(), nullptr);
    EXPECT_FALSE(Me().HasHeroOf(Board().ExcludeFillElement()));
    Board().FillTiles();
    EXPECT_EQ(Board().ExcludeFillElement(), nullptr);

    // One point ends the losing state. This refill would be the turn to spare a color again, and
    // the enemy, now behind, gets no such help either.
    Me().AddScore(1);
    Board().FillTiles();
    Enemy().field.FillTiles();
    EXPECT_EQ(Board().ExcludeFillElement(), nullptr);
    EXPECT_EQ(Enemy().field.ExcludeFillElement(), nullptr);
}

TEST_F(BoardTest, DuringAnEventNoRefillSparesAColor) {
    struct PlainEvent : TrialData {
        void AddReward(GameReward&) override {}
    } event;
    Start(STARTERS, IdleGhost(), [&] { Match().SetTrial(&event); });
    ASSERT_TRUE(Match().IsLosing());
    // Two refills, because the help comes on every other one and a single check could fall on the
    // turn without it.
    for (int refill = 1; refill <= 2; ++refill) {
        Board().FillTiles();
        EXPECT_EQ(Board().ExcludeFillElement(), nullptr) << "refill " << refill;
    }
    // The match was given the address of the local event, so it is ended before the event goes out
    // of scope.
    Match().Exit();
}

TEST_F(BoardTest, TheSortKeepsEveryTileAndEndsOnAnyBoard) {
    Start();
    const auto sorted = [](const Picture& picture) {
        std::string all;
        for (const std::string& row : picture) all += row;
        std::ranges::sort(all);
        return all;
    };
    const Picture piecesInCorners{"#YGBPR#", "GBPRYGB", "PRYGBPR", "YGBERYG", "BPRYGBP", "#YGBPRY"};
    const Picture walledIn{"##GBP##", "##PRY##", "PRYGBPR", "YGBPRYG", "##RYG##", "##GBP##"};
    for (const Picture& picture : {NO_GROUPS, piecesInCorners, walledIn}) {
        Deal(picture);
        Board().SortTiles();
        // Comparing the sorted letters shows that tiles only changed places and none was lost or
        // repainted.
        EXPECT_EQ(sorted(Colors()), sorted(picture));
    }

    Deal(NO_GROUPS);
    Board().SortTiles();
    std::set<const ElementData*> corners;
    for (Tile* corner : {&At(0, 0), &At(6, 0), &At(0, 5), &At(6, 5)}) {
        corners.insert(corner->Element());
        // Four groups of at least 8 cover 32 of the 42 tiles.
        EXPECT_GE(Board().GetTilesGroup(*corner).size(), 8u);
    }
    EXPECT_EQ(corners.size(), 4u);
}

TEST_F(BoardTest, TheHintComesAfterThreeIdleSecondsAndGoesWithATap) {
    Start();
    Deal(TWO_GROUPS);
    game.Wait(2.9f);
    EXPECT_EQ(Board().MatchHint(), nullptr);
    game.Wait(0.2f);
    EXPECT_EQ(Board().MatchHint(), &At(1, 0));
    // This tile is a lone one, so even a miss takes the hint away.
    At(3, 3).Click(true);
    EXPECT_EQ(Board().MatchHint(), nullptr);
}

TEST_F(BoardTest, TheEndSweepFiresOwnSkillsAndClearsGroupsWithoutRefilling) {
    Start(STARTERS, IdleGhost(), [] { Match().SetTimer(TimeSpan::FromSeconds(0.5)); });
    Deal(TWO_GROUPS);
    At(3, 4).AssignSkill(&Skill("Smoothie"));
    At(6, 5).AssignSkill(&Skill("Rabbit"));
    PlayToEnd();
    // Smoothie's tile at (3,4) clears its whole row and column, and both groups go as well. Rabbit
    // is not in the squad, so the tile in the top right corner stays. Nothing falls or refills, so
    // the holes remain where they were made.
    EXPECT_THAT(Colors(), ElementsAre("RYG.PRY", ".......", "PRY.BPR", "YGB.R.G", "..R.G..", "..G.PRP"));
}

TEST_F(BoardTest, APieceStrippedOfItsSkillIsLeftAlone) {
    Start();
    Deal({"RYGBPRY", "GBPRYGB", "PRYGBPR", "YGBPRYG", "BBEYGYY", "BBGBPRP"});
    At(2, 1).AssignSkill(nullptr);
    At(0, 0).Click(true);
    // The E touches the group of four B, and a fifth destroyed tile would mean that it went along
    // with them.
    EXPECT_EQ(TakeDestroyedCount(), 4);
}

TEST_F(BoardTest, NothingOfAMatchLeftMidFallReachesTheNext) {
    Start({"Bolt", "Violet", "Smoothie"});
    Deal(TWO_GROUPS);
    At(0, 0).SetGray(true);
    At(0, 0).Click(true);
    Board().Effects().Show(FieldEffect::KIRIN);
    // The tile object outlives the match, so the same reference shows after the next Start whether
    // its state was reset.
    const auto& tile = dynamic_cast<TileLocal&>(At(0, 0));
    ASSERT_TRUE(tile.IsMoving());
    ASSERT_THAT(boardEffects, SizeIs(1));

    Start();
    Board().Effects().Show(FieldEffect::KIRIN);
    EXPECT_TRUE(tile.IsIdle());
    EXPECT_FALSE(tile.IsGray());
    EXPECT_EQ(tile.FallOffset(), Vec2());
    EXPECT_THAT(boardEffects, IsEmpty());
}

}  // namespace
