#pragma once

#include <cstdint>

#include "engine/base/DateTime.h"

namespace backend {

/// Time cut into equal, numbered periods: days, league rounds, event seasons.
struct Cycle {
    DateTime origin;
    TimeSpan length;

    /// Negative before the origin.
    std::int64_t PeriodAt(DateTime time) const {
        const std::int64_t elapsed = time.Ticks() - origin.Ticks();
        return elapsed / length.Ticks() - (elapsed % length.Ticks() < 0);
    }

    DateTime StartOf(std::int64_t period) const { return DateTime(origin.Ticks() + period * length.Ticks()); }

    /// How much of that period has passed: below 0 before it, above 1 after it.
    double Progress(std::int64_t period, DateTime time) const {
        return static_cast<double>(time.Ticks() - StartOf(period).Ticks()) / static_cast<double>(length.Ticks());
    }
};

}  // namespace backend
