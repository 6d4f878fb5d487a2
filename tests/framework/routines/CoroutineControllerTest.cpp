/*
 * Tests the keyed coroutine registry by stepping a real engine frame by frame and checking what
 * ran in which frame. A test hands a routine from Jobs to CoroutineController, usually under a
 * key, steps the engine in frames of 1/60 s, then reads the frame numbers or flags that the
 * routine wrote through its pointers. The registry is static, so the fixture calls Reset before
 * and after its tests, and the last test, which builds its own engines, does so itself. Many
 * expected numbers follow from one rule: a keyed routine first runs in the frame after the call
 * that starts it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/log/TilLog.h"
#include "framework/routines/CoroutineController.h"
#include "framework/routines/CoroutineWorker.h"
#include "framework/routines/EnumeratorExtensions.h"
#include "helpers/EngineFixture.h"
#include "platform/core/Time.h"

using Platform::LogType;
using Platform::Time;
using TillerCoroutine::CoroutineController;
using TillerCoroutine::CoroutineWorker;
using TillerCoroutine::EnumeratorExtensions;
using TillerCoroutine::TilCoroutine;

namespace CoroutineTests {

// These names are part of the tests: a start without a key is registered under the qualified
// function name, such as CoroutineTests::Jobs::Loop, so a rename here breaks the expected keys.
// Calling one of these functions creates the routine without running its body, which is why a call
// can serve just to name a key. The pointers must stay valid for as long as the routine may still
// be stepped.
struct Jobs {
    // One step per frame, for ever, recording the frame of each step.
    static Platform::Routine Loop(std::vector<int>* frames) {
        while (true) {
            frames->push_back(Time::FrameCount());
            co_yield Platform::NextFrame{};
        }
    }
    // Needs one more resume than it has steps: with count 2 it records frames 1 and 2, and the
    // loop ends in frame 3.
    static Platform::Routine Steps(int count, std::vector<int>* frames) {
        for (int i = 0; i < count; ++i) {
            frames->push_back(Time::FrameCount());
            co_yield Platform::NextFrame{};
        }
    }
    // The flag is set only if the body is resumed after the wait, so a routine stopped or paused
    // during the wait leaves it false.
    static Platform::Routine WaitThenMark(float seconds, bool* done) {
        co_yield Platform::WaitForSeconds{seconds};
        *done = true;
    }
    // Yields one instruction of every kind, journaling "<frame>:<what>" after each.
    static Platform::Routine EveryInstruction(std::vector<std::string>* journal, const bool* flag) {
        Note(journal, "start");
        co_yield Platform::WaitForSeconds{0.05f};
        Note(journal, "seconds");
        co_yield Platform::WaitForSecondsRealtime{0.05f};
        Note(journal, "real seconds");
        // The lambda copies the pointer, not the value, so a test can end this wait by changing
        // its own flag between two steps.
        co_yield Platform::WaitUntil{[flag] { return *flag; }};
        Note(journal, "until");
        // Yielding a routine holds this one until the inner one has ended, and "after nested" is
        // then expected in the same frame as "nested end".
        co_yield Inner(journal);
        Note(journal, "after nested");
        co_yield Platform::WaitForEndOfFrame{};
        Note(journal, "end of frame");
        co_yield Platform::WaitForFixedUpdate{};
        // The text depends on where the resume happens, so a resume outside the physics step
        // changes the journal even when the frame number is right.
        Note(journal, Time::InFixedTimeStep() ? "in a fixed step" : "outside a fixed step");
    }
    static Platform::Routine Inner(std::vector<std::string>* journal) {
        Note(journal, "nested");
        co_yield Platform::NextFrame{};
        Note(journal, "nested end");
    }
    static void Note(std::vector<std::string>* journal, const std::string& what) {
        journal->push_back(std::to_string(Time::FrameCount()) + ":" + what);
    }
};

}  // namespace CoroutineTests

using CoroutineTests::Jobs;

namespace {

// The framework logger's output, on for one test.
struct DebugModeOn {
    // The flag is static, so the destructor has to clear it or later tests would log too. It is
    // set to false, not back to its earlier value, so two of these must not overlap.
    DebugModeOn() { TillerLog::TilLog::IsDebugModeOn = true; }
    ~DebugModeOn() { TillerLog::TilLog::IsDebugModeOn = false; }
};

// Compares the type and the whole message, with the prefix added here, so a single changed word in
// the controller's text makes this false.
bool HasLine(const Platform::ScopedLogCapture& log, LogType type, const std::string& text) {
    for (const Platform::LogEntry& entry : log.Entries()) {
        if (entry.type == type && entry.message == "[CoroutineController] : " + text)
            return true;
    }
    return false;
}

}  // namespace

class CoroutineControllerTest : public TestSupport::EngineTest {
protected:
    void SetUp() override { CoroutineController::Reset(); }
    void TearDown() override { CoroutineController::Reset(); }

    // Looks in the map itself, so a test can tell a freed key from a routine that has merely
    // stopped running.
    static bool IsRegistered(const std::string& key) {
        return CoroutineController::Coroutines().contains(key);
    }
};

TEST_F(CoroutineControllerTest, AKeyedRoutineTakesItsFirstStepOnTheNextFrame) {
    // Three frames pass first, so the result shows that the start call runs nothing itself: the
    // first step falls in frame 4, not in frame 3.
    Step(3);
    std::vector<int> frames;
    CoroutineController::StartCoroutine(Jobs::Loop(&frames), "Loop");
    EXPECT_TRUE(frames.empty());
    Step(2);
    EXPECT_EQ(frames, (std::vector<int>{4, 5}));
}

TEST_F(CoroutineControllerTest, ASecondStartOfARunningKeyIsRefused) {
    DebugModeOn debug;
    int started = 0;
    CoroutineController::CoroutineStarted.Add([&](TilCoroutine&) { ++started; });
    std::vector<int> first, second;

    // Both calls name the same function and give no key, so they collide on the derived key
    // although their arguments differ.
    CoroutineController::StartCoroutine(Jobs::Loop(&first));
    CoroutineController::StartCoroutine(Jobs::Loop(&second));

    const std::string key = "CoroutineTests::Jobs::Loop";
    EXPECT_TRUE(IsRegistered(key));
    EXPECT_TRUE(HasLine(log, LogType::Warning,
                        "Coroutine ALREADY exists! Key: " + key +
                            "\nHint: You can override it or if you want multiple instances "
                            "then give this coroutine a key!"));
    // A refused start must not raise CoroutineStarted, so the count stays at the one accepted
    // routine.
    EXPECT_EQ(started, 1);
    Step(2);
    EXPECT_EQ(first.size(), 2u);
    EXPECT_TRUE(second.empty());

    // A routine value names its key for queries and stops, without being run.
    EXPECT_TRUE(CoroutineController::IsCoroutineRunning(Jobs::Loop(&second)));
    CoroutineController::StopCoroutine(Jobs::Loop(&second));
    EXPECT_FALSE(CoroutineController::IsCoroutineRunning(key));
    EXPECT_TRUE(second.empty());
}

TEST_F(CoroutineControllerTest, OverrideStopsTheRunningRoutineAtOnce) {
    std::vector<std::pair<const TilCoroutine*, bool>> finished;
    CoroutineController::CoroutineFinished.Add(
        [&](TilCoroutine& routine, bool stopped) { finished.emplace_back(&routine, stopped); });
    std::vector<int> a, b;
    std::vector<bool> aCallbacks;
    CoroutineController::StartCoroutine(Jobs::Loop(&a), "K", false,
                                        [&](bool stopped) { aCallbacks.push_back(stopped); });
    Step();
    const TilCoroutine* first = CoroutineController::Coroutines().at("K").get();

    // The old routine's end is reported in two parts: CoroutineFinished is raised inside this
    // call, while its own callback waits until its wrapper resumes in frame 2. In that frame the
    // new routine records 2, and the old one adds nothing to the 1 it already holds.
    CoroutineController::StartCoroutine(Jobs::Loop(&b), "K", true);

    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0], std::make_pair(first, true));
    EXPECT_TRUE(aCallbacks.empty());  // called when the first wrapper next resumes
    EXPECT_NE(CoroutineController::Coroutines().at("K").get(), first);

    Step();
    EXPECT_EQ(aCallbacks, std::vector<bool>{true});
    EXPECT_EQ(a, std::vector<int>{1});
    EXPECT_EQ(b, std::vector<int>{2});
    EXPECT_TRUE(CoroutineController::IsCoroutineRunning("K"));
    // The late callback must not raise CoroutineFinished a second time for the same stop.
    EXPECT_EQ(finished.size(), 1u);
}

TEST_F(CoroutineControllerTest, APausedRoutineStillRunsAndResumesWhereItWas) {
    bool done = false;
    CoroutineController::StartCoroutine(Jobs::WaitThenMark(0.5f, &done), "W");
    Step(6);  // inside the half-second wait
    CoroutineController::Coroutines().at("W")->Pause();
    // The wait began in frame 1 and lasts 30 frames, so it is over long before this ends in frame
    // 66. A pause holds back the code after the wait, not the clock of the wait.
    Step(60);
    EXPECT_FALSE(done);
    EXPECT_TRUE(CoroutineController::IsCoroutineRunning("W"));

    // The wait ended during the pause, so the routine goes on at the next frame.
    CoroutineController::Coroutines().at("W")->Resume();
    Step();
    EXPECT_TRUE(done);
    EXPECT_FALSE(CoroutineController::IsCoroutineRunning("W"));
    EXPECT_FALSE(IsRegistered("W"));
}

TEST_F(CoroutineControllerTest, StoppingDuringATenSecondWaitCallsBackWhenTheWaitEnds) {
    bool done = false;
    std::vector<bool> callbacks;
    CoroutineController::StartCoroutine(Jobs::WaitThenMark(10, &done), "Long", false,
                                        [&](bool stopped) { callbacks.push_back(stopped); });
    Step();  // the ten seconds start at frame 1

    CoroutineController::StopCoroutine("Long");
    EXPECT_FALSE(IsRegistered("Long"));
    EXPECT_FALSE(CoroutineController::IsCoroutineRunning("Long"));

    // Ten seconds are 600 frames, so a wait begun in frame 1 ends in frame 601. This reaches frame
    // 600, where the callback must still be pending; the next step delivers it with true.
    Step(599);
    EXPECT_TRUE(callbacks.empty());
    Step();
    EXPECT_EQ(callbacks, std::vector<bool>{true});
    // The wait ran out, but the stopped routine's body is not resumed after it.
    EXPECT_FALSE(done);
}

TEST_F(CoroutineControllerTest, CallbackThenFinishedFollowANaturalEnd) {
    std::vector<std::string> order;
    CoroutineController::CoroutineFinished.Add([&](TilCoroutine& routine, bool stopped) {
        order.push_back(routine.Key() + (stopped ? " stopped" : " finished"));
    });
    std::vector<int> frames;
    CoroutineController::StartCoroutine(Jobs::Steps(2, &frames), "Two", false, [&](bool stopped) {
        order.push_back(stopped ? "callback stopped" : "callback finished");
    });
    CoroutineController::Coroutines().at("Two")->Finished.Add(
        [&](TilCoroutine&, bool) { order.push_back("routine's Finished"); });

    // The routine ends in frame 3. The two further frames show that its end is reported once, in
    // the order checked below.
    Step(5);
    EXPECT_EQ(frames, (std::vector<int>{1, 2}));
    EXPECT_EQ(order, (std::vector<std::string>{"callback finished", "Two finished",
                                               "routine's Finished"}));
    EXPECT_FALSE(IsRegistered("Two"));
}

TEST_F(CoroutineControllerTest, TheWrapperServesEveryWaitInstructionAsTheSchedulerWould) {
    std::vector<std::string> wrapped, direct;
    bool flag = false;
    CoroutineController::StartCoroutine(Jobs::EveryInstruction(&wrapped, &flag), "Every");
    // The same routine run directly, started in the routine phase of frame 1 as well.
    Platform::Behaviour& host = Create("Host").AddComponent<Platform::Behaviour>();
    CoroutineController::DoAfterCondition(
        [] { return true; }, [&] { host.StartCoroutine(Jobs::EveryInstruction(&direct, &flag)); });
    // 0.05 s is three frames, which gives the entries at 1, 4 and 7. The flag is still false in
    // frame 9, so the condition first holds in frame 10.
    Step(9);
    flag = true;
    Step(6);

    EXPECT_EQ(wrapped, direct);
    // An end-of-frame wait filed during the routine phase ends at the same frame's end, and
    // the next 0.02 s fixed step after that falls in frame 12.
    EXPECT_EQ(wrapped,
              (std::vector<std::string>{"1:start", "4:seconds", "7:real seconds", "10:until",
                                        "10:nested", "11:nested end", "11:after nested",
                                        "11:end of frame", "12:in a fixed step"}));
    EXPECT_FALSE(IsRegistered("Every"));
}

TEST_F(CoroutineControllerTest, DoAfterGivenTimeFollowsRealTimeWhenAsked) {
    // Scaled time stands still at zero, so only waits counted in real time can end. Two seconds
    // are 120 frames: the unkeyed real wait ends in frame 120, and the keyed one, which begins in
    // frame 1, ends in frame 121.
    Time::SetTimeScale(0);
    bool real = false, scaled = false, keyed = false;
    CoroutineController::DoAfterGivenTime(
        2, [&] { real = true; }, "", false, true);
    CoroutineController::DoAfterGivenTime(2, [&] { scaled = true; });
    CoroutineController::DoAfterGivenTime(
        2, [&] { keyed = true; }, "Hint", false, true);

    Step(119);
    EXPECT_FALSE(real);
    Step();
    EXPECT_TRUE(real);
    EXPECT_FALSE(keyed);  // keyed: one frame later
    EXPECT_TRUE(CoroutineController::IsCoroutineRunning("Hint"));
    Step();
    EXPECT_TRUE(keyed);
    EXPECT_FALSE(IsRegistered("Hint"));

    // Four more real seconds, twice the requested delay, must still not release the scaled wait.
    Step(240);
    EXPECT_FALSE(scaled);
}

TEST_F(CoroutineControllerTest, DoAfterPhysicsStepWaitsOneFixedStep) {
    Time::SetTimeScale(0);
    int real = 0, scaled = 0, keyed = 0;
    CoroutineController::DoAfterPhysicsStep([&] { ++real; }, "", true);
    CoroutineController::DoAfterPhysicsStep([&] { ++scaled; });
    CoroutineController::DoAfterPhysicsStep([&] { ++keyed; }, "Physics", true);
    EXPECT_TRUE(IsRegistered("Physics"));

    // After one frame about 0.017 s have passed. The unkeyed real wait is over in frame 2, at
    // 0.033 s; the keyed one begins in frame 1, needs until about 0.037 s, and so ends in frame 3.
    Step();  // 1/60 s < 0.02 s
    EXPECT_EQ(real + keyed, 0);
    Step(2);
    EXPECT_EQ(real, 1);
    EXPECT_EQ(keyed, 1);
    EXPECT_FALSE(IsRegistered("Physics"));
    Step(60);
    EXPECT_EQ(scaled, 0);
}

TEST_F(CoroutineControllerTest, DoAfterConditionRunsItsActionOnce) {
    bool ready = false;
    int keyed = 0, unkeyed = 0;
    CoroutineController::DoAfterCondition([&] { return ready; }, [&] { ++keyed; }, "Cond");
    CoroutineController::DoAfterCondition([&] { return ready; }, [&] { ++unkeyed; });
    Step(5);
    EXPECT_EQ(keyed + unkeyed, 0);
    EXPECT_TRUE(CoroutineController::IsCoroutineRunning("Cond"));

    ready = true;
    Step();
    EXPECT_EQ(keyed, 1);
    EXPECT_EQ(unkeyed, 1);
    EXPECT_FALSE(IsRegistered("Cond"));
    // The condition stays true during these five frames, so a sum above 2 would mean that an
    // action ran again.
    Step(5);
    EXPECT_EQ(keyed + unkeyed, 2);
}

TEST_F(CoroutineControllerTest, ResetForgetsRoutinesWithoutStoppingThem) {
    DebugModeOn debug;
    bool done = false;
    CoroutineController::StartCoroutine(Jobs::WaitThenMark(0.1f, &done), "Old");
    Step();
    CoroutineController::Reset();
    EXPECT_TRUE(CoroutineController::Coroutines().empty());

    std::vector<int> frames;
    CoroutineController::StartCoroutine(Jobs::Loop(&frames), "Old");  // the key is free
    // The first routine's wait began in frame 1 and lasts six frames, so it ends within these ten.
    // The flag shows that Reset did not stop it. Its end finds no entry of its own and logs the
    // warning, and it must not remove the new routine that now holds the same key.
    Step(10);

    EXPECT_TRUE(done);
    EXPECT_TRUE(HasLine(log, LogType::Warning, "Coroutine does NOT exist! Key: Old"));
    // The routine that ended unregistered leaves the newcomer under its key alone.
    EXPECT_TRUE(CoroutineController::IsCoroutineRunning("Old"));
}

TEST_F(CoroutineControllerTest, StoppingAnUnknownKeyOnlyWarns) {
    DebugModeOn debug;
    CoroutineController::StopCoroutine("Nope");
    CoroutineController::StopCoroutine(Platform::Routine());
    EXPECT_TRUE(HasLine(log, LogType::Warning, "Coroutine does NOT exist! Key: Nope"));
    // The one entry belongs to "Nope": stopping an empty routine logs nothing.
    EXPECT_EQ(log.Entries().size(), 1u);
}

TEST_F(CoroutineControllerTest, AStopThroughTheRoutineItselfFreesItsKey) {
    DebugModeOn debug;
    std::vector<bool> finished;
    CoroutineController::CoroutineFinished.Add(
        [&](TilCoroutine&, bool stopped) { finished.push_back(stopped); });
    std::vector<int> first, second;
    CoroutineController::StartCoroutine(Jobs::Loop(&first), "Direct");
    Step();

    CoroutineController::Coroutines().at("Direct")->Stop();
    // Stop takes effect on the running state at once. The freed key and the finished event are
    // checked only after one more frame.
    EXPECT_FALSE(CoroutineController::IsCoroutineRunning("Direct"));
    Step();
    EXPECT_FALSE(IsRegistered("Direct"));
    EXPECT_EQ(finished, std::vector<bool>{true});

    CoroutineController::StartCoroutine(Jobs::Loop(&second), "Direct");
    Step();
    EXPECT_EQ(second.size(), 1u);
    // No warning means that the second start found the key free and that the stopped routine was
    // removed from the registry without a missing-key message.
    EXPECT_EQ(log.Count(LogType::Warning), 0);
}

TEST_F(CoroutineControllerTest, OneWorkerHostsTheRoutinesAndListsTheirKeys) {
    std::vector<int> frames;
    CoroutineController::StartCoroutine(Jobs::Loop(&frames), "A");
    CoroutineController::DoAfterGivenTime(0.1f, {}, "B");
    CoroutineController::DoAfterCondition([] { return false; }, {});  // untracked

    CoroutineWorker& worker = CoroutineWorker::Instance();
    EXPECT_EQ(worker.name(), "_CoroutineWorker");
    // The three starts share one scene object, so the worker is made once and then reused.
    EXPECT_EQ(engine.GetScene().ObjectCount(), 1);
    // The condition wait has no key and is therefore hosted without being listed.
    EXPECT_EQ(worker.ActiveCoroutines, (std::vector<std::string>{"A", "B"}));

    CoroutineController::StopCoroutine("A");
    EXPECT_EQ(worker.ActiveCoroutines, std::vector<std::string>{"B"});
    // 0.1 s is six frames, so "B" ends within these ten although its action is empty.
    Step(10);
    EXPECT_TRUE(worker.ActiveCoroutines.empty());
}

TEST_F(CoroutineControllerTest, EnumeratorExtensionsForwardToTheController) {
    std::vector<int> frames;
    EnumeratorExtensions::StartCoroutine(Jobs::Loop(&frames));
    EnumeratorExtensions::StartCoroutine(Jobs::Loop(&frames), "Named");
    EXPECT_TRUE(IsRegistered("CoroutineTests::Jobs::Loop"));
    EXPECT_TRUE(IsRegistered("Named"));

    EnumeratorExtensions::StopCoroutine(Jobs::Loop(&frames));
    EnumeratorExtensions::StopCoroutine(Platform::Routine(), "Named");  // by key only
    EXPECT_TRUE(CoroutineController::Coroutines().empty());
}

TEST_F(CoroutineControllerTest, AnUnregisteredTilCoroutineReportsOnlyToItsOwnObservers) {
    DebugModeOn debug;
    int controllerEvents = 0;
    CoroutineController::CoroutineFinished.Add([&](TilCoroutine&, bool) { ++controllerEvents; });
    std::vector<int> frames;
    std::vector<bool> callbacks;
    auto routine = std::make_shared<TilCoroutine>(
        Jobs::Steps(1, &frames), [&](bool stopped) { callbacks.push_back(stopped); });
    routine->Start();
    routine->Start();  // a second start does nothing
    // A second Start that took effect would show as a repeated frame number or a second callback.
    Step(3);

    EXPECT_EQ(frames, std::vector<int>{1});
    EXPECT_EQ(callbacks, std::vector<bool>{false});
    EXPECT_FALSE(routine->Running());
    // This routine was started without the controller, so its end must neither raise the
    // controller's event nor log a warning about a missing key.
    EXPECT_EQ(controllerEvents, 0);
    EXPECT_EQ(log.Count(LogType::Warning), 0);
}

TEST(CoroutineControllerAcrossEngines, RoutinesOfAGoneEngineLeaveTheRegistryQuietly) {
    CoroutineController::Reset();
    DebugModeOn debug;
    // Declared outside the block, so it also catches what is logged while the first engine is
    // destroyed.
    Platform::ScopedLogCapture log;
    std::vector<int> first, second;
    std::vector<bool> callbacks;
    {
        Platform::Engine engine;
        CoroutineController::StartCoroutine(Jobs::Loop(&first), "Saver", false,
                                            [&](bool stopped) { callbacks.push_back(stopped); });
        engine.Step(1.0f / 60);
        EXPECT_TRUE(CoroutineController::IsCoroutineRunning("Saver"));
    }
    // Destroying the engine empties the registry but does not count as a stop, so the callback is
    // not called.
    EXPECT_TRUE(CoroutineController::Coroutines().empty());
    EXPECT_TRUE(callbacks.empty());

    Platform::Engine engine;
    CoroutineController::StartCoroutine(Jobs::Loop(&second), "Saver");
    engine.Step(1.0f / 60);
    EXPECT_EQ(second, std::vector<int>{1});
    // The worker has to belong to the new engine's scene; one kept from the first engine would
    // refer to a scene that is gone.
    EXPECT_EQ(&CoroutineWorker::Instance().GetGameObject().GetScene(), &engine.GetScene());
    EXPECT_EQ(log.Count(LogType::Warning), 0);
    CoroutineController::Reset();
}
