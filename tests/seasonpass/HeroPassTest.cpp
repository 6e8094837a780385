/*
 * Plays the season pass in a scripted game and checks what it pays, what its screen shows and what
 * a relaunch brings back. Tests on the fixture grant points, open the pass and tap its nodes by
 * path, then read the outcome from the user and pass singletons, which scripts and direct calls
 * share. The counting and drawing tests work on task objects of their own, and the clock test
 * starts a separate game for each date.
 */
#include <set>

#include "core/definitions/SkinData.h"
#include "core/definitions/loading/DefinitionFile.h"
#include "engine/ui/Image.h"
#include "match/record/GameStatistics.h"
#include "seasonpass/PassFixture.h"
#include "seasonpass/ui/UIHeroPassPopupReward.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Counts from zero, like the node paths and the steps vector. This step's free reward has to be
// the season's skin, or the skin tests fail.
constexpr int FREE_SKIN_STEP = 29;

class HeroPassTest : public PassFixture {
protected:
    // Adds to the points the player already has. Step 0 needs none and step idx needs idx times
    // stepHeroPoints, so idx 1 leaves steps 0 and 1 reached and step 2 in progress.
    void OpenAtStep(int idx) {
        Run(Format("grant heroPoints {}; tap heropassProgress; until MenuHeroPass",
                   idx * Pass().Data().stepHeroPoints));
    }

    // Grants one ticket more than an activation costs, so that a second charge would show in the
    // number left. Returns right after the buy tap, without waiting for the purchase to finish.
    void Activate() { Run("grant passTickets 2; tap btnActivate; until UIInfoPopup; tap heroPass/btnBuy"); }

    static bool OwnsSeasonSkin(bool isPremium) {
        const SkinData* skin = Pass().GetSkin(isPremium);
        return User().FindHero(skin->hero->Id())->HasSkin(skin);
    }
};

TEST_F(HeroPassTest, AReachedStepPaysOnceAlsoAcrossLogins) {
    OpenAtStep(0);
    // Worked out before the taps: the second tap on step 0 must add nothing, and zero points do
    // not reach step 1.
    const int gold = User().Gold() + Pass().Data().steps[0].Reward().count;
    Run("tap steps/0/freeReward; tap steps/0/freeReward; tap steps/1/freeReward");
    EXPECT_EQ(User().Gold(), gold);
    EXPECT_THAT(Pass().CollectedSteps(), ElementsAre(0));

    Run("tap steps/0/premiumReward; until UIInfoPopup");
    EXPECT_THAT(Pass().PremiumCollectedSteps(), IsEmpty());
    ExpectSameAfterRelaunch();
}

TEST_F(HeroPassTest, ATakenRewardBurstsSendsItsAmountUpAndStaysMarked) {
    OpenAtStep(0);
    const HeroPassReward& reward = Pass().Data().steps[0].Reward();
    ASSERT_EQ(reward.itemId, "GL");
    Run("tap steps/0/freeReward; wait 0.1");
    EXPECT_TRUE(TryFind("steps/0/freeReward/collectAnim"));
    EXPECT_EQ(Find<Text>("UIReward/value").GetText(), Format("+{}", reward.count));

    Run("wait 2");
    EXPECT_FALSE(TryFind("UIReward"));
    EXPECT_FALSE(TryFind("steps/0/freeReward/collectAnim"));
    EXPECT_TRUE(TryFind("steps/0/freeReward/done"));
}

