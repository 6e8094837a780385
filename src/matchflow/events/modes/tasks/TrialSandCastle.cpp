/*
 * Repeats a countdown on the local board, and for each wave draws two orders of tiles that both
 * players receive as equal copies. Clears on either board work off that board's copy, and the
 * first copy to reach zero decides the wave. After that, clears are ignored until the timer
 * routine has washed the wave away and drawn new orders.
 */
#include "matchflow/events/modes/tasks/TrialSandCastle.h"

#include "core/services/SfxPlayer.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "match/skills/SkillReader.h"

namespace {

constexpr int TASKS_COUNT = 2;
constexpr float COUNTDOWN_SECONDS = 19;
/// The wave is heard this long before it breaks.
constexpr float WARNING_SECONDS = 5;
constexpr float WASH_SECONDS = 1;

}  // namespace

void TrialSandCastle::Tasks::AddTask(const ElementData* tile, int count) {
    tasks.push_back({tile, count});
    initialCount += count;
}

void TrialSandCastle::Tasks::Refresh(const TileList& clearTiles) {
    // Stops at 0: with 5 left and 7 cleared, the surplus 2 must not offset the other order in
    // Remaining().
    for (Task& task : tasks) task.count = std::max(task.count - CountOf(clearTiles, task.tile), 0);
}

int TrialSandCastle::Tasks::Remaining() const {
    int remaining = 0;
    for (const Task& task : tasks) remaining += task.count;
    return remaining;
}

void TrialSandCastle::Parameters(SkillReader& r) {
    r("minCount", minCount)("maxCount", maxCount)("tiles", tiles);
}

void TrialSandCastle::OnFieldInit(Field& field) {
    if (IsLocal(field)) InitTasks();
}

void TrialSandCastle::OnFieldLaunch(Field& field) {
    if (IsLocal(field)) StartRoutine(StartTimer());
}

void TrialSandCastle::InitTasks() {
    Tasks wave;
    std::vector<const ElementData*> candidates = tiles;
    for (int i = 0; i < TASKS_COUNT; ++i) {
        const ElementData* tile = Random::Take(candidates);
        wave.AddTask(tile, DrawBetween(minCount, maxCount));
    }
    tasks = {wave, wave};
    onTasksChange();
}

void TrialSandCastle::OnFieldClearTiles(Field& field, const TileList& clearTiles) {
    if (IsDecided()) return;
    tasks[field.GetPlayer()].Refresh(clearTiles);
    onTasksChange();
    // The wave was undecided before this clear, so a finished local copy was finished just now and
    // earns its medal once.
    if (!tasks.local.IsDone()) return;
    ++medalsCount;
    onFireworks();
}

Routine TrialSandCastle::StartTimer() {
    while (true) {
        for (timer = COUNTDOWN_SECONDS; timer >= 0;) {
            // Comparing the values before and after the step plays the sound once, in the frame
            // that crosses 5 seconds.
            const float before = std::exchange(timer, timer - Clock::Delta());
            if (before >= WARNING_SECONDS && timer < WARNING_SECONDS) SfxPlayer::Instance().PlayWave();
            co_await NextFrame();
        }
        onWave();
        co_await Seconds(WASH_SECONDS);
        InitTasks();
    }
}
