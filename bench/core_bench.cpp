// Per-frame cost of the engine core: updating behaviours and resuming routines, each set
// against the cheapest loop that does the same work by hand, plus the heap allocations a
// warm frame makes. A summary of the ratios is printed after the runs.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "AllocationCounter.h"
#include "BenchSummary.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/routines/Routine.h"

namespace {

constexpr float kFrameStep = 1.0f / 60.0f;
// Frames run before measuring starts, so that first-use allocations stay out of the counts. They
// still reach the counters, so every expected total below includes them.
constexpr int kWarmUpFrames = 4;
constexpr int kRoutineCount = 100'000;

// ---- heap allocations ----------------------------------------------------------------

// Counts global operator new calls from construction until Report.
class AllocationProbe {
public:
    AllocationProbe() : _start(Bench::AllocationCount()) {}

    // Call it straight after the timing loop: whatever the process allocates before this reading
    // is charged to the frames. kAvgIterations divides by the iterations, so 500 allocations over
    // 1,000 frames show as 0.5.
    void Report(benchmark::State& state) const {
        // Read before the counters map is touched, since adding an entry there allocates too.
        const auto made = static_cast<double>(Bench::AllocationCount() - _start);
        state.counters["allocs_per_frame"] =
            benchmark::Counter(made, benchmark::Counter::kAvgIterations);
    }

private:
    std::uint64_t _start;
};

// Time per item (printed in seconds with an SI prefix: "1.5n" is 1.5 ns) and items/s.
void ReportPerItem(benchmark::State& state, const char* counterName, std::int64_t itemsPerFrame) {
    state.SetItemsProcessed(state.iterations() * itemsPerFrame);
    // The rate flag multiplies the items by the iterations and divides by the time; kInvert turns
    // that into time per item. With 1,000 items and 2 us a frame the result is 2e-9 s, printed as
    // "2n".
    state.counters[counterName] = benchmark::Counter(
        static_cast<double>(itemsPerFrame),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// ---- behaviours ----------------------------------------------------------------------

class CounterBehaviour : public Platform::Behaviour {
public:
    // As little work as an update can do while leaving evidence that it ran, so the time measured
    // is nearly all the cost of reaching it.
    void Update() override { ++_updates; }
    std::uint64_t Updates() const { return _updates; }

private:
    std::uint64_t _updates = 0;
};

// Both callers construct their Engine first and use the returned pointers only while it is alive.
// The vector does not own the behaviours.
std::vector<CounterBehaviour*> BuildCounterScene(int count) {
    std::vector<CounterBehaviour*> behaviours;
    behaviours.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        Platform::GameObject& object = Platform::GameObject::Create("Counter");
        behaviours.push_back(&object.AddComponent<CounterBehaviour>());
    }
    return behaviours;
}

// Every behaviour saw exactly `expected` updates: proof that no call was dropped.
bool AllUpdated(const std::vector<CounterBehaviour*>& behaviours, std::uint64_t expected) {
    // The comparison is for equality, so a behaviour updated twice in a frame fails as well as one
    // that was skipped.
    return std::all_of(behaviours.begin(), behaviours.end(),
                       [expected](const CounterBehaviour* b) { return b->Updates() == expected; });
}

// The floor: one virtual Update per behaviour over a contiguous array of pointers.
[[gnu::noinline]] void UpdateAll(const std::vector<Platform::Behaviour*>& behaviours) {
    // Calls go through the base class, as the floor is meant to include virtual dispatch. Keeping
    // the function out of line leaves one real call per frame in the timing loop.
    for (Platform::Behaviour* behaviour : behaviours)
        behaviour->Update();
}

void FrameStepEngine(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Platform::Engine engine;
    const std::vector<CounterBehaviour*> behaviours = BuildCounterScene(count);
    // The warm-up runs before the probe is made, so neither building the scene nor the first
    // frames count as allocations of a warm frame.
    engine.StepFrames(kWarmUpFrames, kFrameStep);

    AllocationProbe allocations;
    for (auto _ : state)
        engine.Step(kFrameStep);
    allocations.Report(state);

    // Checked after the timing loop, so it costs the measurement nothing. After 1,000 timed frames
    // each behaviour must stand at 4 + 1,000 = 1,004.
    if (!AllUpdated(behaviours, kWarmUpFrames + state.iterations()))
        state.SkipWithError("a behaviour missed an update");
    ReportPerItem(state, "time_per_behaviour", count);
}

// The same objects as FrameStepEngine, built by the same scene calls, so the floor sees
// the same memory layout; only the frame loop differs.
void FrameStepFloor(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Platform::Engine engine;
    const std::vector<CounterBehaviour*> behaviours = BuildCounterScene(count);
    // The warm-up goes through the engine here too, so the behaviours start the timed loop with
    // the same four updates as in FrameStepEngine and the same total can be expected.
    engine.StepFrames(kWarmUpFrames, kFrameStep);
    // Converted to base pointers before the probe starts, so that this vector's own allocation is
    // not counted.
    const std::vector<Platform::Behaviour*> pointers(behaviours.begin(), behaviours.end());

    AllocationProbe allocations;
    for (auto _ : state) {
        UpdateAll(pointers);
        // Makes the compiler treat memory as read after each frame; otherwise it could keep
        // increments back or combine them across frames.
        benchmark::ClobberMemory();
    }
    allocations.Report(state);

    if (!AllUpdated(behaviours, kWarmUpFrames + state.iterations()))
        state.SkipWithError("a behaviour missed an update");
    ReportPerItem(state, "time_per_behaviour", count);
}

// What every frame costs with nothing in the scene (time, fixed steps, empty phases).
void FrameStepEmpty(benchmark::State& state) {
    Platform::Engine engine;
    // Warmed up like the other frame benchmarks, so its allocation count is comparable with
    // theirs.
    engine.StepFrames(kWarmUpFrames, kFrameStep);
    AllocationProbe allocations;
    for (auto _ : state)
        engine.Step(kFrameStep);
    allocations.Report(state);
}

// ---- routines ------------------------------------------------------------------------

Platform::Routine CountFrames(std::uint64_t& counter) {
    // Never finishes by itself: each resume adds one and suspends again at the yield. The
    // coroutine keeps a reference to the counter, not a copy, so the counter must stay at its
    // address for as long as the routine is resumed.
    while (true) {
        ++counter;
        co_yield Platform::NextFrame{};
    }
}

bool AllEqual(const std::vector<std::uint64_t>& counters, std::uint64_t expected) {
    return std::all_of(counters.begin(), counters.end(),
                       [expected](std::uint64_t counter) { return counter == expected; });
}

// Routines not owned by any behaviour, so the frame holds nothing else to update.
void RoutineResumeEngine(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    Platform::Engine engine;
    // Given its full size before any routine starts. Each routine refers to its own element, and
    // growing the vector later would leave those references dangling.
    std::vector<std::uint64_t> counters(count, 0);
    for (std::uint64_t& counter : counters)
        engine.GetRoutines().Start(CountFrames(counter), nullptr);
    engine.StepFrames(kWarmUpFrames, kFrameStep);

    AllocationProbe allocations;
    for (auto _ : state)
        engine.Step(kFrameStep);
    allocations.Report(state);

    // One step ran at Start, then one per frame.
    if (!AllEqual(counters, 1 + kWarmUpFrames + state.iterations()))
        state.SkipWithError("a routine missed a frame");
    ReportPerItem(state, "time_per_resume", state.range(0));
}

// Resumes each coroutine once and ignores what it yielded, so no wait is checked. That check is
// part of what the engine version has to pay for.
[[gnu::noinline]] void ResumeAll(std::vector<Platform::Routine>& routines) {
    for (Platform::Routine& routine : routines)
        routine.MoveNext();
}

// The same coroutines resumed straight from an array, without the scheduler: what the
// coroutine frames alone cost.
void RoutineResumeBare(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<std::uint64_t> counters(count, 0);
    std::vector<Platform::Routine> routines;
    // Room for all routines up front, so adding one does not move those already stored.
    routines.reserve(count);
    for (std::uint64_t& counter : counters)
        routines.push_back(CountFrames(counter));
    // Runs five rounds, not four: the first stands in for the step that Start makes in the engine
    // version, the rest are the warm-up frames. Both versions can then expect 1 + 4 + iterations.
    for (int i = 0; i <= kWarmUpFrames; ++i)
        ResumeAll(routines);

    AllocationProbe allocations;
    for (auto _ : state)
        ResumeAll(routines);
    allocations.Report(state);

    if (!AllEqual(counters, 1 + kWarmUpFrames + state.iterations()))
        state.SkipWithError("a routine missed a frame");
    ReportPerItem(state, "time_per_resume", state.range(0));
}

// The same routine written by hand: run to the first wait, then once per later frame.
enum class TickerState : std::uint8_t { Starting, WaitingFrame, Finished };

// The defaults describe a ticker that has not run yet, so a vector of default-made elements is
// ready for use.
struct SwitchTicker {
    TickerState state = TickerState::Starting;
    // The first frame number at which the ticker may count again.
    int readyFrame = 0;
    std::uint64_t counter = 0;
};

// At frame 0 a new ticker counts to 1 and becomes ready at frame 1; at frame 1 it counts to 2 and
// becomes ready at frame 2. A second call with frame 1 changes nothing.
void Advance(SwitchTicker& ticker, int frame) {
    switch (ticker.state) {
        case TickerState::Starting:
            ++ticker.counter;
            ticker.state = TickerState::WaitingFrame;
            ticker.readyFrame = frame + 1;
            break;
        case TickerState::WaitingFrame:
            // The wait test that a scheduler would make. It passes on every frame here, but
            // leaving it out would make the loop cheaper than the work it stands for.
            if (frame < ticker.readyFrame)
                break;
            ++ticker.counter;
            ticker.readyFrame = frame + 1;
            break;
        case TickerState::Finished:
            break;
    }
}

[[gnu::noinline]] void AdvanceAll(std::vector<SwitchTicker>& tickers, int frame) {
    for (SwitchTicker& ticker : tickers)
        Advance(ticker, frame);
}

// The same again with the state held as the function that runs the next step.
struct FunctionTicker {
    // Has no default, so a ticker must be created with its first step; AdvanceAll calls the
    // pointer without a null check.
    void (*step)(FunctionTicker&, int frame);
    int readyFrame = 0;
    std::uint64_t counter = 0;
};

// The steady state: it leaves the pointer alone, so every later frame comes back here.
void TickWaiting(FunctionTicker& ticker, int frame) {
    if (frame < ticker.readyFrame)
        return;
    ++ticker.counter;
    ticker.readyFrame = frame + 1;
}

// Runs once per ticker. It needs no wait test, because the first step is due at once.
void TickStarting(FunctionTicker& ticker, int frame) {
    ++ticker.counter;
    ticker.readyFrame = frame + 1;
    // Replacing the pointer is the state change; from the next frame on there is no state left to
    // switch on.
    ticker.step = TickWaiting;
}

// The overload for function tickers; RoutineResumeHandWritten picks between the two by the element
// type of its vector.
[[gnu::noinline]] void AdvanceAll(std::vector<FunctionTicker>& tickers, int frame) {
    for (FunctionTicker& ticker : tickers)
        ticker.step(ticker, frame);
}

template <typename Ticker>
void RoutineResumeHandWritten(benchmark::State& state, std::vector<Ticker> tickers) {
    // Frame 0 is the starting step and frames 1 to 4 are the warm-up, so the timed loop begins at
    // frame 5.
    int frame = 0;
    AdvanceAll(tickers, frame);
    for (int i = 0; i < kWarmUpFrames; ++i)
        AdvanceAll(tickers, ++frame);

    AllocationProbe allocations;
    for (auto _ : state) {
        // The frame number has to rise on every call. With a repeated number the tickers would
        // still be waiting and the total checked below would fall short.
        AdvanceAll(tickers, ++frame);
        benchmark::ClobberMemory();
    }
    allocations.Report(state);

    // The same total as for the coroutine versions, so all four benchmarks are held to the same
    // number of steps per routine.
    const std::uint64_t expected = 1 + kWarmUpFrames + state.iterations();
    if (!std::all_of(tickers.begin(), tickers.end(),
                     [expected](const Ticker& ticker) { return ticker.counter == expected; })) {
        state.SkipWithError("a ticker missed a frame");
    }
    ReportPerItem(state, "time_per_resume", state.range(0));
}

void RoutineResumeSwitch(benchmark::State& state) {
    // The parentheses matter: the argument is the number of tickers to create, each with its
    // default state.
    RoutineResumeHandWritten(state, std::vector<SwitchTicker>(state.range(0)));
}

void RoutineResumeFunctionPointer(benchmark::State& state) {
    // One prototype, with TickStarting as its step and the other fields at their defaults, is
    // copied into every element.
    RoutineResumeHandWritten(
        state, std::vector<FunctionTicker>(state.range(0), FunctionTicker{TickStarting}));
}

// Engine and floor must be registered with the same arguments: the summary pairs them by count and
// leaves out a row when either is missing.
BENCHMARK(FrameStepEngine)->Arg(100)->Arg(1'000)->Arg(10'000);
BENCHMARK(FrameStepFloor)->Arg(100)->Arg(1'000)->Arg(10'000);
BENCHMARK(FrameStepEmpty);
// 100,000 routines is the workload; 1,000 fit in the caches and show the cost of the
// instructions alone.
constexpr std::int64_t kRoutineCounts[] = {kRoutineCount, 1'000};
// All four routine benchmarks take both counts, so each summary table can set the engine against
// every baseline at the same size.
BENCHMARK(RoutineResumeEngine)->Arg(kRoutineCounts[0])->Arg(kRoutineCounts[1]);
BENCHMARK(RoutineResumeBare)->Arg(kRoutineCounts[0])->Arg(kRoutineCounts[1]);
BENCHMARK(RoutineResumeSwitch)->Arg(kRoutineCounts[0])->Arg(kRoutineCounts[1]);
BENCHMARK(RoutineResumeFunctionPointer)->Arg(kRoutineCounts[0])->Arg(kRoutineCounts[1]);

// ---- summary -------------------------------------------------------------------------

using Bench::Figure;
using Bench::RecordingReporter;

// The target itself still passes: 2.0 against 2.0 is "ok". A ratio that is not a number compares
// false and reads "MISSED".
const char* Verdict(double ratio, double target) {
    return ratio <= target ? "ok" : "MISSED";
}

// Builds the name under which the library reports a benchmark with one argument: "FrameStepEngine"
// and 1,000 give "FrameStepEngine/1000". Find matches the whole name, so the two have to agree
// exactly.
std::string WithArgument(std::string name, int argument) {
    name += '/';
    name += std::to_string(argument);
    return name;
}

void PrintFrameStepSummary(const RecordingReporter& results, std::FILE* out) {
    std::fprintf(out,
                 "\nFrame step (one trivial Update per behaviour), target engine/floor <= 2\n");
    std::fprintf(out, "%8s %14s %14s %12s %12s %8s %14s\n", "N", "engine ns/fr", "floor ns/fr",
                 "engine ns/b", "engine/floor", "", "engine allocs");
    // These counts repeat the registered ones; a count registered above but not listed here is
    // measured without appearing in the table.
    for (int count : {100, 1'000, 10'000}) {
        const std::optional<Figure> engine = results.Find(WithArgument("FrameStepEngine", count));
        const std::optional<Figure> floor = results.Find(WithArgument("FrameStepFloor", count));
        // Happens when a command-line filter left one of the pair out or when a run reported an
        // error.
        if (!engine || !floor)
            continue;
        // Both times are for whole frames with the same number of behaviours, so the count cancels
        // out: 3,000 ns against 2,000 ns gives 1.50, within the target of 2.
        const double ratio = engine->nanoseconds / floor->nanoseconds;
        std::fprintf(out, "%8d %14.1f %14.1f %12.2f %12.2f %8s %14.3f\n", count,
                     engine->nanoseconds, floor->nanoseconds, engine->nanoseconds / count, ratio,
                     Verdict(ratio, 2.0), engine->Counter("allocs_per_frame"));
    }
    // Looked up on its own, so it is printed even if the table above has no rows.
    if (const std::optional<Figure> empty = results.Find("FrameStepEmpty"))
        std::fprintf(out, "empty engine frame: %.1f ns, %.3f allocs\n", empty->nanoseconds,
                     empty->Counter("allocs_per_frame"));
}

void PrintRoutineSummary(const RecordingReporter& results, int count, std::FILE* out) {
    const std::optional<Figure> engine = results.Find(WithArgument("RoutineResumeEngine", count));
    // The engine's time is the numerator of every ratio below, so without it the whole section is
    // dropped, heading included.
    if (!engine)
        return;
    std::fprintf(out, "\nRoutine resumption (%d routines waiting one frame), target <= 3\n", count);
    std::fprintf(out, "%-26s %12s %12s %8s %14s\n", "", "ns/resume", "engine/this", "",
                 "allocs/frame");
    std::fprintf(out, "%-26s %12.2f %12s %8s %14.3f\n", "engine routines",
                 engine->nanoseconds / count, "", "", engine->Counter("allocs_per_frame"));
    // The target is judged against the hand-written loops; the bare coroutines only show
    // how much of the time the scheduler adds.
    struct Baseline {
        const char* label;
        const char* name;
        // When false the ratio is still printed, but the verdict column stays blank.
        bool judged;
    };
    const Baseline baselines[] = {
        {"switch loop", "RoutineResumeSwitch", true},
        {"function-pointer loop", "RoutineResumeFunctionPointer", true},
        {"bare coroutines (no sched)", "RoutineResumeBare", false},
    };
    for (const Baseline& row : baselines) {
        const std::optional<Figure> baseline = results.Find(WithArgument(row.name, count));
        // A missing baseline costs only its own row.
        if (!baseline)
            continue;
        // With 100,000 routines, 500,000 ns for the engine and 200,000 ns for the switch loop give
        // 2.50, which is "ok", and the loop's own row shows 2.00 ns per resume.
        const double ratio = engine->nanoseconds / baseline->nanoseconds;
        std::fprintf(out, "%-26s %12.2f %12.2f %8s %14.3f\n", row.label,
                     baseline->nanoseconds / count, ratio, row.judged ? Verdict(ratio, 3.0) : "",
                     baseline->Counter("allocs_per_frame"));
    }
}

}  // namespace

int main(int argc, char** argv) {
    return Bench::RunWithSummary(argc, argv, [](const RecordingReporter& results, std::FILE* out) {
        PrintFrameStepSummary(results, out);
        // One table per count, in the order of the array: the full workload first, then the size
        // that fits in the caches.
        for (std::int64_t count : kRoutineCounts)
            PrintRoutineSummary(results, static_cast<int>(count), out);
    });
}
