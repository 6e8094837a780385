/*
 * Checks the road of prizes at three levels: the step data and its loop, the payment of reached
 * steps, and the frame that draws the steps in recycled rows. Most cases stand just before a step,
 * add progress with `road`, call CollectRewards and pass the prize screens with TakePrizes. Steps
 * are paid by id and once, whatever the value does later. In the frame two neighbouring steps
 * share a row, the even one on the right and the odd one on the left, and several expectations
 * rest on that pairing. The cases for a new player skip the fixture, since it starts after the
 * tutorial.
 */
#include <ranges>

#include "core/GameData.h"
#include "core/Net.h"
#include "core/TitleData.h"
#include "core/services/SfxPlayer.h"
#include "engine/assets/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "match/GamePlay.h"
#include "matchflow/tutorial/Tutorial.h"
#include "playtest/players/TutorialRun.h"
#include "progression/ProgressionTest.h"
#include "progression/road/Progress.h"
#include "progression/road/ui/UIProgressBlock.h"
#include "progression/road/ui/UIProgressSegments.h"

namespace {

using testing::ElementsAre;

class Road : public ProgressionTest {
protected:
    static Progress& Rules() { return Progress::Instance(); }

    // Callers must ask for something that at least one step meets. The result refers into the live
    // list, so a case that relaunches or reloads the road keeps a copy. The plain function pointer
    // admits only lambdas without captures.
    static const Progress::Step& FirstStep(bool (*matches)(const Progress::Step&)) {
        return *std::ranges::find_if(Rules().Steps(), matches);
    }

