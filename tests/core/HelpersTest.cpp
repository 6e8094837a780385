/*
 * Checks a timer, the time texts and the shuffle by themselves, with the passing time and the
 * random draws handed in by the tests.
 */
#include <gtest/gtest.h>

#include "core/services/Extensions.h"
#include "core/services/TimeString.h"
#include "core/services/Timer.h"

namespace {

TEST(Timer, ALoopDropsItsOvershootAndAStoppedTimerNeverFires) {
    int expiries = 0;
    Timer timer;
    timer.Start(
        1, [&] { ++expiries; }, true);
    timer.Update(0.6f);
    EXPECT_EQ(expiries, 0);
    timer.Update(0.6f);
    EXPECT_EQ(expiries, 1);
    // 1.2 seconds have passed, but the new round starts at the full 1 and not at 0.8.
    EXPECT_EQ(timer.T(), 1);

    timer.Stop();
    timer.Update(5);
    // A duration of zero does not fire either, not even once.
    timer.Start(0, [&] { ++expiries; });
    timer.Update(5);
    EXPECT_EQ(expiries, 1);
    EXPECT_EQ(timer.T(), 0);
}

// 93'784 seconds are 1 day, 2 hours, 3 minutes and 4 seconds: once days are shown the seconds are
// left out, and 1:02:03 means days, hours and minutes.
TEST(TimeString, StartsAtTheLargestUnit) {
    const struct {
        int seconds;
        const char *full, *brief, *digits;
    } cases[] = {{93'784, "1d 2h 3m", "1d 2h", "1:02:03"},
                 {7509, "2h 5m 9s", "2h 5m", "02:05:09"},
                 {3600, "1h 0m 0s", "1h 0m", "01:00:00"},
                 {247, "4m 7s", "4m 7s", "04m 07s"},
                 {9, "9s", "9s", "09s"},
                 {-70, "0s", "0s", "00s"}};
    for (const auto& expected : cases) {
        const auto span = TimeSpan::FromSeconds(expected.seconds);
        EXPECT_EQ(TimeString::GetTimeString(span), expected.full);
        EXPECT_EQ(TimeString::GetTimeStringShort(span), expected.brief);
        EXPECT_EQ(TimeString::GetTimeDigitString(span), expected.digits);
    }
}

TEST(Extensions, ShuffleSwapsEachEntryWithOneNotBeforeIt) {
    const Random random(1);
    // A 1 draws the last entry allowed and a 0 the entry itself: 1 and 4 swap to 4 2 3 1, 2 stays,
    // then 3 and 1 swap to 4 2 1 3. The last entry has no choice left, so four entries take three
    // draws.
    Random::Script({1, 0, 1});
    std::vector list{1, 2, 3, 4};
    Extensions::Shuffle(list);
    EXPECT_EQ(list, (std::vector{4, 2, 1, 3}));
}

}  // namespace
