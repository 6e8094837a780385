#pragma once

#include "engine/base/Lifetime.h"

/// A countdown that runs only while its owner updates it.
class Timer {
public:
    void Start(float seconds, Action onExpiry = {}, bool repeats = false);
    /// Stops it without running the callback.
    void Stop() { timer = 0; }
    void Update(float dt);

    /// The fraction left: 1 at the start, and 0 or slightly less at the end.
    float T() const { return time > 0 ? timer / time : 0; }
    bool IsRunning() const { return timer > 0; }

private:
    float time = 0;
    float timer = 0;
    bool loop = false;
    Action onDone;
};