    /// Moves on to just before a step, as if all earlier ones had been paid.
    void StandBefore(const Progress::Step& step) {
        // For a step with id 2 at value 30, ids 0 and 1 are stored as paid and 29 is added, so
        // that `road 1` then reaches it. This counts on a player whose value is still 0, because
        // `road` adds to the value.
        ProgressSaveData stored{ProgressSaveData::VERSION, {}, 0};
        for (int id = 0; id < step.id; ++id) stored.collectedSteps.push_back(id);
        game.Run(Format("road {}", step.value - 1));
        Rules().Init(ToJson(stored));
    }
};

/// How many of the view's two ends the rows reach.
int CoveredEnds(const ScrollView& scroll) {
    // Each row adds 1 for each of the view's two edges that it contains at x = 540. Rows that meet
    // without overlap therefore give 2, and a gap at one edge gives 1.
    const Rect view = scroll.CanvasRect();
    int covered = 0;
    for (const UIProgressBlock* row : scroll.FindAll<UIProgressBlock>()) {
        covered += row->ContainsCanvasPoint({540, view.Max().y}) + row->ContainsCanvasPoint({540, view.min.y});
    }
    return covered;
}

TEST_F(Road, ItsStepsRiseAndItsGatesMatchTheArenas) {
    const std::vector<Progress::Step>& steps = Rules().Steps();
    // Steps are shown in pairs, so an odd count would leave the last row half empty.
    EXPECT_EQ(steps.size() % 2, 0u);
    std::vector<int> gates{0};
    for (const Progress::Step& step : steps) {
        EXPECT_GT(step.value, step.id == 0 ? 0 : steps[step.id - 1].value) << step.id;
        if (step.reward.arenaId == 0) continue;
        // Only the even step of a row can be drawn as an arena gate.
        EXPECT_EQ(step.id % 2, 0);
        // The list starts with the 0 of the first arena, so its length is the id that the next
        // gate has to open: 1 for the first gate, 2 for the second.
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
    // The fall comes before the collecting on purpose: the value stops at 0, and the gate still
    // pays because it was reached once.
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

TEST_F(Road, AnOpenedArenaTakesOverTheStartScreensMapNameAndMusic) {
    StandBefore(FirstStep([](const Progress::Step& step) { return step.reward.arenaId == 1; }));
    // Enough that a lost duel still leaves the gate behind.
    game.Run("road 200; tap btnPlay; play; until MenuResult; home");
    ASSERT_EQ(User().ArenaId(), 1);
    // Arena ids count from 0 but the name keys from 1, so arena 1 is called by Name2.
    EXPECT_EQ(TextOf("arenaName"), Tr("ArenaData.Name2"));
    const AudioSource& music = SfxPlayer::Instance().MusicSource();
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(music.Clip()->address, GameData::Instance().arenas[1]->mainMusic);
}

TEST_F(Road, ALossThatTakesThePlayerBackAnArenaSaysSoAndHowFarTheGateIs) {
    const Progress::Step gate = FirstStep([](const Progress::Step& step) { return step.reward.arenaId == 1; });
    StandBefore(gate);
    game.Run("road 1");
    // The gate's prizes are taken first, so that their screens don't mix with the popup after the
    // loss.
    Rules().CollectRewards();
    TakePrizes(game);
    ASSERT_EQ(User().ArenaId(), 1);

    const auto lose = [this] {
        game.Run("home; tap btnPlay; until MenuGame");
        // A lead that the player can't make up in the duel, which makes the loss certain.
        GamePlay::Instance().Player2().AddScore(1000000);
        game.Run("play; until MenuResult; wait 3; tap MenuResult/btnOk; wait 1");
    };
    lose();
    ASSERT_EQ(User().ArenaId(), 0);
    EXPECT_EQ(game.TopScreen(), "FramePopup");
    // The distance is measured after the loss: with the gate at 100 and the value down to 92, the
    // text says 8.
    EXPECT_EQ(TextOf("FramePopup/caption"), Tr("MenuResult.ArenaLost", Tr("ArenaData.Name1"), 1,
                                               gate.value - Rules().Value(), Tr("ArenaData.Name2")));
    game.Run("tap FramePopup/btnOk; wait 0.5");
    EXPECT_EQ(TextOf("arenaName"), Tr("ArenaData.Name1"));

    // A loss that stays in the arena says nothing of it.
    lose();
    // Looks through the whole stack, as a popup under another screen would not be the top one.
    EXPECT_THAT(game.Stack(), testing::Not(testing::Contains("FramePopup")));
}

TEST(RoadForANewPlayer, SaysWhatItsReachedStepsWaitFor) {
    Playtest game;
    // Opens the frame anew at each call and returns an empty string when there is no note, so that
    // a missing note can be compared like a text.
    const auto waitNote = [&game]() -> std::string {
        game.Run("tap btnProgress; wait 0.5");
        const Node* note = game.TryFind("FrameProgress/wait");
        return note ? note->Find<Text>("caption").GetText() : "";
    };
    FollowTutorialTo(game, "chat");
    Tutorial::Instance().CancelStep(Tutorial::StepType::ROMANCE);
    // Steps have been reached but are held back. The note names what they wait for, first the
    // scene and then, once the tutorial is over, a duel.
    ASSERT_TRUE(Progress::Instance().HasRewards());
    EXPECT_EQ(waitNote(), Tr("Progress.WaitScene"));

    FollowTutorial(game);
    EXPECT_EQ(waitNote(), Tr("Progress.WaitDuel"));
    game.Run("home; tap btnPlay; play; until MenuResult; home");
    EXPECT_EQ(waitNote(), "") << "paid";
}

TEST(RoadForANewPlayer, PaysWhatTheFirstWinReachedAfterTheDuelThatFollowsTheLessons) {
    Playtest game;
    FollowTutorial(game);
    // A reference, so that the later checks see the step's state change: ready after the lessons,
    // collected only after the next duel.
    const Progress::Step& first = Progress::Instance().Steps().front();
    EXPECT_TRUE(first.IsReady());
    EXPECT_FALSE(first.IsCollected());
    game.Run("home; tap btnPlay; play; until MenuResult; home");
    EXPECT_TRUE(first.IsCollected());
}

TEST_F(Road, TheLoopRepeatsItsPrizesAtRisingThresholds) {
    // The two loop steps come three times, 10 higher each time: 40, 45, 50, 55, 60, 65. A value of
    // 60 reaches the listed step and five of these, which makes 6 prizes and 1 + 100 + 10 + 100 +
    // 10 + 100 = 321 gold. The loop's own strength of 9 is dropped.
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
    // Searched from the back, because the last big chest marks the end of the listed road. The
    // step after it is the loop's first.
    const auto last = std::find_if(steps.rbegin(), steps.rend(),
                                   [](const Progress::Step& s) { return s.reward.chestId == "ChestBig"; });
    ASSERT_NE(last, steps.rend());
    const Progress::Step& loop = steps.at(last->id + 1);
    game.Run(Format("veteran; road {}", loop.value - 1 - Rules().Value()));
    for (Hero* hero : User().Hand()) hero->SetRealLevel(hero->MaxLevel());
    // Clears what the jump has already reached, so the duels below start with no prizes pending.
    Rules().CollectRewards();
    TakePrizes(game);

    // The limit ends the case if the duels never reach the step.
    for (int duel = 0; duel < 20 && !loop.IsCollected(); ++duel) {
        // Going back closes the other popups but stops at a prize, which is left for TakePrizes.
        game.Run("tap btnPlay; play; until MenuResult; wait 3; tap MenuResult/btnOk; wait 1");
        while (game.TopScreen() != "MenuMain" && !UI::Instance().IsShowingPrize()) game.Run("back; wait 1");
        TakePrizes(game);
    }
    EXPECT_TRUE(loop.IsCollected());
}

TEST_F(Road, AHeroWhoIsAlreadyOwnedBecomesAChest) {
    // Must be a copy: after the relaunch the same step no longer names a hero, and the search
    // could not find it again.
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
    // A record without a version number, unlike the one StandBefore writes.
    Net::Instance().UpdateUserData({{"progress", R"({"collectedSteps": [0, 1, 2], "maxValue": 400})"}});
    Relaunch();
    // The first start reads the old record, and the second shows that the road started over was
    // also stored.
    Relaunch();
    EXPECT_EQ(Rules().MaxValue(), 0);
    EXPECT_THAT(Rules().CollectedSteps(), ElementsAre());
}

TEST_F(Road, FiveRecycledRowsCoverTheViewAndShowOnlyTheirOwnSteps) {
    game.Run("road 700; tap btnProgress; wait 1");
    auto& scroll = game.Find<ScrollView>("FrameProgress/scroll");
    const float current = scroll.Offset();
    const std::vector<Progress::Step>& steps = Rules().Steps();
    const std::vector<UIProgressBlock*> rows = scroll.FindAll<UIProgressBlock>();
    EXPECT_EQ(rows.size(), 5U);

    // Long ways in both directions, plus the short step back from 0.97 to 0.96, where the rows
    // must be reused the other way round.
    for (const float fraction : {0.02f, 0.5f, 0.97f, 0.96f, 0.8f}) {
        // A drag or a fling moves the view a little at a time, and the rows catch up at each move.
        const float goal = fraction * scroll.MaxOffset();
        // The exact comparison ends because clamp returns the goal itself once it is within reach:
        // from 0 to 10000 the view stops at 4000, 8000 and 10000.
        while (scroll.Offset() != goal) {
            constexpr float MOVE = 4000;
            scroll.SetOffset(std::clamp(goal, scroll.Offset() - MOVE, scroll.Offset() + MOVE));
        }
        game.Step();
        EXPECT_EQ(CoveredEnds(scroll), 2) << fraction;
        for (const UIProgressBlock* row : rows) {
            const Progress::Step& step = steps.at(row->StepId());
            const Node& widget = row->Find(step.reward.arenaId != 0 ? "stepArena" : "stepRight");
            EXPECT_TRUE(widget.ActiveSelf());
            EXPECT_EQ(widget.Find<Text>("value").GetText(), std::to_string(step.value));
            // One segment for each point since the step before: steps at 20 and 35 give 15, and
            // the very first step counts from 0.
            EXPECT_EQ(widget.Find<UIProgressSegments>("progressSegments").SegmentsCount(),
                      step.value - (step.id > 0 ? steps[step.id - 1].value : 0));
            // A reused row must not keep the hero of the step it showed before.
            EXPECT_EQ(row->Find("stepRight/hero").ActiveInHierarchy(), !step.reward.heroId.empty());
        }
    }

    game.Run("tap btnCurrent; wait 1");
    EXPECT_FLOAT_EQ(scroll.Offset(), current);
}

TEST(RoadOnATallScreen, HasRowsEnoughToCoverTheViewWhileItIsDragged) {
    Playtest game({.size = {540, 1260}});
    game.Run("veteran; road 640; tap btnProgress; wait 1");
    const auto& scroll = game.Find<ScrollView>("FrameProgress/scroll");
    for (const float rise : {1200, -1200, 600, 2400}) {
        // The drag is centred on y = 1200: a rise of 1200 goes from 600 to 1800, and a negative
        // one goes the opposite way.
        game.Run(Format("drag 540 {} 540 {}; wait 0.5", 1200 - rise / 2, 1200 + rise / 2));
        EXPECT_EQ(CoveredEnds(scroll), 2) << rise;
    }
}

TEST_F(Road, OpensARowBelowTheCurrentStepWithTheMarkerOverTheNextHero) {
    const std::vector<Progress::Step>& steps = Rules().Steps();
    game.Run(Format("road {}; tap btnProgress; wait 1", steps[25].value));
    auto& scroll = game.Find<ScrollView>("FrameProgress/scroll");
    const float rowHeight = scroll.FindAll<UIProgressBlock>().front()->Size().y;
    // Two steps make a row, so 60 steps would take 30 row heights on top of the fixed 450.
    EXPECT_FLOAT_EQ(scroll.Content().Size().y, 450 + rowHeight * static_cast<float>(steps.size()) / 2);
    // Step 25 is in row 12 counted from 0, and the foot lies half a row before it.
    EXPECT_FLOAT_EQ(scroll.MaxOffset() - scroll.Offset(), 11.5f * rowHeight) << "the foot of the view";

    int topStep = 0;
    for (const UIProgressBlock* row : scroll.FindAll<UIProgressBlock>()) topStep = std::max(topStep, row->StepId());
    // The marker points at a hero who is still out of sight, so the search starts beyond the
    // highest row.
    const auto hero = std::ranges::find_if(
        steps, [&](const Progress::Step& step) { return step.id > topStep && !step.reward.heroId.empty(); });
    ASSERT_NE(hero, steps.end());
    EXPECT_EQ(game.Find("FrameProgress/marker/icon").GetBox().anchorMin,
              (Vec2{hero->id % 2 == 0 ? 0.75f : 0.25f, 0.5f}));
}

TEST_F(Road, EachStepFillsItsOwnStretchOfTheTrack) {
    const std::vector<Progress::Step>& steps = Rules().Steps();
    // Whole-number division: between 20 and 31 this gives 25, so the share below is worked out as
    // 5/11 and not taken as a half.
    const int between = (steps[1].value + steps[2].value) / 2;
    game.Run(Format("road {}; tap btnProgress; wait 1", between));
    const auto barOf = [&](int stepId) -> const Node& {
        for (const UIProgressBlock* row : game.Find("FrameProgress/scroll").FindAll<UIProgressBlock>()) {
            // A row goes by its even step, so step 3 is found in the row of step 2, on the left.
            if (row->StepId() == stepId - stepId % 2) return row->Find(stepId % 2 == 0 ? "stepRight" : "stepLeft");
        }
        throw std::runtime_error("no row shows the step");
    };
    struct Case {
        int stepId;
        float fill;
        bool hasKnob;
    };
    const float share =
        static_cast<float>(between - steps[1].value) / static_cast<float>(steps[2].value - steps[1].value);
    // Only the stretch that the value is in has a knob. Those before it are full and those after
    // it empty.
    for (const Case& c : {Case{0, 1, false}, Case{1, 1, false}, Case{2, share, true}, Case{3, 0, false}}) {
        const Node& widget = barOf(c.stepId);
        EXPECT_FLOAT_EQ(widget.Find<Image>("progress").Fill(), c.fill) << c.stepId;
        EXPECT_EQ(widget.Find("knob").ActiveSelf(), c.hasKnob) << c.stepId;
    }
}

}  // namespace
