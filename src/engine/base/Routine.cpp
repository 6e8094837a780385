/*
 * Runs nested routines as one chain: each promise knows its caller, and the task resumes only the
 * innermost. An await that suspends merely records itself in the task. The loop in Resume then
 * acts on what it finds there, and Advance restarts that loop when a wait ends.
 */
#include "engine/base/Routine.h"

#include "engine/base/Clock.h"
#include "engine/base/RoutineTask.h"

void Routine::await_suspend(Handle caller) {
    RoutineTask* task = caller.promise().task;
    handle.promise().task = task;
    handle.promise().caller = caller;
    task->innermost = handle;
}

void Wait::await_suspend(Routine::Handle routine) {
    RoutineTask& task = *routine.promise().task;
    task.wait = *this;
    task.waitFrame = Clock::Frame();
    task.isWaiting = true;
}

RoutineTask::RoutineTask(Routine routine) : root(std::move(routine)), innermost(root.handle) {
    innermost.promise().task = this;
}

void RoutineTask::Resume() {
    isWaiting = false;
    while (!isWaiting && !isOver) {
        innermost.resume();
        // Not done means an awaited routine, now innermost, which starts at once, or a Wait, which
        // ends the loop.
        if (!innermost.done()) continue;
        innermost = innermost.promise().caller;
        if (!innermost) isOver = true;
    }
}

void RoutineTask::Advance() {
    // A wait begun in this frame is not charged with this frame's delta.
    if (isOver || !isWaiting || waitFrame == Clock::Frame()) return;
    wait.seconds -= wait.isRealTime ? Clock::RealDelta() : Clock::Delta();
    if (wait.until ? wait.until() : wait.seconds <= Clock::EPSILON) Resume();
}

void RoutineHandle::Stop() {
    if (const auto running = task.lock()) running->isOver = true;
}

bool RoutineHandle::IsRunning() const {
    const auto running = task.lock();
    return running && !running->isOver;
}
