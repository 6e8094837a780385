/*
 * Limits logins with one refilling bucket per address, and request bodies with one shared count of
 * bytes. Buckets have no timer: each is topped up from the time gone by when it is next looked at,
 * under the mutex. The byte count uses atomics alone, and a `Share` returns its bytes when
 * released, destroyed or assigned over.
 */
#include "backend/Admission.h"

#include <algorithm>
#include <cmath>

namespace backend {
namespace {

/// Buckets that have filled up again are forgotten after this many logins, or as many as the last sweep kept.
constexpr std::size_t SWEEP_AFTER_LOGINS = 1024;

}  // namespace

std::optional<std::chrono::seconds> LoginRate::Take(const std::string& address, Clock::time_point now) {
    const std::scoped_lock lock(mutex);
    const auto refilled = [&](const Bucket& bucket) {
        const double seconds = std::chrono::duration<double>(now - bucket.filled).count();
        return std::min(burst, bucket.logins + seconds * perSecond);
    };
    if (++takenSinceSweep >= std::max(SWEEP_AFTER_LOGINS, keptAtSweep)) {
        // A bucket that would be full by now equals a new one, so dropping it changes no answer.
        std::erase_if(buckets, [&](const auto& entry) { return refilled(entry.second) >= burst; });
        takenSinceSweep = 0;
        keptAtSweep = buckets.size();
    }
    const auto [found, isNew] = buckets.try_emplace(address, Bucket{burst, now});
    Bucket& bucket = found->second;
    bucket.logins = refilled(bucket);
    bucket.filled = now;
    if (bucket.logins >= 1) {
        bucket.logins -= 1;
        return std::nullopt;
    }
    // With 0.25 logins left and 0.5 a second, 0.75 / 0.5 = 1.5 is rounded up to 2 seconds.
    return std::chrono::seconds(static_cast<long>(std::ceil((1 - bucket.logins) / perSecond)));
}

BodyBudget::Share& BodyBudget::Share::operator=(Share&& other) noexcept {
    if (this != &other) {
        Release();
        budget = std::exchange(other.budget, nullptr);
        bytes = other.bytes;
    }
    return *this;
}

void BodyBudget::Share::Release() {
    // Clearing the pointer first makes a second release do nothing.
    if (BodyBudget* from = std::exchange(budget, nullptr)) {
        from->held -= bytes;
        from->released += bytes;
    }
}

std::optional<BodyBudget::Share> BodyBudget::Take(std::size_t bytes) {
    for (std::size_t was = held; was + bytes <= total;) {
        if (held.compare_exchange_weak(was, was + bytes)) return Share(this, bytes);
    }
    return std::nullopt;
}

}  // namespace backend
