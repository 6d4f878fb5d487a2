/*
 * Runs coroutines on a behaviour and checks in which frame, and at which point of the frame, they
 * go on. Small routines leave marks in a journal or a counter, and Host adds "Update" and
 * "LateUpdate" to the same journal, so one comparison shows the order of both. A test starts a
 * routine, moves the engine on with Step and empties the journal with Take, so a later comparison
 * covers just the frames since then. The last tests check memory use across rounds and the names
 * taken from function signatures.
 */
#include <gtest/gtest.h>

#include <memory>

#include "AllocationCounter.h"
#include "helpers/EngineFixture.h"
#include "platform/core/BlockPool.h"
#include "platform/routines/Routine.h"

using namespace Platform;
using Journal = std::vector<std::string>;

namespace {

class Host : public Behaviour {
public:
    explicit Host(Journal& journal) : journal(journal) {}
    void Update() override { journal.push_back("Update"); }
    void LateUpdate() override { journal.push_back("LateUpdate"); }
    Journal& journal;
};

// The coroutine keeps the reference and not the journal itself, so the journal has to outlive the
// routine.
Routine Steps(Journal& journal) {
    journal.push_back("step 1");
    co_yield NextFrame{};
    journal.push_back("step 2");
    co_yield NextFrame{};
    journal.push_back("step 3");
}

// The text and the wait are taken by value and so live in the coroutine's frame; as a reference, a
// string made from a literal at the call would be gone after the first suspension. The auto
// parameter lets one routine serve several kinds of wait.
Routine Mark(Journal& journal, std::string what, auto wait) {
    co_yield wait;
    journal.push_back(what);
}

Routine Inner(Journal& journal) {
    journal.push_back("inner begins");
    co_yield NextFrame{};
    journal.push_back("inner ends");
}

Routine Outer(Journal& journal) {
    journal.push_back("outer begins");
    co_yield Inner(journal);
    journal.push_back("outer ends");
}

Routine Forever(int& counter) {
    while (true) {
        ++counter;
        co_yield NextFrame{};
    }
}

Routine WhileThenUntil(bool& gate, int& stage) {
    co_yield WaitWhile{[&] { return !gate; }};
    stage = 1;
    // Lowers the gate again, so the next wait cannot pass until the test raises it a second time.
    gate = false;
    WaitUntil named{[&] { return gate; }};
    co_yield named;  // a wait held in a variable stays valid across the suspension
    stage = 2;
}

std::function<bool()> Raised(std::shared_ptr<bool> flag) {
    return [flag] { return *flag; };
}

// Predicates that own heap state: a named lambda, and a std::function made by a call.
Routine WaitOnSharedFlag(std::shared_ptr<bool> flag, int& stage) {
    auto raised = [flag] { return *flag; };
    co_yield WaitUntil{raised};
    stage = 1;
    co_yield WaitWhile{Raised(flag)};
    stage = 2;
}

Routine YieldsEndOfFrameFromUpdate(Journal& journal) {
    co_yield NextFrame{};  // now resumed in the routine phase, after Update
    co_yield WaitForEndOfFrame{};
    journal.push_back("end of frame");
}

Routine Throws() {
    // Waits first, so the exception is thrown while a frame is stepped and not inside
    // StartCoroutine.
    co_yield NextFrame{};
    throw std::runtime_error("boom");
}

}  // namespace

class Routines : public TestSupport::EngineTest {
protected:
    Host& host = Create("host").AddComponent<Host>(journal);
    Journal Take() { return TakeJournal(); }
};

TEST_F(Routines, RunAtOnceToTheFirstWaitThenOneStepPerFrameAfterUpdate) {
    Step();
    Take();
    host.StartCoroutine(Steps(journal));
    EXPECT_EQ(Take(), Journal{"step 1"});
    Step();
    EXPECT_EQ(Take(), (Journal{"Update", "step 2", "LateUpdate"}));
    Step();
    EXPECT_EQ(Take(), (Journal{"Update", "step 3", "LateUpdate"}));
    EXPECT_EQ(engine.GetRoutines().RunningCount(), 0);
}

TEST_F(Routines, ScaledWaitsFreezeAtTimeScaleZeroAndRealTimeWaitsRun) {
    host.StartCoroutine(Mark(journal, "scaled", WaitForSeconds{0.5f}));
    host.StartCoroutine(Mark(journal, "real", WaitForSecondsRealtime{0.5f}));
    engine.time().timeScale = 0;
    Step(29);
    Take();
    // The 30th frame completes the 0.5 s of real time. The exact match also shows that it was not
    // the 29th, as the entry is written once.
    Step();
    EXPECT_EQ(Take(), (Journal{"Update", "real", "LateUpdate"}));
    Step(100);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "scaled"), 0);
    engine.time().timeScale = 1;
    Step(29);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "scaled"), 0);
    // Again the 30th frame, counted from the moment the scale went back to 1: the 130 frozen
    // frames added nothing to the wait.
    Step();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "scaled"), 1);
}

