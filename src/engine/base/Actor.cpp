/*
 * Starts routines on the scheduler and keeps a handle to each, so that the actor can stop those
 * still running.
 */
#include "engine/base/Actor.h"

#include "engine/base/RoutineTask.h"
#include "engine/base/Scheduler.h"

namespace {

Routine Delayed(float seconds, Action action) {
    co_await Seconds(seconds);
    action();
}

}  // namespace

RoutineHandle Actor::StartRoutine(Routine routine) {
    const auto task = std::make_shared<RoutineTask>(std::move(routine));
    // Ended routines are dropped at each start, so the list does not keep a handle to every
    // routine ever run.
    std::erase_if(routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    routines.emplace_back(task);
    Scheduler::Instance().Add(task);
    task->Resume();
    return RoutineHandle(task);
}

RoutineHandle Actor::After(float seconds, Action action) {
    return StartRoutine(Delayed(seconds, std::move(action)));
}

void Actor::StopAllRoutines() {
    for (RoutineHandle& routine : routines) routine.Stop();
    routines.clear();
}
