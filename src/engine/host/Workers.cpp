/*
 * Runs queued jobs on a few threads and, separately, rations the bytes that jobs hold. `Run`
 * passes its task through `Push` into one deque, whose front each thread's `Work` takes. `Take`
 * hands out a `Room`, which returns its bytes through `Give` and so wakes those that wait.
 */
#include "engine/host/Workers.h"

#include <algorithm>

Workers::Workers() {
    // An unknown concurrency of 0 still gives one thread; 6 gives 3, and 16 is held to 4.
    const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1U, 4U);
    for (unsigned i = 0; i < count; ++i) threads.emplace_back([this](const std::stop_token& stop) { Work(stop); });
}

void Workers::Push(std::function<void()> job, bool isUrgent) {
    const std::lock_guard lock(mutex);
    isUrgent ? jobs.push_front(std::move(job)) : jobs.push_back(std::move(job));
    wakeUp.notify_one();
}

void Workers::Work(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    // The wait also returns true when stopped with jobs queued, so the second test is what drops
    // them.
    while (wakeUp.wait(lock, stop, [this] { return !jobs.empty(); }) && !stop.stop_requested()) {
        const std::function<void()> job = std::move(jobs.front());
        jobs.pop_front();
        // Unlocked while the job runs, so that others can push and take jobs meanwhile.
        lock.unlock();
        job();
        lock.lock();
    }
}

MemoryLimit::Room& MemoryLimit::Room::operator=(Room&& other) noexcept {
    if (owner) owner->Give(bytes);
    owner = std::exchange(other.owner, nullptr);
    bytes = other.bytes;
    return *this;
}

MemoryLimit::Room::~Room() {
    if (owner) owner->Give(bytes);
}

void MemoryLimit::Room::ShrinkTo(size_t kept) {
    if (!owner || kept >= bytes) return;
    owner->Give(bytes - kept);
    bytes = kept;
}

MemoryLimit::Room MemoryLimit::Take(size_t bytes) {
    std::unique_lock lock(mutex);
    // With a limit of 100 and 60 held, 40 fits and 50 waits; 150 goes ahead only once nothing is
    // held.
    changed.wait(lock, [&] { return isClosed || held == 0 || held + bytes <= limit; });
    held += bytes;
    return {*this, bytes};
}

void MemoryLimit::SetLimit(size_t bytes) {
    const std::lock_guard lock(mutex);
    // Only a raised limit can let a waiter through.
    if (std::exchange(limit, bytes) < bytes) changed.notify_all();
}

void MemoryLimit::Close() {
    const std::lock_guard lock(mutex);
    isClosed = true;
    changed.notify_all();
}

void MemoryLimit::Give(size_t bytes) {
    const std::lock_guard lock(mutex);
    held -= bytes;
    changed.notify_all();
}
