// Per-frame cost of the tween pool against tweeny stepping the same float tweens, and the
// heap allocations of creating tweens once the pool is warm. A summary follows the runs.

#include <benchmark/benchmark.h>

// tweeny's headers use the fixed-width integer types without including their header.
#include <tweeny/tweeny.h>
#include <cstdint>

#include <algorithm>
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
#include "platform/core/Log.h"
#include "platform/tween/Tween.h"

namespace {

constexpr float kFrameStep = 1.0f / 60.0f;
constexpr int kWarmUpFrames = 4;
constexpr int kTweenCount = 64'000;
// Long enough that no tween ends while it is measured.
constexpr float kLongDuration = 1.0e6f;
// tweeny counts time in whole units: microseconds here.
constexpr std::uint32_t kTweenyDuration = 2'000'000'000u;
// One 60 Hz frame in those microseconds, rounded from 16,666.67, so both libraries advance by
// practically the same time. 2,000,000,000 / 16,667 leaves about 119,998 steps before a tweeny
// tween reaches its end.
constexpr std::int32_t kTweenyStep = 16'667;

// The values are passed as benchmark arguments, so they end up in the run names: TweenUpdateOurs/0
// is Linear and TweenUpdateOurs/1 is OutQuad. PrintSummary rebuilds those names from the same
// values.
enum EaseArgument : std::int64_t { kLinear = 0, kOutQuad = 1 };
const char* EaseLabel(std::int64_t argument) {
    return argument == kLinear ? "Linear" : "OutQuad";
}

// Remembers the allocation count at construction, and Made gives the difference since then without
// resetting it. Construct it after the setup and warm-up, or their allocations are charged to the
// measured loop.
class AllocationProbe {
public:
    AllocationProbe() : _start(Bench::AllocationCount()) {}
    std::uint64_t Made() const { return Bench::AllocationCount() - _start; }

private:
    std::uint64_t _start;
};

// kAvgIterations divides the allocations by the number of frames. For time_per_tween the rate flag
// gives tweens per second over all iterations and kInvert turns that into seconds per tween: a
// frame of 640 us over 64,000 tweens shows as 10 ns.
void ReportPerFrame(benchmark::State& state, const AllocationProbe& allocations) {
    state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(allocations.Made()),
                                                            benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations() * kTweenCount);
    state.counters["time_per_tween"] = benchmark::Counter(
        kTweenCount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Every target moved by the same amount: proof that no tween was skipped.
bool AllEqualAndMoved(const std::vector<float>& targets) {
    // Exact float comparison is right here, because all the tweens go through the same arithmetic
    // with the same steps. The check on the first value rejects a run where nothing moved, which
    // equality alone would accept. The vector must not be empty.
    return targets.front() > 0.0f && std::all_of(targets.begin(), targets.end(), [&](float value) {
               return value == targets.front();
           });
}

// ---- update ------------------------------------------------------------------------------

void TweenUpdateOurs(benchmark::State& state) {
    Platform::Engine engine;
    const Platform::Ease ease =
        state.range(0) == kLinear ? Platform::Ease::Linear : Platform::Ease::OutQuad;
    // Sized once and never grown: the getter and setter lambdas below hold references to the
    // elements, which a reallocation would leave dangling.
    std::vector<float> targets(kTweenCount, 0.0f);
    for (float& target : targets) {
        Platform::Tween::To([&target] { return target; }, [&target](float v) { target = v; }, 1.0f,
                            kLongDuration)
            .SetEase(ease);
    }
    // Untimed frames, so work done only in the first frames after creation stays out of both the
    // time and the allocation count.
    engine.StepFrames(kWarmUpFrames, kFrameStep);

    AllocationProbe allocations;
    for (auto _ : state)
        engine.Step(kFrameStep);
    ReportPerFrame(state, allocations);
    if (!AllEqualAndMoved(targets))
        state.SkipWithError("a tween missed an update");
}

void TweenUpdateTweeny(benchmark::State& state) {
    std::vector<tweeny::tween<float>> tweens;
    tweens.reserve(kTweenCount);
    for (int i = 0; i < kTweenCount; ++i) {
        auto tween = tweeny::from(0.0f).to(1.0f).during(kTweenyDuration);
        // Tweeny's easings are objects of different types, so a conditional expression could not
        // choose between them; each branch makes its own call.
        if (state.range(0) == kLinear)
            tween.via(tweeny::easing::linear);
        else
            tween.via(tweeny::easing::quadraticOut);
        tweens.push_back(std::move(tween));
    }
    std::vector<float> targets(kTweenCount, 0.0f);
    // Writes each value into a plain float, as the setters do in our benchmark. The integer type
    // of kTweenyStep matters: it selects the overload that counts in duration units, while a float
    // argument would be taken as a fraction of the whole tween.
    auto stepAll = [&] {
        for (std::size_t i = 0; i < tweens.size(); ++i)
            targets[i] = tweens[i].step(kTweenyStep);
    };
    for (int i = 0; i < kWarmUpFrames; ++i)
        stepAll();

    AllocationProbe allocations;
    for (auto _ : state) {
        stepAll();
        // Makes the compiler treat memory as read here, so it cannot drop or merge the stores into
        // targets between iterations.
        benchmark::ClobberMemory();
    }
    ReportPerFrame(state, allocations);
    if (!AllEqualAndMoved(targets))
        state.SkipWithError("a tween missed a step");
}

// ---- creation once warm ------------------------------------------------------------------

// Creates kTweenCount short tweens with an easing and a completion callback, then runs the
// frame that completes and reclaims them all.
void CreateAndComplete(Platform::Engine& engine, std::vector<float>& targets,
                       std::uint64_t& completions) {
    for (float& target : targets) {
        // Half a frame long, about 8.3 ms against a step of 16.7 ms, so the single Step below
        // carries each tween past its end.
        Platform::Tween::To([&target] { return target; }, [&target](float v) { target = v; }, 1.0f,
                            kFrameStep / 2)
            .SetEase(Platform::Ease::InOutSine)
            .OnComplete([&completions] { ++completions; });
    }
    engine.Step(kFrameStep);
}

void TweenCreateWarm(benchmark::State& state) {
    Platform::Engine engine;
    std::vector<float> targets(kTweenCount, 0.0f);
    std::uint64_t completions = 0;
    CreateAndComplete(engine, targets, completions);  // the first round fills the pool

    AllocationProbe allocations;
    for (auto _ : state)
        CreateAndComplete(engine, targets, completions);
    // Divided by tweens here rather than by iterations through a counter flag, so the counter
    // below is a plain number that the library leaves as it is.
    const double created = static_cast<double>(state.iterations()) * kTweenCount;
    state.counters["allocs_per_tween"] =
        benchmark::Counter(static_cast<double>(allocations.Made()) / created);
    state.SetItemsProcessed(state.iterations() * kTweenCount);
    // The extra 1 is the warm-up round, whose callbacks also counted: 10 iterations must give 11 *
    // 64,000 = 704,000 completions. An active count of zero shows that the finished tweens were
    // also released, not just called back.
    if (completions != static_cast<std::uint64_t>(state.iterations() + 1) * kTweenCount ||
        Platform::Tween::ActiveCount() != 0) {
        state.SkipWithError("a tween did not complete");
    }
}

// The function names and arguments registered here form the keys that PrintSummary looks up, so a
// rename has to be made in both places.
BENCHMARK(TweenUpdateOurs)->Arg(kLinear)->Arg(kOutQuad)->Unit(benchmark::kMicrosecond);
BENCHMARK(TweenUpdateTweeny)->Arg(kLinear)->Arg(kOutQuad)->Unit(benchmark::kMicrosecond);
BENCHMARK(TweenCreateWarm)->Unit(benchmark::kMillisecond);

// ---- summary -----------------------------------------------------------------------------

using Bench::Figure;
using Bench::RecordingReporter;

void PrintSummary(const RecordingReporter& results, std::FILE* out) {
    std::fprintf(out, "\nTween update, %d float tweens per frame, target ours <= tweeny\n",
                 kTweenCount);
    std::fprintf(out, "%-8s %14s %14s %10s %10s %10s %8s %12s\n", "ease", "ours us/fr",
                 "tweeny us/fr", "ours ns/t", "tweeny ns/t", "ours/twny", "", "ours allocs");
    for (std::int64_t ease : {kLinear, kOutQuad}) {
        std::string suffix = "/";  // built in two steps: g++ 12 warns falsely on "/" + string
        suffix += std::to_string(ease);
        const std::optional<Figure> ours = results.Find("TweenUpdateOurs" + suffix);
        const std::optional<Figure> tweeny = results.Find("TweenUpdateTweeny" + suffix);
        // A run left out by a command-line filter has no figure, and a ratio needs both sides, so
        // the row is dropped.
        if (!ours || !tweeny)
            continue;
        // Below 1 means our pool is faster: 500 us against 1,000 us gives 0.50 and "ok". The
        // per-tween columns divide the same frame times by kTweenCount.
        const double ratio = ours->nanoseconds / tweeny->nanoseconds;
        std::fprintf(out, "%-8s %14.1f %14.1f %10.2f %10.2f %10.2f %8s %12.3f\n", EaseLabel(ease),
                     ours->nanoseconds / 1e3, tweeny->nanoseconds / 1e3,
                     ours->nanoseconds / kTweenCount, tweeny->nanoseconds / kTweenCount, ratio,
                     ratio <= 1.0 ? "ok" : "MISSED", ours->Counter("allocs_per_frame"));
    }
    if (const std::optional<Figure> create = results.Find("TweenCreateWarm")) {
        // The target is tested on the exact value, not the printed one: a single allocation over
        // 10 iterations is 1 / 640,000 per tween, which prints as 0.0000 and still says MISSED.
        const double allocs = create->Counter("allocs_per_tween");
        std::fprintf(out,
                     "Creating and completing tweens once warm: %.4f allocs per tween (target 0: "
                     "%s), %.1f ns per tween\n",
                     allocs, allocs == 0.0 ? "ok" : "MISSED", create->nanoseconds / kTweenCount);
    }
}

}  // namespace

int main(int argc, char** argv) {
    return Bench::RunWithSummary(argc, argv, PrintSummary);
}
