#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "backend/Lanes.h"

namespace {

using backend::Lanes;

/// Works on the lanes' jobs on `count` threads until they are stopped and nothing waits.
std::vector<std::jthread> Workers(Lanes& lanes, int count) {
    std::vector<std::jthread> workers;
    workers.reserve(count);
    for (int i = 0; i < count; ++i) {
        workers.emplace_back([&lanes] {
            while (std::optional<Lanes::Turn> turn = lanes.Take()) {
                turn->job();
                lanes.Done(turn->lane);
            }
        });
    }
    return workers;
}

TEST(Lanes, ServesCallersInTurnWhateverTheirBacklog) {
    Lanes lanes;
    std::vector<std::string> served;
    for (int i = 0; i < 4; ++i) lanes.Add("flood", [&served] { served.emplace_back("flood"); });
    lanes.Add("player", [&served] { served.emplace_back("player"); });
    lanes.Add("player", [&served] { served.emplace_back("player"); });
    lanes.Stop();
    Workers(lanes, 1);
    EXPECT_THAT(served, testing::ElementsAre("flood", "player", "flood", "player", "flood", "flood"));
}

TEST(Lanes, RunsNoTwoJobsOfACallerAtOnceAndTurnsJobsAwayOnceStopped) {
    Lanes lanes;
    std::atomic<int> running = 0, overlaps = 0, done = 0;
    std::promise<void> isFollowed;
    const auto job = [&](std::shared_future<void> release) {
        if (running++ > 0) ++overlaps;
        release.wait();
        --running;
        ++done;
    };
    std::promise<void> never;
    never.set_value();
    std::promise<void> hasStarted;
    std::vector<std::jthread> workers = Workers(lanes, 4);
    // The caller's second job comes while their first runs, with workers free to take it.
    lanes.Add("caller", [&, release = isFollowed.get_future().share()] {
        hasStarted.set_value();
        job(release);
    });
    hasStarted.get_future().wait();
    lanes.Add("caller", [&, release = never.get_future().share()] { job(release); });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    isFollowed.set_value();
    lanes.Stop();
    workers.clear();
    bool isAdmitted = false;
    EXPECT_FALSE(lanes.Add(
        "caller", [&done] { ++done; }, [&isAdmitted] { isAdmitted = true; }));
    EXPECT_FALSE(isAdmitted);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(overlaps, 0);
}

}  // namespace
