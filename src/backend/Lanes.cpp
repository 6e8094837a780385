#include "backend/Lanes.h"

#include <utility>

namespace backend {

bool Lanes::Add(const std::string& lane, Job job, const std::function<void()>& admitted) {
    bool isNewTurn = false;
    {
        const std::scoped_lock lock(jobsMutex);
        if (areWorkersStopping) return false;
        if (admitted) admitted();
        Lane& queued = lanes[lane];
        isNewTurn = queued.jobs.empty() && !queued.isBusy;
        if (isNewTurn) turns.push_back(lane);
        queued.jobs.push_back(std::move(job));
    }
    // Woken after the lock is let go, so that the worker does not wake only to wait for it; a job behind a busy lane
    // needs no worker until that lane's turn ends.
    if (isNewTurn) jobsWaiting.notify_one();
    return true;
}

std::optional<Lanes::Turn> Lanes::Take() {
    std::unique_lock lock(jobsMutex);
    jobsWaiting.wait(lock, [this] { return areWorkersStopping || !turns.empty(); });
    if (turns.empty()) return std::nullopt;
    Turn turn{.lane = std::move(turns.front())};
    turns.pop_front();
    Lane& lane = lanes.at(turn.lane);
    turn.job = std::move(lane.jobs.front());
    lane.jobs.pop_front();
    lane.isBusy = true;
    return turn;
}

void Lanes::Done(const std::string& lane) {
    {
        const std::scoped_lock lock(jobsMutex);
        Lane& done = lanes.at(lane);
        if (done.jobs.empty()) {
            lanes.erase(lane);
            return;
        }
        done.isBusy = false;
        turns.push_back(lane);
    }
    jobsWaiting.notify_one();
}

void Lanes::Stop() {
    {
        const std::scoped_lock lock(jobsMutex);
        areWorkersStopping = true;
    }
    jobsWaiting.notify_all();
}

}  // namespace backend
