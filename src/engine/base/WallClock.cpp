#include "engine/base/WallClock.h"

#include <chrono>

DateTime SystemClock::Now() const {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TICKS_PER_SECOND>>;
    const auto sinceUnixEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime(1970, 1, 1) + TimeSpan(std::chrono::duration_cast<Ticks>(sinceUnixEpoch).count());
}
