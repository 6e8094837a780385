// The modes that set the player tasks.

#include "engine/base/Random.h"
#include "events/ModeFixture.h"
#include "matchflow/events/modes/tasks/TrialMagic.h"
#include "matchflow/events/modes/tasks/TrialOfficeMayhem.h"
#include "matchflow/events/modes/tasks/TrialSandCastle.h"
#include "matchflow/events/modes/tasks/TrialTrickery.h"

using testing::Contains;

namespace {

class TaskModes : public ModeFixture {};

}  // namespace

// The last draw picks the spell: 0.29 gives the first, 0.3 the second, 0.89 the third and 0.9 the
// fourth, so the first range ends at 0.3 and the last begins at 0.9.
TEST_F(TaskModes, AFilledCauldronCastsASpellAndMovesOnToTheAnnouncedColour) {
    struct Case {
        float draw;
        Picture cleared;
    };
    // The tile that fills the cauldron is the top right one.
    const Case cases[] = {{0.29f, {"..xxx.x", "..xxx..", "..xxx..", "..xxx..", ".......", "......."}},
                          {0.3f, {"...x..x", "...x...", "x..x..x", ".x.x.x.", ".......", "......."}},
                          {0.89f, {"..x...x", "x....x.", "...x...", ".x....x", ".......", "......."}},
                          {0.9f, {".xxxxxx", ".xxxxx.", ".xxxxx.", ".xxxxx.", "xx...xx", "xx...xx"}}};
    const GameData& gameData = GameData::Instance();
    for (int spell = 0; spell < 4; ++spell) {
        SCOPED_TRACE(spell);
        auto& mode = StartMode<TrialMagic>("cauldron");
        EXPECT_EQ(Count(TilesOf(mode.elementEmpty, Enemy())), 6);
        // The six blank tiles are the cauldron's place, and no spell clears them. The top right
        // tile is yellow, the colour that the task asks for.
        Deal({"RYGBPRY", "GBPRYGB", "PRYGBPR", "YGBPRYG", "BP###BP", "RY###RY"});
        TrialMagic::Task& task = mode.tasks.local;
        // Nine of ten are in, so a single yellow tile fills the cauldron.
        task = {gameData.FindElement("ElementYellow"), gameData.FindElement("ElementGreen"), 10, 9};
        const auto& gains = WatchGains(Me());

        // Scripted just before the clear, so that neither the start nor the deal uses up a draw.
        Random::Script({1, 0, 0, cases[spell].draw});
        ClearNow(Me(), {&At(6, 5)});
        EXPECT_EQ(TakeDestroyed(), cases[spell].cleared);
        EXPECT_THAT(gains, Contains(mode.effectScores[spell]));
        EXPECT_EQ(task.element->Id(), "ElementGreen");
        EXPECT_EQ(task.count, 0);
        EXPECT_EQ(task.goal, mode.goalMin);
    }
}

TEST_F(TaskModes, OnlyTheLocalCauldronsColourCountsAndAVictoryPaysTwice) {
    auto& mode = StartMode<TrialMagic>("cauldron");
    // Each tile of the right colour now adds exactly 2: four make 8, and a fifth reaches the goal
    // of 10. The three of the next colour add nothing.
    mode.deltaMin = mode.deltaMax = 2;
    for (Player* player : {&Me(), &Enemy()}) {
        TrialMagic::Task& task = mode.tasks[*player];
        task.goal = 10;
        ClearSome(*player, 3, task.nextElement);
        ClearSome(*player, 4, task.element);
        EXPECT_EQ(task.count, 8);
        ClearSome(*player, 1, task.element);
        EXPECT_EQ(task.count, 0);
    }
    // Both players filled one cauldron, but only the local one is paid.
    EXPECT_EQ(MedalsFor(false), 4);
    EXPECT_EQ(MedalsFor(true), 8);

    const ElementData* announced = mode.tasks.local.nextElement;
    StartMode("cauldron");
    EXPECT_EQ(mode.tasks.local.element, announced);
}