TEST_F(HeroPassTest, TheTrackShowsTheCurrentStepAndHowFarPremiumWouldLead) {
    // The finished task stays uncollected, so its dayReward is part of PremiumPoints but not yet
    // of the player's points.
    Finish(*Pass().DayTasks().front());
    OpenAtStep(1);
    const int stepPoints = Pass().Data().stepHeroPoints;
    const int premiumPoints = stepPoints + Pass().Data().dayReward;
    ASSERT_EQ(Pass().PremiumPoints(), premiumPoints);
    // Keeps the forecast inside step 2. If it reached further, that step would be filled whole and
    // the rows below would not fit.
    ASSERT_LT(premiumPoints, 2 * stepPoints);

    struct Row {
        bool isDone, hasProgress, hasPremium, hasMark;
        float premiumFill;
    };
    // The part of step 2 that premium would fill. If a step took 100 points and the day reward
    // were 40, this would be (140 - 100) / 100 = 0.4.
    const float share = static_cast<float>(premiumPoints - stepPoints) / static_cast<float>(stepPoints);
    const std::vector<Row> rows = {{true, false, true, false, 1},
                                   {true, false, true, false, 1},
                                   {false, true, true, true, share},
                                   {false, false, false, false, 0}};
    for (int idx = 0; idx < Count(rows); ++idx) {
        const Node& step = Find(Format("steps/{}/progress", idx));
        EXPECT_EQ(step.Find("done").ActiveSelf(), rows[idx].isDone) << idx;
        EXPECT_EQ(step.Find("fill").ActiveInHierarchy(), rows[idx].hasProgress) << idx;
        EXPECT_EQ(step.Find("premium").ActiveInHierarchy(), rows[idx].hasPremium) << idx;
        EXPECT_EQ(step.Find("premiumMark").ActiveInHierarchy(), rows[idx].hasMark) << idx;
        if (rows[idx].hasPremium) {
            EXPECT_FLOAT_EQ(step.Find<Image>("premium").Fill(), rows[idx].premiumFill) << idx;
        }
    }

    // The purchase also pays the waiting dayReward, which lifts the points to premiumPoints. Step
    // 2 thus stays the current one and keeps its mark, while the forecast goes away.
    Activate();
    TakePrizes(*this);
    EXPECT_EQ(TryFind("steps/0/progress/premium"), nullptr);
    EXPECT_TRUE(Find("steps/2/progress/premiumMark").ActiveInHierarchy()) << "a premium pass marks its own step";
    EXPECT_EQ(TryFind("steps/2/progress/btnPremium"), nullptr);
}

TEST_F(HeroPassTest, ARewardIsCaptionedByItsKindInEveryLanguage) {
    Run("language Español");
    OpenAtStep(0);
    auto& item = Find<UIHeroPassPopupReward>("steps/0/freeReward/item");
    const std::pair<HeroPassReward, std::string> cases[] = {{{"GL", 500}, "x500"},
                                                            {{"ckey_b", 3}, "x3"},
                                                            {{"fads", 2}, "14 days"},
                                                            {{"chest2", 2}, ""},
                                                            {{"chest2", 1}, ""}};
    for (const auto& [reward, caption] : cases) {
        // One widget takes all the rewards in turn, so Init has to overwrite the last caption: the
        // chest after "14 days" must end up with none.
        item.Init(reward);
        EXPECT_EQ(item.Find<Text>("count").GetText(), caption) << reward.itemId;
    }
}

TEST_F(HeroPassTest, SkippingBuysTheMissingPointsOrGivesTheChipsBack) {
    OpenAtStep(0);
    // With these points half of skipPrice is expected below, so the 45 and stepHeroPoints have to
    // change together.
    Run("grant heroPoints 45");
    const int chips = User().Chips();
    // Refuses one call: the first skip must leave chips and step as they were, and the same taps
    // succeed the second time.
    Network().Refuse("SubtractUserCurrency");
    Run("tap steps/1/btnSkip; tap btnYes; wait 1");
    EXPECT_EQ(User().Chips(), chips);
    EXPECT_EQ(Pass().CurrentStepIdx(), 1);

    Run("tap steps/1/btnSkip; tap btnYes; wait 1");
    EXPECT_EQ(User().Chips(), chips - Pass().Data().steps[1].skipPrice / 2);
    EXPECT_EQ(User().HeroPoints(), Pass().Data().stepHeroPoints);
    EXPECT_TRUE(CanTap("steps/2/btnSkip"));
    ExpectSameAfterRelaunch();
}

TEST_F(HeroPassTest, OneTicketPaysEverythingPendingWithBothSkins) {
    Finish(*Pass().DayTasks().front());
    OpenAtStep(FREE_SKIN_STEP);
    const int points = User().HeroPoints() + Pass().Data().dayReward;
    // Slow answers keep the purchase under way while Activate is called again below. Of the two
    // tickets granted, one must be left.
    Network().DelayAnswers(10);
    Activate();
    Pass().Activate();
    Settle();
    TakePrizes(*this);

    EXPECT_TRUE(Pass().IsPremium());
    EXPECT_EQ(User().HeroPassTickets(), 1);
    EXPECT_EQ(User().HeroPoints(), points);
    EXPECT_FALSE(Pass().HasReward());
    EXPECT_TRUE(OwnsSeasonSkin(false));
    EXPECT_TRUE(OwnsSeasonSkin(true));
    EXPECT_FALSE(TryFind("btnActivate"));
    ExpectSameAfterRelaunch();
}

