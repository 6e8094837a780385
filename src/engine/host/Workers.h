#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

/// A few threads that run jobs in the order given, but for urgent ones, which go before all that have not begun.
/// Jobs not begun when it is destroyed are dropped.
class Workers {
public:
    Workers();

    template <class Job>
    auto Run(Job job, bool isUrgent = false) {
        const auto task = std::make_shared<std::packaged_task<decltype(job())()>>(std::move(job));
        auto result = task->get_future();
        Push([task] { (*task)(); }, isUrgent);
        return result;
    }

private:
    void Push(std::function<void()> job, bool isUrgent);
    void Work(const std::stop_token& stop);

    std::mutex mutex;
    std::condition_variable_any wakeUp;
    std::deque<std::function<void()>> jobs;
    std::vector<std::jthread> threads;
};

/// Bytes that jobs may hold between them. A job waits for room before it holds any, unless nothing else is held, so
/// that together they never hold more than the limit or than one of them alone.
class MemoryLimit {
public:
    /// Holds room until it is destroyed.
    class Room {
    public:
        Room() = default;
        Room(MemoryLimit& owner, size_t bytes) : owner(&owner), bytes(bytes) {}
        Room(Room&& other) noexcept : owner(std::exchange(other.owner, nullptr)), bytes(other.bytes) {}
        Room& operator=(Room&& other) noexcept;
        Room(const Room&) = delete;
        Room& operator=(const Room&) = delete;
        ~Room();
        /// Gives back what it holds beyond `kept`.
        void ShrinkTo(size_t kept);

    private:
        MemoryLimit* owner = nullptr;
        size_t bytes = 0;
    };

    /// Waits until `bytes` fit, or nothing is held, or it is closed.
    Room Take(size_t bytes);
    void SetLimit(size_t bytes);
    /// Lets every job that waits, and every later one, go on at once: for the end, when nobody gives room back.
    void Close();

private:
    void Give(size_t bytes);

    std::mutex mutex;
    std::condition_variable changed;
    size_t held = 0;
    size_t limit = 0;
    bool isClosed = false;
};
