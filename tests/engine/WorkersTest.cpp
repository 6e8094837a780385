/*
 * Checks how MemoryLimit hands out room to jobs on several threads. Take blocks until the amount
 * fits under the limit, and the Room that it returns holds that amount until it is shrunk,
 * overwritten or destroyed. The tests start the blocking calls with std::async and watch their
 * futures.
 */
#include <gmock/gmock.h>

#include "engine/host/Workers.h"

namespace {

using namespace std::chrono_literals;

// True after 50 ms without a result, so each check of a blocked job costs that long.
bool IsWaiting(const std::future<MemoryLimit::Room>& taking) {
    return taking.wait_for(50ms) == std::future_status::timeout;
}

TEST(MemoryLimit, AJobWaitsUntilTheRoomThatItNeedsIsGivenBack) {
    MemoryLimit limit;
    limit.SetLimit(100);
    // An optional, so that the Room moved from can be destroyed while its successor still lives.
    // 60 and 40 fill the limit exactly.
    std::optional<MemoryLimit::Room> first(limit.Take(60));
    MemoryLimit::Room small = limit.Take(40);
    auto taking = std::async(std::launch::async, [&] { return limit.Take(30); });
    EXPECT_TRUE(IsWaiting(taking));
    // Moved, the room is still held, and given back once.
    MemoryLimit::Room moved = std::move(*first);
    first.reset();
    EXPECT_TRUE(IsWaiting(taking));
    // Overwriting the Room gives its 60 back: 40 + 30 then fits into 100.
    moved = {};
    ASSERT_EQ(taking.wait_for(5s), std::future_status::ready);
    const MemoryLimit::Room third = taking.get();
    // 40 and 30 are held: 31 more do not fit, 30 do.
    auto tooMuch = std::async(std::launch::async, [&] { return limit.Take(31); });
    EXPECT_TRUE(IsWaiting(tooMuch));
    // 40 + 30 + 31 = 101, so raising the limit must wake a waiting job just as returned room does.
    limit.SetLimit(101);
    EXPECT_EQ(tooMuch.wait_for(5s), std::future_status::ready);
}

TEST(MemoryLimit, ARoomShrunkGivesBackOnlyWhatItNoLongerNeeds) {
    MemoryLimit limit;
    limit.SetLimit(100);
    MemoryLimit::Room decoding = limit.Take(90);
    auto taking = std::async(std::launch::async, [&] { return limit.Take(50); });
    EXPECT_TRUE(IsWaiting(taking));
    decoding.ShrinkTo(120);  // It cannot grow.
    EXPECT_TRUE(IsWaiting(taking));
    // 50 + 50 is exactly the limit, which still fits.
    decoding.ShrinkTo(50);
    ASSERT_EQ(taking.wait_for(5s), std::future_status::ready);
    const MemoryLimit::Room second = taking.get();
    // The 50 that it kept are still held, and given back once.
    auto more = std::async(std::launch::async, [&] { return limit.Take(1); });
    EXPECT_TRUE(IsWaiting(more));
    decoding = {};
    EXPECT_EQ(more.wait_for(5s), std::future_status::ready);
}

TEST(MemoryLimit, OneJobLargerThanTheLimitGoesAloneAndClosingLetsAllGo) {
    MemoryLimit limit;
    limit.SetLimit(10);
    // 50 exceeds the limit of 10, yet it is let in because nothing else is held. Otherwise it
    // would wait for ever.
    const MemoryLimit::Room large = limit.Take(50);
    auto taking = std::async(std::launch::async, [&] { return limit.Take(1); });
    EXPECT_TRUE(IsWaiting(taking));
    limit.Close();
    EXPECT_EQ(taking.wait_for(5s), std::future_status::ready);
    // Returns at once although 50 are still held. Were closing to release only those already
    // waiting, the test would hang here.
    const MemoryLimit::Room later = limit.Take(1000);
}

}  // namespace