TEST_F(HeroPassTest, ASkinThatCannotBeGrantedStaysToBeCollectedAndAnOwnedOneBecomesChips) {
    OpenAtStep(FREE_SKIN_STEP);
    const std::string reward = Format("steps/{}/freeReward", FREE_SKIN_STEP);
    // After a refused grant the step must not be marked as collected, or the second tap could not
    // fetch the skin.
    Network().Refuse("AddItem");
    Tap(reward);
    Settle();
    EXPECT_THAT(Pass().CollectedSteps(), IsEmpty());

    Tap(reward);
    Settle();
    EXPECT_TRUE(OwnsSeasonSkin(false));
    Run("relaunch; menu");
    // Reward() depends on what the user owns, so the same step now offers chips. The inner
    // parentheses keep the preprocessor from splitting the macro's argument at the comma in the
    // braces.
    EXPECT_EQ(Pass().Data().steps[FREE_SKIN_STEP].Reward(), (HeroPassReward{"CH", 300}));
}

TEST_F(HeroPassTest, TheSafePaysPremiumPlayersEachTimeItFills) {
    Run(Format("grant heroPoints {}", 2 * Pass().Data().lastStepHeroPoints));
    OpenAtStep(Count(Pass().Data().steps));
    Tap("btnSafe");
    EXPECT_THAT(Pass().CollectedLastRewards(), IsEmpty());

    Activate();
    // Three rounds against two fills of the safe, so that a surplus tap is covered as well.
    for (int i = 0; i < 3; ++i) {
        TakePrizes(*this);
        Tap("btnSafe");
    }
    EXPECT_EQ(Count(Pass().CollectedLastRewards()), 2);
    ExpectSameAfterRelaunch();
}

TEST_F(HeroPassTest, EachTypeOfTaskCountsItsOwnPartOfAMatch) {
    const Hero& hero = *User().Hand().front();
    GameStatistics stats;
    stats.heroes = {{.id = hero.Id(), .skillCount = 6}};
    // Five groups: three of them (4, 8, 9) have at least four and one reaches nine, hence the 5, 3
    // and 1 below.
    stats.clearGroups = {1, 3, 4, 8, 9};
    stats.tilesCount[hero.Element()] = 25;
    stats.snapshots->push_back({.score = 777});

    using enum HeroPassTask::Type;
    // The USE types here count after a defeat too, the WIN types only after a victory. A subject
    // that does not match the hero, such as "Nobody" or rank 4, counts nothing.
    const struct {
        HeroPassTask::Type type;
        HeroPassTask::Subject id;
        int afterLoss;
        int afterWin;
    } cases[] = {
        {USE_GROUPS_1, {}, 5, 5},
        {USE_GROUPS_4, {}, 3, 3},
        {WIN_GROUPS_9, {}, 0, 1},
        {WIN_TOTAL_SCORE, {}, 0, 777},
        {USE_ELEMENT_TILES, hero.Element()->Id(), 25, 25},
        {USE_HERO_SKILL, hero.Id(), 6, 6},
        {USE_HERO_SKILL, "Nobody", 0, 0},
        {WIN_HERO_GAMES, hero.Id(), 0, 1},
        {USE_RANK_HERO, 0, 1, 1},
        {USE_RANK_HERO, 4, 0, 0},
    };
    for (const auto& [type, id, afterLoss, afterWin] : cases) {
        for (const bool isVictory : {false, true}) {
            // A new task for each run keeps counts from adding up. The goal lies above the largest
            // count expected, 777.
            HeroPassTask task{.type = type, .id = id, .goal = 1000};
            task.CountMatch(stats, isVictory);
            EXPECT_EQ(task.count, isVictory ? afterWin : afterLoss) << task.Title();
        }
    }
}

TEST_F(HeroPassTest, AMatchShowsOnlyWhatItAddedItself) {
    const std::vector<Hero*>& hand = User().Hand();
    GameStatistics stats;
    for (const Hero* hero : hand) stats.heroes.push_back({.id = hero->Id()});

    HeroPassTask wins{.type = HeroPassTask::Type::WIN_TOTAL_GAMES, .goal = 16};
    wins.CountMatch(stats, true);
    // The defeat adds nothing but must still move prevCount: the victory goes from 0 to 1, the
    // defeat from 1 to 1.
    wins.CountMatch(stats, false);
    EXPECT_EQ(wins.count, 1);
    EXPECT_EQ(wins.prevCount, 1) << "a defeat would show the last victory's step again";

    // Although several heroes add to the count, prevCount must stay at 0, the count before the
    // match. The total fits only if the whole hand has rank 0.
    HeroPassTask ranks{.type = HeroPassTask::Type::USE_RANK_HERO, .id = 0, .goal = 100};
    ranks.CountMatch(stats, true);
    EXPECT_EQ(ranks.count, Count(hand));
    EXPECT_EQ(ranks.prevCount, 0) << "every hero of the match counts in its step";
}

