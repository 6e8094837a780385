#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace backend {

/// The callers' turns for the workers: each caller's jobs wait in their lane, and the workers take one job of each
/// lane in turn, never two of the same lane at once, so that no one caller's backlog delays another's.
class Lanes {
public:
    using Job = std::function<void()>;

    /// A job that a worker took, and whose lane waits for `Done`.
    struct Turn {
        std::string lane;
        Job job;
    };

    /// Queues a job in its lane, first running `admitted` while no worker can take it yet; false, running nothing,
    /// once the lanes are stopping.
    bool Add(const std::string& lane, Job job, const std::function<void()>& admitted = {});
    /// Waits for the next lane's turn; none once the lanes are stopping and no job waits.
    std::optional<Turn> Take();
    /// Ends the turn of a lane, which then waits behind the others if it holds more jobs.
    void Done(const std::string& lane);
    /// Turns further jobs away and wakes the workers, which take what waits and then stop.
    void Stop();

private:
    /// One caller's jobs, of which one at a time is worked on.
    struct Lane {
        std::deque<Job> jobs;
        bool isBusy = false;
    };

    std::mutex jobsMutex;  ///< Guards what follows.
    std::condition_variable jobsWaiting;
    std::unordered_map<std::string, Lane> lanes;
    std::deque<std::string> turns;  ///< The lanes that hold jobs and wait for a worker, in the order of their turns.
    bool areWorkersStopping = false;
};

}  // namespace backend
