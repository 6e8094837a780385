#include "core/AccountTest.h"

namespace {

using Clock = AccountTest;

// A laptop waking from sleep or the network correcting the time sets the date by an hour in one frame; the repeats of a
// lost call are timed on a clock that such a step leaves alone, so it still gets all of them over its ten seconds.
TEST_F(Clock, ADateSetForwardOrBackLeavesALostCallItsRepeats) {
    for (const TimeSpan step : {TimeSpan::FromHours(1), -TimeSpan::FromHours(1)}) {
        SCOPED_TRACE(step.TotalSeconds());
        Network().ForgetSent();
        Network().DropRequests("GetTime");
        bool hasFailed = false;
        Backend().GetTime({}, [&](const BackendError&) { hasFailed = true; });
        Step();
        SetDate(Now() + step);
        int frames = 1;
        for (; frames < 12 * 60 && !hasFailed; ++frames) Step();
        EXPECT_TRUE(hasFailed);
        EXPECT_GE(frames * FRAME_SECONDS, 10);
        EXPECT_EQ(SentCount("GetTime"), 7u);
        Network().Heal();
        Settle();
    }
}

}  // namespace
