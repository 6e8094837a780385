/*
 * Reads two clocks in ticks: the system's, which can be set, for the date, and the steady one for
 * elapsed time.
 */
#include "engine/base/WallClock.h"

#include <chrono>

namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TICKS_PER_SECOND>>;

}  // namespace

DateTime SystemClock::Now() const {
    const auto sinceUnixEpoch = std::chrono::system_clock::now().time_since_epoch();
    // system_clock counts from 1970 in UTC, so the date is in UTC too.
    return DateTime(1970, 1, 1) + TimeSpan(std::chrono::duration_cast<Ticks>(sinceUnixEpoch).count());
}

TimeSpan SystemClock::Elapsed() const {
    return TimeSpan(std::chrono::duration_cast<Ticks>(std::chrono::steady_clock::now().time_since_epoch()).count());
}