TEST_F(HeroPassTest, EveryTypeThatIsDrawnHasAGoalAndATitle) {
    std::set<HeroPassTask::Type> drawn;
    const auto goals = ReadDefinition<std::vector<HeroPassTask::Data>>("passTasks");
    // Draws are random, so there must be enough of them to meet all 22 types. Were the types
    // equally likely, one would be missing in about two of a billion runs.
    for (int draw = 0; draw < 500; ++draw) {
        const HeroPassTask task = HeroPassTask::Draw(HeroPassTask::Kind::DAILY, goals);
        drawn.insert(task.type);
        EXPECT_GT(task.goal, 0);
        EXPECT_THAT(task.Title(), testing::HasSubstr(std::to_string(task.goal)));
    }
    EXPECT_EQ(drawn.size(), 22u);
}

TEST(HeroPassClock, RollsOnlyWhatIsDue) {
    struct Case {
        DateTime start;
        bool rollsWeek;
        bool rollsSeason;
        DateTime weekEnd;
    };
    // Each start is an hour before midnight, and two hours pass. Weeks begin on days 1, 8, 15, 22
    // and 29 and are cut short by the month's end: in 2028 the 29th of February is a week of one
    // day, ending on 1 March. In 2027 the same night leads into March and rolls the season too.
    const Case cases[] = {
        {{2026, 3, 10, 23}, false, false, {2026, 3, 15}}, {{2026, 3, 14, 23}, true, false, {2026, 3, 22}},
        {{2028, 2, 28, 23}, true, false, {2028, 3, 1}},   {{2027, 2, 28, 23}, true, true, {2027, 3, 8}},
        {{2026, 12, 31, 23}, true, true, {2027, 1, 8}},
    };
    for (const Case& example : cases) {
        for (const bool isClosedMeanwhile : {false, true}) {
            SCOPED_TRACE(Format("{}, closed meanwhile: {}", example.start.ToString(), isClosedMeanwhile));
            Playtest game({.now = example.start});
            game.Run("menu; grant heroPoints 100");
            // A count of 1 tells a kept task from a new one, which starts at 0. Saving and
            // settling stores it before the relaunch.
            for (const auto& task : HeroPass::Instance().AllTasks()) task->AddCount(1);
            HeroPass::Instance().Save();
            game.Settle();
            game.Run(isClosedMeanwhile ? "relaunch; skip 2h; menu" : "skip 2h; wait 1");

            const HeroPass& pass = HeroPass::Instance();
            EXPECT_EQ(pass.DayTasks().front()->count, 0);
            EXPECT_EQ(pass.WeekTasks().front()->count, example.rollsWeek ? 0 : 1);
            EXPECT_EQ(pass.WeekTime(), example.weekEnd);
            EXPECT_EQ(UserData::Instance().HeroPoints(), example.rollsSeason ? 0 : 100);
        }
    }
}

TEST(TaskRecords, KeepThePreviousCountButReadItBackAsNothing) {
    HeroPassTask passTask{.type = HeroPassTask::Type::TOTAL_GAMES, .goal = 9};
    NotebookTask notebookTask{.type = NotebookTask::Type::TOTAL_GAMES, .goal = 9};
    // The second addition sets prevCount to 2, the count before it, and count to 5. Reading the
    // JSON keeps count but drops prevCount to 0.
    const auto expectForgotten = [](auto& task) {
        task.AddCount(2);
        task.AddCount(3);
        const std::string json = ToJson(task);
        EXPECT_THAT(json, testing::HasSubstr(R"("prevCount":2)"));
        const auto read = FromJson<std::remove_reference_t<decltype(task)>>(json);
        EXPECT_EQ(read.count, 5);
        EXPECT_EQ(read.prevCount, 0);
    };
    expectForgotten(passTask);
    expectForgotten(notebookTask);
}

}  // namespace
