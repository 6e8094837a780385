#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

namespace backend {

/// How often each address may log in: a bucket of `burst` logins that refills at `perSecond`, so that a flood of new
/// accounts from one address cannot hold the writer. Any thread may use it.
class LoginRate {
public:
    using Clock = std::chrono::steady_clock;

    LoginRate(double burst, double perSecond) : burst(burst), perSecond(perSecond) {}

    /// Takes a login from the address's bucket: none when it may go ahead, or the whole seconds until it may.
    std::optional<std::chrono::seconds> Take(const std::string& address, Clock::time_point now);

private:
    struct Bucket {
        double logins = 0;
        Clock::time_point filled;
    };

    const double burst;
    const double perSecond;
    std::mutex mutex;  ///< Guards what follows.
    std::unordered_map<std::string, Bucket> buckets;
    std::size_t takenSinceSweep = 0;
    std::size_t keptAtSweep = 0;
};

/// The bytes of request bodies that may be held at once, being read or waiting for a worker. Any thread may use it.
class BodyBudget {
public:
    /// Bytes of the budget, given back when it ends.
    class Share {
    public:
        Share() = default;
        Share(Share&& other) noexcept : budget(std::exchange(other.budget, nullptr)), bytes(other.bytes) {}
        Share& operator=(Share&& other) noexcept;
        ~Share() { Release(); }
        void Release();

    private:
        friend class BodyBudget;
        Share(BodyBudget* budget, std::size_t bytes) : budget(budget), bytes(bytes) {}

        BodyBudget* budget = nullptr;
        std::size_t bytes = 0;
    };

    explicit BodyBudget(std::size_t total) : total(total) {}

    /// None when the bytes would take what is held past the total.
    std::optional<Share> Take(std::size_t bytes);
    std::size_t Held() const { return held; }
    /// The bytes given back since the last call, so that their memory can be handed back to the system.
    std::size_t TakeReleased() { return released.exchange(0); }

private:
    const std::size_t total;
    std::atomic<std::size_t> held = 0;
    std::atomic<std::size_t> released = 0;
};

}  // namespace backend
