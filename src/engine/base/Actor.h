#pragma once

#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/base/Routine.h"

/// Something that lives through frames: a node or a service. Its routines end with it.
class Actor : public Lifetime {
public:
    Actor() = default;
    Actor(const Actor&) = delete;
    Actor& operator=(const Actor&) = delete;
    virtual ~Actor() { StopAllRoutines(); }

    /// Runs `routine` at once, up to its first wait.
    RoutineHandle StartRoutine(Routine routine);
    /// Runs `action` after `seconds` of game time, as a routine.
    RoutineHandle After(float seconds, Action action);
    void StopAllRoutines();

protected:
    /// Called once, before the first `Update`.
    virtual void Start() {}
    virtual void Update() {}

private:
    friend class Scheduler;

    std::vector<RoutineHandle> routines;
};