TEST_F(Routines, WaitKindsResumeInTheirPhase) {
    struct Probe : EngineSystem {
        Journal* journal;
        explicit Probe(Journal* j) : journal(j) {}
        void FixedStep() override { journal->push_back("fixed"); }
        void Render() override { journal->push_back("render"); }
    };
    engine.AddSystem<Probe>(&journal);
    bool open = false;
    host.StartCoroutine(Mark(journal, "after fixed", WaitForFixedUpdate{}));
    host.StartCoroutine(Mark(journal, "end of frame", WaitForEndOfFrame{}));
    host.StartCoroutine(Mark(journal, "until", WaitUntil{[&] { return open; }}));
    // A frame of 0.02 s holds one fixed step; the 0.01 s frame further down holds none, so its
    // journal has no "fixed" entry.
    Step(1, 0.02f);
    EXPECT_EQ(Take(),
              (Journal{"fixed", "after fixed", "Update", "LateUpdate", "render", "end of frame"}));
    open = true;
    Step(1, 0.01f);
    EXPECT_EQ(Take(), (Journal{"Update", "until", "LateUpdate", "render"}));
}

TEST_F(Routines, WaitWhileAndWaitUntilHoldTheirPredicatesAcrossTheWait) {
    bool gate = false;
    int stage = 0;
    host.StartCoroutine(WhileThenUntil(gate, stage));
    Step(3);
    EXPECT_EQ(stage, 0);
    gate = true;
    Step();
    EXPECT_EQ(stage, 1);
    Step(3);
    EXPECT_EQ(stage, 1);
    gate = true;
    Step();
    EXPECT_EQ(stage, 2);
}

TEST_F(Routines, TemporaryPredicatesOwningStateLiveExactlyAsLongAsTheirWait) {
    auto flag = std::make_shared<bool>(false);
    int stage = 0;
    host.StartCoroutine(WaitOnSharedFlag(flag, stage));
    Step(2);
    *flag = true;
    Step();
    EXPECT_EQ(stage, 1);
    *flag = false;
    Step();
    EXPECT_EQ(stage, 2);
    // What remains is the test's own pointer: the two waits, the lambda named raised and the
    // routine's parameter have let go of theirs.
    EXPECT_EQ(flag.use_count(), 1) << "every copy of the predicate is gone";
}

TEST_F(Routines, EndOfFrameYieldedDuringAFrameResumesAtTheEndOfThatFrame) {
    struct Probe : EngineSystem {
        Journal* journal;
        explicit Probe(Journal* j) : journal(j) {}
        void Render() override { journal->push_back("render"); }
    };
    engine.AddSystem<Probe>(&journal);
    host.StartCoroutine(YieldsEndOfFrameFromUpdate(journal));
    Step();
    EXPECT_EQ(Take(), (Journal{"Update", "LateUpdate", "render", "end of frame"}));
}

TEST_F(Routines, NestedRoutineStartsAtOnceAndParentContinuesWhenItEnds) {
    host.StartCoroutine(Outer(journal));
    EXPECT_EQ(Take(), (Journal{"outer begins", "inner begins"}));
    Step();
    EXPECT_EQ(Take(), (Journal{"Update", "inner ends", "outer ends", "LateUpdate"}));
}

TEST_F(Routines, DeactivationStopsRoutinesButDisablingTheBehaviourDoesNot) {
    int counter = 0;
    host.StartCoroutine(Forever(counter));
    host.SetEnabled(false);
    Step(2);
    EXPECT_EQ(counter, 3);
    host.GetGameObject().SetActive(false);
    Step(2);
    host.GetGameObject().SetActive(true);
    Step(2);
    // The 3 is one step at the start and two in the frames with the behaviour disabled. Two frames
    // inactive and two active again add nothing, so a stopped routine does not come back.
    EXPECT_EQ(counter, 3);
    EXPECT_EQ(engine.GetRoutines().RunningCount(), 0);
}

TEST_F(Routines, StartOnInactiveObjectIsRefusedWithAnError) {
    host.GetGameObject().SetActive(false);
    RoutineId id = host.StartCoroutine(Steps(journal));
    EXPECT_FALSE(id.IsValid());
    // Creating the routine runs none of its body; otherwise "step 1" would be here even though the
    // start was refused.
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(log.Contains(LogType::Error, "is inactive"));
}

