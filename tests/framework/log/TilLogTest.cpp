/*
 * Checks which levels TilLog lets through at each threshold, how its lines are built, and that
 * nothing is emitted while the switch is off. The switch is static and shared by the loggers of
 * one class, so the fixture sets it before each test and clears it afterwards. The capture member
 * collects the lines the assertions read.
 */
#include <gtest/gtest.h>

#include "framework/log/TilLog.h"

using Platform::LogType;
using TillerLog::DebugLevels;
using TillerLog::TilLog;

namespace {

// Turns the global switch on for one test and restores it afterwards.
class TilLogTest : public ::testing::Test {
protected:
    void SetUp() override { TilLog::IsDebugModeOn = true; }
    void TearDown() override { TilLog::IsDebugModeOn = false; }
    Platform::ScopedLogCapture log;
};

// A template because the two TilLog classes live in separate namespaces. Each message is a single
// letter that names its level.
template <typename Logger>
void EmitAll(const Logger& logger) {
    logger.Debug("d");
    logger.Info("i");
    logger.Warning("w");
    logger.Exception("x");
    logger.Error("e");
    logger.Special("s");
}

std::string Emitted(const Platform::ScopedLogCapture& log) {
    std::string letters;
    // Any prefix comes before the message, so the last character is the level's letter.
    for (const auto& entry : log.Entries())
        letters += entry.message.back();
    return letters;
}

}  // namespace

TEST_F(TilLogTest, ThresholdAdmitsTheLevelsAtOrAboveIt) {
    struct Case {
        DebugLevels threshold;
        const char* emitted;
    };
    // None admits the same levels as Debug. Special stands apart: it is emitted only at its own
    // threshold, which shuts out the rest.
    const Case cases[] = {
        {DebugLevels::None, "diwxe"},  {DebugLevels::Debug, "diwxe"},  {DebugLevels::Info, "iwxe"},
        {DebugLevels::Warning, "wxe"}, {DebugLevels::Exception, "xe"}, {DebugLevels::Error, "e"},
        {DebugLevels::Special, "s"},
    };
    for (const Case& c : cases) {
        log.Clear();
        EmitAll(TilLog("C", c.threshold));
        EXPECT_EQ(Emitted(log), c.emitted) << static_cast<int>(c.threshold);
    }
}

TEST_F(TilLogTest, LinesCarryNamePrefixAndTheSeverityOfTheirLevel) {
    TilLog logger("PlayerStats", DebugLevels::None);
    logger.Debug("x", "SaveTimerCoroutine");
    logger.Info("y");
    logger.Exception("z");
    logger.Special("never");
    // Four calls but three entries, as None drops Special.
    ASSERT_EQ(log.Entries().size(), 3u);
    EXPECT_EQ(log.Entries()[0].type, LogType::Warning);
    EXPECT_EQ(log.Entries()[0].message, "[DEBUG] [PlayerStats] [SaveTimerCoroutine]: x");
    EXPECT_EQ(log.Entries()[1].type, LogType::Log);
    EXPECT_EQ(log.Entries()[1].message, "[PlayerStats] : y");
    EXPECT_EQ(log.Entries()[2].type, LogType::Exception);

    // An empty name leaves out its brackets. The capture is not cleared, so these lines continue
    // at index 3.
    TilLog unnamed("", DebugLevels::Info);
    unnamed.Warning("w", "Op");
    unnamed.Error("e");
    EXPECT_EQ(log.Entries()[3].message, "[Op]: w");
    EXPECT_EQ(log.Entries()[4].message, ": e");
    EXPECT_EQ(log.Entries()[4].type, LogType::Error);
}

TEST_F(TilLogTest, EachCopyHasItsOwnSwitchAndNothingIsEmittedWhenOff) {
    // SetUp turned on only the TillerLog switch, so this logger stays silent even at its most open
    // threshold.
    BrisaLog::TilLog other("Other", BrisaLog::DebugLevels::None);
    EmitAll(other);
    EXPECT_TRUE(log.Entries().empty()) << "the second copy's switch is still off";
    TilLog::IsDebugModeOn = false;
    EmitAll(TilLog("C", DebugLevels::None));
    EXPECT_TRUE(log.Entries().empty());
}
