#include <gtest/gtest.h>

#include "app/FramePacer.h"

using Brisa::App::FramePacer;

namespace {
constexpr double kPeriod = 1.0 / 60.0;
}

TEST(FramePacer, AnEarlyFrameWaitsForItsDeadlineAndCountsAsOnePeriod) {
    FramePacer pacer;
    pacer.Start(10.0);
    // Ten frames that each take 5 ms of work and wake a little late from their sleep: the
    // deadlines stay on the 60 Hz grid and every frame reads one period.
    double now = 10.0;
    for (int frame = 1; frame <= 10; ++frame) {
        now += 0.005;
        FramePacer::End end = pacer.Finish(now, 60);
        EXPECT_NEAR(end.wakeAt, 10.0 + frame * kPeriod, 1e-9);
        EXPECT_NEAR(end.duration, kPeriod, 1e-9);
        now = end.wakeAt + 0.0004;  // the sleep overshoots
    }
}

TEST(FramePacer, AnOverrunningFrameEndsWhenItFinishesAndTheNextStartsThere) {
    FramePacer pacer;
    pacer.Start(0.0);
    FramePacer::End slow = pacer.Finish(0.030, 60);
    EXPECT_DOUBLE_EQ(slow.wakeAt, 0.030) << "no waiting after an overrun";
    EXPECT_DOUBLE_EQ(slow.duration, 0.030);
    FramePacer::End next = pacer.Finish(0.035, 60);
    EXPECT_NEAR(next.wakeAt, 0.030 + kPeriod, 1e-9);
    EXPECT_NEAR(next.duration, kPeriod, 1e-9);
}

TEST(FramePacer, WithoutATargetRateNothingWaits) {
    FramePacer pacer;
    pacer.Start(1.0);
    for (int target : {0, -1}) {
        FramePacer::End end = pacer.Finish(1.004, target);
        EXPECT_DOUBLE_EQ(end.wakeAt, 1.004);
    }
    EXPECT_NEAR(pacer.Finish(1.010, -1).duration, 0.006, 1e-12);
}
