#pragma once

#include <cstdint>

#include "engine/base/Routine.h"

/// A started routine, together with the routines that it is waiting for. Only the scheduler drives it.
struct RoutineTask {
    explicit RoutineTask(Routine routine);

    /// Runs until the next wait or the end.
    void Resume();
    /// Counts one frame off the wait, and resumes when it is over.
    void Advance();

    Routine root;
    Routine::Handle innermost;
    Wait wait;
    std::int64_t waitFrame = 0;
    bool isWaiting = false;
    bool isOver = false;
};