TEST_F(TaskModes, TheFirstToFillBothOrdersWinsTheWave) {
    auto& mode = FindMode<TrialSandCastle>("sandcastle");
    // Set before the start, which draws the orders from this range. Each order then needs 4 tiles,
    // one fewer than fill clears.
    mode.minCount = mode.maxCount = 4;
    mode.medalsRatio = 1.5f;
    StartMode("sandcastle");
    const auto fill = [&](Player& player, int order) { ClearSome(player, 5, mode.tasks.local.List()[order].tile); };

    fill(Me(), 0);
    EXPECT_FLOAT_EQ(mode.tasks.local.Progress(), 0.5f) << "the fifth tile is wasted";
    EXPECT_FLOAT_EQ(mode.tasks.remote.Progress(), 0);
    fill(Me(), 1);
    // Filled again after the wave is won, which must not count as a second victory.
    fill(Me(), 1);
    EXPECT_EQ(mode.medalsCount, 1);

    // A decided wave stays on show for about 20 seconds: it is still there after 19.8 and gone
    // after 20.2.
    game.Wait(19.8f);
    EXPECT_TRUE(mode.IsDecided());
    game.Wait(0.4f);
    EXPECT_FALSE(mode.IsDecided());
    // The enemy fills both orders first, so the player's own come too late to win this wave.
    for (Player* player : {&Enemy(), &Me()}) {
        fill(*player, 0);
        fill(*player, 1);
    }
    EXPECT_TRUE(mode.tasks.remote.IsDone());
    // 1 * 1.5 = 1.5, rounded to 2.
    EXPECT_EQ(MedalsFor(true), 2) << "one wave of the two";

    Match().Exit();
    const float timeLeft = mode.TimeLeft();
    game.Wait(1);
    EXPECT_EQ(mode.TimeLeft(), timeLeft) << "the tide stops with the match";
}

TEST_F(TaskModes, EveryFifthClearAtTheTopComboIsAMedalThatOnlyAVictoryPays) {
    auto& mode = StartMode<TrialOfficeMayhem>("office");
    mode.winMedals = 5;
    mode.maxMedals = 7;
    const auto clear = [](Player& player, int step, int times) {
        SetCombo(player, step);
        for (int i = 0; i < times; ++i) ClearSome(player, 1);
    };

    // Four clears at the top combo are one short of a medal. Neither the five at a lower step nor
    // the enemy's five make up for it.
    clear(Me(), 4, 4);
    clear(Me(), 3, 5);
    clear(Enemy(), 4, 5);
    EXPECT_EQ(MedalsFor(true), 5);
    // The fifth one. The count has outlasted the clears at the lower step.
    clear(Me(), 4, 1);
    EXPECT_EQ(MedalsFor(true), 6);
    // Two more medals would make 5 + 3 = 8, which maxMedals cuts to 7.
    clear(Me(), 4, 10);
    EXPECT_EQ(MedalsFor(true), 7);
    EXPECT_EQ(MedalsFor(false), 0);
}

TEST_F(TaskModes, EachToyWantsAnotherColourAndNothingCarriesOver) {
    auto& mode = FindMode<TrialTrickery>("trickery");
    mode.minCount = mode.maxCount = 6;
    mode.medalsRatio = 0.5f;
    StartMode("trickery");

    for (int round = 0; round < 21; ++round) {
        // A copy, because mode.target moves on to the next toy during the round.
        const TrialTrickery::Target last = mode.target;
        ClearSome(Enemy(), 6, last.tile);
        ClearSome(Me(), 6, GameData::Instance().GetRandomElement(last.tile));
        ClearSome(Me(), 2, last.tile);
        EXPECT_EQ(mode.target.count, 4);
        // Four were still wanted, so three are too many. The next toy nevertheless starts from its
        // full 6.
        ClearSome(Me(), 7, last.tile);
        EXPECT_EQ(mode.target.count, 6);
        EXPECT_NE(mode.target.tile, last.tile);
        EXPECT_NE(mode.target.toy, last.toy);
    }
    // 21 toys * 0.5 = 10.5, rounded to the even 10.
    EXPECT_EQ(MedalsFor(false), 10);
}
