/*
 * Drives the publisher SDK through engine frames and checks when its ready callbacks fire, what it
 * records and what it writes to disk. Tests make calls between frames or from a component's
 * Update, advance time with Step, then read back the recorded events or the log file. Frame
 * numbers stand at 0 until the first Step, so an expected frame is the number of steps taken
 * before the call. The log tests add a temporary directory, and the last test builds its own
 * engines to show that state does not pass from one to the next.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "helpers/EngineFixture.h"
#include "platform/sdk/PublisherSdk.h"

using namespace Platform;
namespace fs = std::filesystem;

namespace {

class PublisherSdkTest : public TestSupport::EngineTest {
protected:
    // The base fixture is constructed before this member, so Instance() runs once EngineTest is in
    // place.
    PublisherSdk& sdk = PublisherSdk::Instance();
};

// Called from an Update, Initialize is answered at the end of the next frame, not of its own.
TEST_F(PublisherSdkTest, ReadyArrivesOnceAtTheEndOfTheNextFrame) {
    struct InitializeInUpdate : Behaviour {
        int* callsAtInitialize;
        int* calls;
        void Update() override {
            PublisherSdk::Instance().Initialize();
            PublisherSdk::Instance().Initialize();  // ignored
            *callsAtInitialize = *calls;
            // Keeps Update to a single run, so later frames neither repeat the requests nor
            // overwrite callsAtInitialize.
            SetEnabled(false);
        }
    };
    int calls = 0;
    // Starts at -1 so that the 0 expected below can only come from Update having run.
    int callsAtInitialize = -1;
    std::vector<int> framesCalled;
    sdk.AddOnReadyListener([&] {
        ++calls;
        framesCalled.push_back(Time::FrameCount());
    });
    auto& starter = Create().AddComponent<InitializeInUpdate>();
    starter.callsAtInitialize = &callsAtInitialize;
    starter.calls = &calls;

    Step();
    EXPECT_EQ(callsAtInitialize, 0) << "never inside Initialize";
    EXPECT_FALSE(sdk.IsReady()) << "not in the frame of the call";
    Step();
    EXPECT_EQ(framesCalled, std::vector<int>{2});
    // A request made after the answer must not bring a second callback; three more frames give one
    // time to show up.
    sdk.Initialize();
    Step(3);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(sdk.IsReady());

    int initialized = 0;
    int ready = 0;
    for (const PublisherEvent& event : sdk.Events()) {
        // The comparison adds 1 for a match and 0 otherwise; three Initialize calls must leave a
        // single event of either kind.
        initialized += event.kind == PublisherEventKind::Initialized;
        ready += event.kind == PublisherEventKind::Ready;
    }
    EXPECT_EQ(initialized, 1);
    EXPECT_EQ(ready, 1);
}

// Initialising while the scene loads (before any frame) is answered after frame 1's
// Start and Update phases, so components created with the scene hear what the ready
// listener starts.
TEST_F(PublisherSdkTest, InitializeBeforeTheFirstFrameIsAnsweredAfterTheFirstStarts) {
    struct Recorder : Behaviour {
        std::vector<std::string>* journal;
        void Start() override { journal->push_back("Start"); }
    };
    std::vector<std::string> order;
    // The journal is set after AddComponent returns, which works because Start waits for the first
    // frame.
    Create().AddComponent<Recorder>().journal = &order;
    sdk.AddOnReadyListener([&] { order.push_back("ready"); });
    sdk.Initialize();

    Step();
    EXPECT_EQ(order, (std::vector<std::string>{"Start", "ready"}));
}

TEST_F(PublisherSdkTest, EachListenerIsCalledOnceAndRemovedOnesNever) {
    std::vector<std::string> calls;
    sdk.AddOnReadyListener([&] { calls.push_back("first"); });
    auto removed = sdk.AddOnReadyListener([&] { calls.push_back("removed"); });
    sdk.AddOnReadyListener([&] { calls.push_back("third"); });
    // An empty function is refused with handle 0, so 0 can stand for "no listener".
    EXPECT_EQ(sdk.AddOnReadyListener({}), 0u);
    EXPECT_TRUE(sdk.RemoveOnReadyListener(removed));
    EXPECT_FALSE(sdk.RemoveOnReadyListener(removed));

    sdk.Initialize();
    Step(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));

    // Added after ready: called at the next end of frame, not inside the call.
    sdk.AddOnReadyListener([&] { calls.push_back("late"); });
    EXPECT_EQ(calls.size(), 2u);
    Step(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third", "late"}));
}

TEST_F(PublisherSdkTest, RecordsLevelEventsWithTypeNumberAndFrame) {
    sdk.NotifyLevelStarted(PublisherLevelType::Regular, 1);  // before Initialize: accepted
    sdk.Initialize();
    Step(5);
    int callbacks = 0;
    sdk.NotifyLevelCompleted(PublisherLevelType::Regular, 1, [&] { ++callbacks; });
    sdk.NotifyLevelCompleted(PublisherLevelType::Regular, 1);
    sdk.NotifyLevelStarted(PublisherLevelType::Regular, 2, {}, "custom");

    // LevelEvents leaves out the SDK's own Initialized and Ready events, hence four entries and
    // not six.
    auto events = sdk.LevelEvents();
    ASSERT_EQ(events.size(), 4u);
    struct Expected {
        PublisherEventKind kind;
        int level;
        int frame;
        const char* custom;
    };
    const Expected expected[] = {
        {PublisherEventKind::LevelStarted, 1, 0, ""},
        {PublisherEventKind::LevelCompleted, 1, 5, ""},
        {PublisherEventKind::LevelCompleted, 1, 5, ""},
        {PublisherEventKind::LevelStarted, 2, 5, "custom"},
    };
    for (std::size_t i = 0; i < events.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(events[i].kind, expected[i].kind);
        EXPECT_STREQ(ToString(events[i].levelType), "regular");
        EXPECT_EQ(events[i].levelNumber, expected[i].level);
        EXPECT_EQ(events[i].frame, expected[i].frame);
        EXPECT_EQ(events[i].custom, expected[i].custom);
    }
    EXPECT_EQ(callbacks, 1);
}

// Gives each test a fresh, empty directory of its own and removes it afterwards.
class PublisherSdkLogTest : public PublisherSdkTest {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Test name plus process id keeps test processes that run side by side out of each other's
        // files.
        _dir = fs::temp_directory_path() /
               (std::string("brisa-sdk-") + info->name() + "-" + std::to_string(::getpid()));
        // Clears what an earlier run with the same name and id may have left; a missing path is
        // not an error. The directory itself is not created here.
        fs::remove_all(_dir);
    }
    void TearDown() override { fs::remove_all(_dir); }

    // Returns the log's lines without their newlines, or an empty list if the file cannot be
    // opened.
    std::vector<std::string> LogLines() const {
        std::ifstream file(_dir / kAnalyticsLogFileName);
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);)
            lines.push_back(line);
        return lines;
    }

    fs::path _dir;
};

TEST_F(PublisherSdkLogTest, AppendsOneJsonLinePerEventToTheFixedFileName) {
    sdk.SetDataDirectory(_dir / "nested");  // created on the first write
    EXPECT_EQ(sdk.LogFile(), _dir / "nested" / "analytics.jsonl");
    sdk.SetDataDirectory(_dir);
    sdk.Initialize();
    Step();
    sdk.NotifyLevelStarted(PublisherLevelType::Regular, 3);
    Step(2);
    // Quotes, a newline and a byte that is not UTF-8 must not break the line.
    sdk.NotifyLevelCompleted(PublisherLevelType::Regular, 3, {}, "a\"b\nc\xff");

    std::vector<std::string> lines = LogLines();
    ASSERT_EQ(lines.size(), 4u);
    // Initialize ran before any Step, so it is logged with frame 0 and its answer with frame 1.
    // The level start follows one step (frame 1), the completion two more (frame 3).
    EXPECT_EQ(lines[0], R"({"event":"sdk_initialized","frame":0})");
    EXPECT_EQ(lines[1], R"({"event":"sdk_ready","frame":1})");
    EXPECT_EQ(lines[2],
              R"({"event":"level_started","levelType":"regular","level":3,"custom":"","frame":1})");
    auto last = nlohmann::json::parse(lines[3]);
    EXPECT_EQ(last["event"], "level_completed");
    EXPECT_EQ(last["level"], 3);
    EXPECT_EQ(last["frame"], 3);
    // The invalid byte 0xFF comes back as U+FFFD, which is EF BF BD in UTF-8; the quote and the
    // newline survive the round trip.
    EXPECT_EQ(last["custom"], "a\"b\nc\xEF\xBF\xBD");
    EXPECT_EQ(log.Count(LogType::Warning), 0);
}

TEST_F(PublisherSdkLogTest, AFailingWriteWarnsOnceAndTheGameGoesOn) {
    fs::create_directories(_dir);
    // The temporary stream closes at the end of the statement, so a regular file already blocks
    // the path when the SDK tries to write beneath it.
    std::ofstream(_dir / "occupied") << "a file where the directory should be";
    sdk.SetDataDirectory(_dir / "occupied");

    sdk.Initialize();
    Step(2);
    sdk.NotifyLevelStarted(PublisherLevelType::Regular, 1);
    sdk.NotifyLevelCompleted(PublisherLevelType::Regular, 1);

    // Four events come up (initialized, ready, started, completed), yet the failure is reported
    // once and the events stay in memory.
    EXPECT_EQ(log.Count(LogType::Warning), 1);
    EXPECT_TRUE(log.Contains(LogType::Warning, "analytics log cannot be written"));
    EXPECT_TRUE(sdk.IsReady());
    EXPECT_EQ(sdk.LevelEvents().size(), 2u);
}

TEST(PublisherSdk, EachEngineHasItsOwn) {
    {
        Engine engine;
        PublisherSdk::Instance().Initialize();
        EXPECT_EQ(&PublisherSdk::Instance(), PublisherSdk::TryCurrent());
    }
    Engine engine;
    // Must come before the Instance() call below, which creates the SDK for this engine on demand.
    EXPECT_EQ(PublisherSdk::TryCurrent(), nullptr);
    EXPECT_FALSE(PublisherSdk::Instance().IsInitialized());
}

}  // namespace
