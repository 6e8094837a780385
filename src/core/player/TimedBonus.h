#pragma once

#include "engine/base/Lifetime.h"

/// A multiplier that lasts for some seconds of a match.
struct TimedBonus {
    float time = 0;  ///< Seconds left.
    float bonusValue = 0;
    Action onEnd;

    /// A running bonus is restarted, not added to.
    void Start(float seconds, float value, Action onEnded = {}) {
        time = seconds;
        bonusValue = value;
        onEnd = std::move(onEnded);
    }

    void Update(float deltaTime) {
        if (!IsRunning()) return;
        time -= deltaTime;
        // A copy runs, because the callback may restart the bonus.
        if (!IsRunning()) Run(Action(onEnd));
    }

    /// Stops it without running `onEnd`.
    void Reset() { time = 0; }
    bool IsRunning() const { return time > 0; }
    float Value() const { return IsRunning() ? bonusValue : 1; }
};
