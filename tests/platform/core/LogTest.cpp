/*
 * Writes one line at each of the three severities and checks that a capture keeps their order,
 * finds text by substring and tells severities apart.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"

using namespace Platform;

TEST(DebugLog, CaptureSeesEveryLineInOrderWithItsSeverity) {
    ScopedLogCapture capture;
    Debug::Log("one");
    Debug::LogWarning("two");
    Debug::LogError("three");
    ASSERT_EQ(capture.Entries().size(), 3u);
    EXPECT_EQ(capture.Entries()[1].type, LogType::Warning);
    EXPECT_EQ(capture.Entries()[2].message, "three");
    EXPECT_TRUE(capture.Contains(LogType::Error, "thr"));
    EXPECT_FALSE(capture.Contains(LogType::Log, "two"));
}
