#include <gtest/gtest.h>

#include "app/FrameTimes.h"

using Brisa::App::FrameTimes;

TEST(ApplicationFrameTimes, MedianAndNearestRankPercentiles) {
    FrameTimes none;
    EXPECT_EQ(none.Median(), 0);
    EXPECT_EQ(none.Percentile(99), 0);

    FrameTimes odd;
    for (double t : {0.030, 0.010, 0.020})
        odd.Add(t);
    EXPECT_DOUBLE_EQ(odd.Median(), 0.020);

    FrameTimes even;
    for (double t : {0.040, 0.010, 0.030, 0.020})
        even.Add(t);
    EXPECT_DOUBLE_EQ(even.Median(), 0.025);

    FrameTimes hundred;
    for (int i = 100; i >= 1; --i)
        hundred.Add(i / 1000.0);
    EXPECT_DOUBLE_EQ(hundred.Percentile(99), 0.099);
    EXPECT_DOUBLE_EQ(hundred.Percentile(100), 0.100);
    EXPECT_DOUBLE_EQ(hundred.Percentile(0), 0.001);
    // One slow frame in a hundred is the 100th percentile, not the 99th.
    FrameTimes spike;
    for (int i = 0; i < 99; ++i)
        spike.Add(0.016);
    spike.Add(0.5);
    EXPECT_DOUBLE_EQ(spike.Percentile(99), 0.016);
}

TEST(ApplicationFrameTimes, SummaryIsInMilliseconds) {
    FrameTimes times;
    times.Add(0.0125);
    times.Add(0.0175);
    EXPECT_EQ(times.Summary(), "frame times over 2 frames: median 15.00 ms, p99 17.50 ms");
}

// A long run keeps a bounded sample whose figures still describe the whole run.
TEST(ApplicationFrameTimes, ALongRunKeepsABoundedEvenSample) {
    FrameTimes times;
    const int frames = 3 * static_cast<int>(FrameTimes::MaxSamples);
    for (int i = 0; i < frames; ++i)
        times.Add((i % 1000) / 1000.0);  // evenly spread over 0 ... 0.999 s
    EXPECT_EQ(times.count(), frames);
    EXPECT_EQ(times.keptSamples(), FrameTimes::MaxSamples);
    EXPECT_NEAR(times.Median(), 0.5, 0.01);
    EXPECT_NEAR(times.Percentile(99), 0.99, 0.005);
}
