#pragma once

#include <atomic>

#include "engine/base/DateTime.h"

/// The source of the date and time of day. It may be read from any thread.
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual DateTime Now() const = 0;
};

/// Time that only moves forward, at the pace of real time, however the date is set: what waits are timed on. It may be
/// read from any thread.
class MonotonicClock {
public:
    virtual ~MonotonicClock() = default;
    /// Since a moment of the clock's own.
    virtual TimeSpan Elapsed() const = 0;
};

class SystemClock final : public WallClock, public MonotonicClock {
public:
    DateTime Now() const override;
    TimeSpan Elapsed() const override;
};

/// A clock that moves only when told to.
class ManualClock final : public WallClock, public MonotonicClock {
public:
    explicit ManualClock(DateTime start) : ticks(start.Ticks()) {}

    DateTime Now() const override { return DateTime(ticks); }
    TimeSpan Elapsed() const override { return TimeSpan(elapsedTicks); }
    /// Time passes.
    void Advance(TimeSpan span) {
        ticks += span.Ticks();
        elapsedTicks += span.Ticks();
    }
    /// The date is set, as a player or the network sets it, and no time passes.
    void SetDate(DateTime date) { ticks = date.Ticks(); }

private:
    std::atomic<std::int64_t> ticks;
    std::atomic<std::int64_t> elapsedTicks = 0;
};
