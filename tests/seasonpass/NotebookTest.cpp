/*
 * Checks the notebook's tasks: how a match or a level-up advances them, how their gifts are paid
 * and stored, and when a new window refills the pool. The tests replace or complete the tasks in
 * the live singletons, act through the screen and often relaunch, so that the values compared come
 * from storage. The last test plays the tutorial instead of starting past it.
 */
#include <numeric>

#include "engine/ui/Text.h"
#include "playtest/players/TutorialRun.h"
#include "seasonpass/PassFixture.h"

namespace {

class NotebookTest : public PassFixture {
protected:
    /// Past the window that still holds the tutorial's task.
    NotebookTest() { Run("skip 7h; wait 0.1; menu"); }

    // Gives the live task, which tests overwrite in place. Call it again after a relaunch instead
    // of holding the reference; the pool must not be empty.
    static NotebookTask& ActiveTask() { return *Notebook::Instance().Tasks().front(); }

    static int GiftCount() {
        const auto& gifts = User().Gifts();
        return std::accumulate(gifts.begin(), gifts.end(), 0,
                               [](int sum, const auto& gift) { return sum + gift.second; });
    }
};

TEST_F(NotebookTest, ADuelAdvancesAllThreeTasks) {
    // The tasks in place are replaced by types that a match of any result advances.
    ActiveTask() = {.type = NotebookTask::Type::TOTAL_GAMES, .goal = 5};
    *Pass().DayTasks().front() = {.type = HeroPassTask::Type::USE_TOTAL_TILES, .goal = 10};
    *Pass().WeekTasks().front() = {
        .type = HeroPassTask::Type::TOTAL_GAMES, .kind = HeroPassTask::Kind::WEEKLY, .goal = 9};
    Run("tap btnPlay; play; until MenuResult");
    Settle();
    Run("relaunch; menu");

    EXPECT_EQ(ActiveTask().count, 1);
    EXPECT_EQ(Pass().DayTasks().front()->count, 10);
    EXPECT_EQ(Pass().WeekTasks().front()->count, 1);
}

TEST_F(NotebookTest, TheGiftsAreKeptEvenIfThePopupIsNeverClosed) {
    Run("tap btnNotebook; tap notebookTask; back");
    EXPECT_EQ(GiftCount(), 0);

    ActiveTask().AddCount(ActiveTask().goal);
    // The script stops with the popup still open, so the gifts must have been granted before the
    // player confirms them.
    Run("tap btnNotebook; tap notebookTask; until UIRewardPopup");
    EXPECT_GT(GiftCount(), 0);
    ExpectSameAfterRelaunch();
    EXPECT_FALSE(Notebook::Instance().HasReward());
}

TEST_F(NotebookTest, AWindowRunsOutAndTheNextOneRefillsIt) {
    const int total = Notebook::Instance().MaxTasksInPool();
    Tap("btnNotebook");
    // A collected task leaves the pool, so the front one is a new task in each round.
    for (int taken = 0; taken < total; ++taken) {
        EXPECT_EQ(Find<Text>("notebookTask/count").GetText(), Format("{}/{}", taken, total));
        ActiveTask().AddCount(ActiveTask().goal);
        Tap("notebookTask");
        TakePrizes(*this);
    }
    EXPECT_TRUE(TryFind("notebookTask/empty"));
    // Four hours on, the pool is still empty even after a relaunch; at six hours the next window
    // has filled it.
    Run("skip 4h; relaunch; menu; tap btnNotebook; see notebookTask/empty; skip 2h; wait 0.5");
    EXPECT_EQ(Find<Text>("notebookTask/count").GetText(), Format("0/{}", total));
}

TEST_F(NotebookTest, ATaskTakenDuringItsCountUpIsPaidAndSavedAtOnce) {
    Finish(*Pass().DayTasks().front());
    Run("tap btnNotebook; tap heropassTask1; until UIRewardPopup; tap confirmBtn; see heropassTask1/empty");
    // The second tap on the emptied slot must pay nothing, so the points equal a single dayReward.
    Run("tap heropassTask1; tap btnHeropass; until MenuHeroPass");
    EXPECT_EQ(User().HeroPoints(), Pass().Data().dayReward);
    ExpectSameAfterRelaunch();
}

TEST_F(NotebookTest, TheDateIsStampedInThePlayersLanguage) {
    Run("tap btnNotebook; wait 0.1");
    EXPECT_EQ(Find<Text>("FrameNotebook/date").GetText(), "10 Mar");
    // 283 days after 10 March is 18 December, whose short name differs between the two languages.
    Run("back; language Español; skip 283d; menu; tap btnNotebook; wait 0.1");
    EXPECT_EQ(Find<Text>("FrameNotebook/date").GetText(), "18 dic");
}

TEST_F(NotebookTest, ALevelUpIsSaved) {
    ActiveTask() = {.type = NotebookTask::Type::LEVEL_UP, .goal = 2};
    Run("hero Violet 1 20");
    User().UpgradeHero(*User().FindHero("Violet"));
    Settle();
    Run("relaunch; menu");
    EXPECT_EQ(ActiveTask().count, 1);
}

TEST(NotebookLesson, TheFirstDuelStillCountsAfterARelaunchOrANewWindow) {
    for (const char* between : {"relaunch", "skip 7h; wait 0.1"}) {
        SCOPED_TRACE(between);
        Playtest game;
        FollowTutorialTo(game, "notebook");
        game.Settle();
        game.Run(between);
        // Looks through the whole stack, since another screen may lie over the main menu.
        game.Until([&] { return std::ranges::count(game.Stack(), "MenuMain") > 0; });
        const auto& tasks = Notebook::Instance().Tasks();
        ASSERT_FALSE(tasks.empty());
        EXPECT_TRUE(tasks.front()->isTutorial);
        EXPECT_TRUE(tasks.front()->CanCollectReward());
    }
}

}  // namespace