TEST_F(Routines, StopByIdAndByNameAndStaleIdsAreHarmless) {
    int a = 0, b = 0;
    RoutineId first = host.StartCoroutine(Forever(a));
    host.StartCoroutine(Forever(b).Named("second"));
    // The default name is taken from the function's signature, with the anonymous namespace
    // spelled the way GCC does.
    EXPECT_EQ(engine.GetRoutines().NameOf(first), "{anonymous}::Forever");
    host.StopCoroutine(first);
    host.StopCoroutine(first);
    host.StopCoroutine("second");
    Step(3);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    RoutineId reused = host.StartCoroutine(Forever(a));
    host.StopCoroutine(first);  // same slot, older generation
    EXPECT_TRUE(engine.GetRoutines().IsRunning(reused));
}

TEST_F(Routines, RoutineMayStopItselfAndDestroyItsObjectMidStep) {
    struct SelfStopper : Behaviour {
        int steps = 0;
        Routine Run() {
            ++steps;
            co_yield NextFrame{};
            ++steps;
            // The routine is running while it is stopped, so its frame has to last until the next
            // co_yield: the Destroy call that follows still reads from it.
            StopAllCoroutines();
            Destroy(GetGameObject());
            co_yield NextFrame{};
            ++steps;
        }
    };
    auto& stopper = Create("stopper").AddComponent<SelfStopper>();
    Ref<SelfStopper> ref(stopper);
    stopper.StartCoroutine(stopper.Run());
    Step(3);
    EXPECT_FALSE(ref);
    EXPECT_EQ(engine.GetRoutines().RunningCount(), 0);
}

TEST_F(Routines, ExceptionEndsTheRoutineWithALoggedErrorNamingIt) {
    host.StartCoroutine(Throws());
    Step();
    EXPECT_TRUE(log.Contains(LogType::Exception, "Throws: boom"));
    EXPECT_EQ(engine.GetRoutines().RunningCount(), 0);
}

// Every kind of wait and a nested routine.
Routine EveryWait(Journal& journal, bool& gate, int& done) {
    co_yield NextFrame{};
    co_yield WaitForSeconds{0.05f};
    co_yield WaitForSecondsRealtime{0.05f};
    co_yield WaitUntil{[&gate] { return gate; }};
    co_yield Inner(journal);
    ++done;
}

// The frames of routines, and their rarely used parts (predicate, nested routine), come
// from the block pool and go back to it: once a round of routines has run, the next
// round, started, stopped and finished the same way, allocates nothing.
TEST_F(Routines, FramesComeFromTheBlockPoolSoAWarmRoundAllocatesNothing) {
    bool gate = false;
    int done = 0;
    struct Blocks {
        std::size_t before, running, after;
    };
    auto round = [&] {
        Blocks blocks{BlockPool::BlocksInUse(), 0, 0};
        RoutineId stopped = host.StartCoroutine(Forever(done));
        for (int i = 0; i < 3; ++i)
            host.StartCoroutine(EveryWait(journal, gate, done));
        blocks.running = BlockPool::BlocksInUse();
        Step(2);
        host.StopCoroutine(stopped);
        // Enough frames for both 0.05 s waits, about 3 frames each, so the routines then stand at
        // the closed gate.
        Step(10);
        gate = true;
        // One frame sees the gate open and starts Inner, the next ends it and with it the parent;
        // the third is spare.
        Step(3);
        gate = false;
        blocks.after = BlockPool::BlocksInUse();
        // clear keeps the vector's capacity, so the entries of the second round need no new
        // storage in it.
        journal.clear();
        return blocks;
    };
    const Blocks first = round();
    EXPECT_GE(first.running, first.before + 4) << "frames from the pool";
    EXPECT_EQ(first.after, first.before) << "every block given back";
    // Forever adds one at its start and one in each of the two frames before it is stopped, and
    // the three EveryWait routines add one each as they finish.
    EXPECT_EQ(done, 3 + 3);
    EXPECT_EQ(engine.GetRoutines().RunningCount(), 0);

    const std::uint64_t allocations = Bench::AllocationCount();
    round();
    EXPECT_EQ(Bench::AllocationCount() - allocations, 0u);
}

TEST(RoutineName, IsTheQualifiedFunctionName) {
    struct Case {
        const char* signature;
        const char* name;
    };
    // The return type, "static" and the argument list go, but spaces and commas inside template
    // arguments do not end a name. For a lambda the brackets of the enclosing function go as well:
    // Foo::Start()::<lambda()> becomes Foo::Start::<lambda>.
    const Case cases[] = {
        {"Platform::Routine Brisa::PlayerStats::Save(int)", "Brisa::PlayerStats::Save"},
        {"static Platform::Routine Foo::Tick()", "Foo::Tick"},
        {"Routine Free(std::map<int, int>)", "Free"},
        {"Routine Bar<std::pair<int, int> >::Run()", "Bar<std::pair<int, int> >::Run"},
        {"Foo::Start()::<lambda()>", "Foo::Start::<lambda>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoutineNameFromSignature(c.signature), c.name);
}
