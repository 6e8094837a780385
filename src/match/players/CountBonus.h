#pragma once

#include "engine/base/Lifetime.h"

/// A multiplier that lasts for a number of uses.
class CountBonus {
public:
    /// A running bonus is restarted, not added to.
    void Start(int uses, float value, Action onEnded) {
        count = uses;
        bonusValue = value;
        onEnd = std::move(onEnded);
    }

    /// Counts one use.
    void Update() {
        if (IsRunning() && --count == 0) RunOnce(onEnd);
    }

    /// Stops it without running its callback.
    void Reset() { count = 0; }
    bool IsRunning() const { return count > 0; }
    float Value() const { return IsRunning() ? bonusValue : 1; }

private:
    int count = 0;
    float bonusValue = 1;
    Action onEnd;
};
