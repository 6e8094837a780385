#pragma once

#include <atomic>

#include "engine/base/DateTime.h"

/// The source of the date and time of day. It may be read from any thread.
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual DateTime Now() const = 0;
};

class SystemClock final : public WallClock {
public:
    DateTime Now() const override;
};

/// A clock that moves only when told to.
class ManualClock final : public WallClock {
public:
    explicit ManualClock(DateTime start) : ticks(start.Ticks()) {}

    DateTime Now() const override { return DateTime(ticks); }
    void Advance(TimeSpan span) { ticks += span.Ticks(); }

private:
    std::atomic<std::int64_t> ticks;
};
