#include <ranges>

#include "core/GameData.h"
#include "core/Net.h"
#include "core/TitleData.h"
#include "engine/ui/ScrollView.h"
#include "progression/ProgressionTest.h"
#include "progression/road/Progress.h"
#include "progression/road/ui/UIProgressBlock.h"
#include "progression/road/ui/UIProgressSegments.h"

namespace {

using testing::ElementsAre;

class Road : public ProgressionTest {
protected:
    static Progress& Rules() { return Progress::Instance(); }

    static const Progress::Step& FirstStep(bool (*matches)(const Progress::Step&)) {
        return *std::ranges::find_if(Rules().Steps(), matches);
    }

    /// Moves on to just before a step, as if all earlier ones had been paid.
    void StandBefore(const Progress::Step& step) {
        ProgressSaveData stored{ProgressSaveData::VERSION, {}, 0};
        for (int id = 0; id < step.id; ++id) stored.collectedSteps.push_back(id);
        game.Run(Format("road {}", step.value - 1));
        Rules().Init(ToJson(stored));
    }
};

TEST_F(Road, ItsStepsRiseAndItsGatesMatchTheArenas) {
    const std::vector<Progress::Step>& steps = Rules().Steps();
    EXPECT_EQ(steps.size() % 2, 0u);
    std::vector<int> gates{0};
    for (const Progress::Step& step : steps) {
        EXPECT_GT(step.value, step.id == 0 ? 0 : steps[step.id - 1].value) << step.id;
        if (step.reward.arenaId == 0) continue;
        EXPECT_EQ(step.id % 2, 0);
        EXPECT_EQ(step.reward.arenaId, Count(gates));
        gates.push_back(step.value);
    }
    std::vector<int> thresholds;
    for (const auto& arena : TitleData::Instance().Arenas()) thresholds.push_back(arena.minProgress);
    EXPECT_EQ(gates, thresholds);
}

TEST_F(Road, AGatePaysItsPrizesOnceAndALossTakesNoneBack) {
    const Progress::Step gate = FirstStep([](const Progress::Step& step) { return step.reward.arenaId == 1; });
    StandBefore(gate);
    const int gold = User().Gold() + gate.reward.gold;
    const int keys = User().CKeys()[TierData::Rarity::B] + gate.reward.keyB;

    game.Run("road 1");
    EXPECT_EQ(User().ArenaId(), 1);
    Rules().IncreaseValue(-100000);
    EXPECT_EQ(Rules().Value(), 0);
    Rules().CollectRewards();
    EXPECT_EQ(TakePrizes(game).size(), 4u);

    Relaunch();
    Rules().CollectRewards();
    EXPECT_THAT(TakePrizes(game), ElementsAre());
    EXPECT_EQ(User().Gold(), gold);
    EXPECT_EQ(User().CKeys()[TierData::Rarity::B], keys);
}

TEST_F(Road, TheLoopRepeatsItsPrizesAtRisingThresholds) {
    Rules().InitTitleData(R"({"steps": [{"value": 10, "strength": 5, "gold": 1}], "loopDelta": 10, "loopCount": 3,
                              "loop": [{"value": 40, "strength": 9, "gold": 100}, {"value": 45, "gold": 10}]})");
    const int gold = User().Gold();
    game.Run("road 60");
    Rules().CollectRewards();

    EXPECT_EQ(TakePrizes(game).size(), 6u);
    EXPECT_EQ(User().Gold(), gold + 321);
    EXPECT_EQ(Rules().Steps()[1].strength, 0);
    EXPECT_EQ(Rules().Steps().back().value, 65);
}

TEST_F(Road, DuelsLeadFromItsLastListedStepIntoTheLoop) {
    // The listed road ends with the big chest, and the loop follows it.
    const std::vector<Progress::Step>& steps = Rules().Steps();
    const auto last = std::ranges::find(steps | std::views::reverse, "ChestBig",
                                        [](const Progress::Step& s) { return s.reward.chestId; });
    ASSERT_NE(last, steps.rend());
    const Progress::Step& loop = steps.at(last->id + 1);
    game.Run(Format("veteran; road {}", loop.value - 1 - Rules().Value()));
    for (Hero* hero : User().Hand()) hero->SetRealLevel(hero->MaxLevel());
    Rules().CollectRewards();
    TakePrizes(game);

    for (int duel = 0; duel < 20 && !loop.IsCollected(); ++duel) {
        game.Run("tap btnPlay; play; until MenuResult; wait 3; tap MenuResult/btnOk; wait 1");
        while (game.TopScreen() != "MenuMain" && !UI::Instance().IsShowingPrize()) game.Run("back; wait 1");
        TakePrizes(game);
    }
    EXPECT_TRUE(loop.IsCollected());
}

TEST_F(Road, AHeroWhoIsAlreadyOwnedBecomesAChest) {
    const Progress::Step step = FirstStep([](const Progress::Step& s) { return !s.reward.heroId.empty(); });
    game.Run(Format("hero {} 1 0", step.reward.heroId));
    Relaunch();
    EXPECT_EQ(Rules().Steps()[step.id].reward.heroId, "");

    StandBefore(step);
    game.Run("road 1");
    Rules().CollectRewards();
    EXPECT_THAT(TakePrizes(game), ElementsAre("MenuChestOpen"));
}

TEST_F(Road, ARecordOfTheOldRoadStartsItOver) {
    game.Run("road 340");
    Net::Instance().UpdateUserData({{"progress", R"({"collectedSteps": [0, 1, 2], "maxValue": 400})"}});
    Relaunch();
    Relaunch();
    EXPECT_EQ(Rules().MaxValue(), 0);
    EXPECT_THAT(Rules().CollectedSteps(), ElementsAre());
}

TEST_F(Road, RecycledRowsCoverTheViewAndShowOnlyTheirOwnSteps) {
    game.Run("road 700; tap btnProgress; wait 1");
    auto& scroll = game.Find<ScrollView>("FrameProgress/scroll");
    const float current = scroll.Offset();
    const std::vector<Progress::Step>& steps = Rules().Steps();

    for (const float fraction : {0.02f, 0.5f, 0.97f, 0.96f, 0.8f}) {
        scroll.SetProgress(fraction);
        game.Step();
        const Rect view = scroll.CanvasRect();
        int coveredEdges = 0;
        for (const UIProgressBlock* row : scroll.FindAll<UIProgressBlock>()) {
            coveredEdges += row->ContainsCanvasPoint({540, view.Max().y}) + row->ContainsCanvasPoint({540, view.min.y});
            const Progress::Step& step = steps.at(row->StepId());
            const Node& widget = row->Find(step.reward.arenaId != 0 ? "stepArena" : "stepRight");
            EXPECT_TRUE(widget.ActiveSelf());
            EXPECT_EQ(widget.Find<Text>("value").GetText(), std::to_string(step.value));
            EXPECT_EQ(widget.Find<UIProgressSegments>("progressSegments").SegmentsCount(),
                      step.value - (step.id > 0 ? steps[step.id - 1].value : 0));
            EXPECT_EQ(row->Find("stepRight/hero").ActiveInHierarchy(), !step.reward.heroId.empty());
        }
        EXPECT_EQ(coveredEdges, 2) << fraction;
    }

    game.Run("tap btnCurrent; wait 1");
    EXPECT_FLOAT_EQ(scroll.Offset(), current);
}

}  // namespace
