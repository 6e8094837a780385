#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <thread>
#include <vector>

/// A few threads that run jobs in the order given. Jobs not begun when it is destroyed are dropped.
class Workers {
public:
    Workers();

    template <class Job>
    auto Run(Job job) {
        const auto task = std::make_shared<std::packaged_task<decltype(job())()>>(std::move(job));
        auto result = task->get_future();
        Push([task] { (*task)(); });
        return result;
    }

private:
    void Push(std::function<void()> job);
    void Work(const std::stop_token& stop);

    std::mutex mutex;
    std::condition_variable_any wakeUp;
    std::deque<std::function<void()>> jobs;
    std::vector<std::jthread> threads;
};
