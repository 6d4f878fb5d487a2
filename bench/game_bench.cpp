// The shipped game played headless by the autoplay driver, as `brisa --headless --autoplay`
// plays it: the game scene booted from assets/ on a fresh data directory, a fixed 1/60 s
// step, every input going through the UI event system.
//
//   RunnerLevelFrame/N  the N-th runner level of the run from the moment the car drives
//                       (after a second of warm-up) until the level is decided: time per
//                       frame, times real time, heap allocations per frame (counted at
//                       malloc), with the driver's share (its end-of-frame decision) apart
//                       from the game's. Level 1 includes the first use of every pool;
//                       level 3 shows the game warm;
//   TwentyLevels        the frame loop of a whole 20-level autoplay run, boot excluded.
//
// Times are the thread's CPU time, so that other processes on a shared machine do not
// count: over the whole stretch measured, and around the driver's decision in each frame
// (less what reading that clock costs, measured once at start). A summary of the figures
// follows the runs.

#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "AllocationCounter.h"
#include "BenchDir.h"
#include "BenchSummary.h"
#include "RunnerPlayback.h"
#include "app/Autoplay.h"
#include "app/GameBoot.h"
#include "flow/GameController.h"
#include "flow/input/InputController.h"
#include "framework/routines/CoroutineController.h"
#include "platform/core/Engine.h"
#include "stats/PlayerData.h"
#include "stats/PlayerStats.h"
#include "stats/TempStats.h"

namespace {

constexpr float kFrameStep = 1.0f / 60.0f;
constexpr int kWarmUpFrames = 60;
constexpr int kLevelFrameLimit = 120 * 60;
constexpr int kRunLevels = 20;
// As the app bounds an autoplay run: a level takes well under a minute of game time.
constexpr int kRunFrameLimit = kRunLevels * 3600;

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// What one reading of the clock adds to the time it measures.
double ClockReadingSeconds() {
    constexpr int kReadings = 10'000;
    const double start = ThreadCpuSeconds();
    double sink = 0;
    for (int i = 0; i < kReadings; ++i)
        sink += ThreadCpuSeconds();
    benchmark::DoNotOptimize(sink);
    return (ThreadCpuSeconds() - start) / (kReadings + 1);
}

// The game's static state, which outlives an engine: a second game in the same process
// starts from it cleared, as a fresh launch would.
void ResetGameStatics() {
    MorStats::PlayerStats::ResetForTesting();
    MorStats::TempStats::ResetForTesting();
    Brisa::Game::PlayerData::ResetForTesting();
    TillerCoroutine::CoroutineController::Reset();
    Brisa::Game::GameController::ResetForTesting();
    Brisa::Game::LevelBehaviour::ResetForTesting();
    Brisa::Game::InputController::ResetForTesting();
}

// The driver with its own share of every frame measured: time and allocations of its
// end-of-frame decision.
class MeasuredAutoplay : public Brisa::App::AutoplayDriver {
public:
    using AutoplayDriver::AutoplayDriver;

    void EndOfFrame() override {
        const std::uint64_t allocations = Bench::AllocationCount();
        const double start = ThreadCpuSeconds();
        AutoplayDriver::EndOfFrame();
        seconds += ThreadCpuSeconds() - start;
        this->allocations += Bench::AllocationCount() - allocations;
    }

    double seconds = 0;
    std::uint64_t allocations = 0;
};

// What a stretch of frames cost, the driver's share inside it.
struct Tally {
    int frames = 0;
    double cpuSeconds = 0;  // over the whole stretch: Begin to End
    std::uint64_t allocations = 0;
    double driverSeconds = 0;
    std::uint64_t driverAllocations = 0;

    void Begin() { cpuSeconds = -ThreadCpuSeconds(); }
    void End() { cpuSeconds += ThreadCpuSeconds(); }
};

class Game {
public:
    explicit Game(int levels) {
        ResetGameStatics();
        _booted = Brisa::App::BootGame(_engine, _dir.Path()) != nullptr;
        Brisa::App::AutoplaySettings settings;
        settings.levels = levels;
        _driver = &_engine.AddSystem<MeasuredAutoplay>(settings);
    }
    ~Game() {
        _engine.Shutdown();
        ResetGameStatics();
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    bool Booted() const { return _booted; }
    Platform::Engine& Engine() { return _engine; }

    void Step() { _engine.Step(kFrameStep); }

    // One frame, measured whole, added to `tally`.
    void Step(Tally& tally) {
        const double driverSeconds = _driver->seconds;
        const std::uint64_t driverAllocations = _driver->allocations;
        const std::uint64_t allocations = Bench::AllocationCount();
        _engine.Step(kFrameStep);
        tally.allocations += Bench::AllocationCount() - allocations;
        tally.driverSeconds += _driver->seconds - driverSeconds;
        tally.driverAllocations += _driver->allocations - driverAllocations;
        ++tally.frames;
    }

    // Steps until the `ordinal`-th runner level of the run drives; false when it did not
    // within the frame limit.
    bool StepUntilDriving(int ordinal) {
        return Bench::StepUntilRunnerLevelDrives(ordinal, ordinal * kLevelFrameLimit,
                                                 [this] { Step(); });
    }

private:
    Bench::BenchDir _dir{"brisa-game-bench"};
    Platform::Engine _engine;
    MeasuredAutoplay* _driver = nullptr;
    bool _booted = false;
};

void ReportTally(benchmark::State& state, const Tally& tally) {
    static const double clockReading = ClockReadingSeconds();
    const double frames = tally.frames > 0 ? tally.frames : 1;
    // Two readings a frame around the driver; only the frame loop counts.
    const double perFrame = std::max(0.0, tally.cpuSeconds / frames - 2 * clockReading);
    const double driverPerFrame = std::max(0.0, tally.driverSeconds / frames - clockReading);
    state.counters["frames"] = tally.frames;
    state.counters["us_per_frame"] = perFrame * 1e6;
    state.counters["x_real_time"] = perFrame > 0 ? kFrameStep / perFrame : 0;
    state.counters["allocs_per_frame"] = static_cast<double>(tally.allocations) / frames;
    state.counters["driver_us_per_frame"] = driverPerFrame * 1e6;
    state.counters["driver_allocs_per_frame"] =
        static_cast<double>(tally.driverAllocations) / frames;
    state.counters["game_us_per_frame"] = (perFrame - driverPerFrame) * 1e6;
    state.counters["game_allocs_per_frame"] =
        static_cast<double>(tally.allocations - tally.driverAllocations) / frames;
    state.SetIterationTime(tally.cpuSeconds);
}

void RunnerLevelFrame(benchmark::State& state) {
    const int ordinal = static_cast<int>(state.range(0));
    for (auto _ : state) {
        Game game(0);
        if (!game.Booted()) {
            state.SkipWithError("the game scene did not load");
            return;
        }
        const bool driving = game.StepUntilDriving(ordinal);
        for (int i = 0; i < kWarmUpFrames; ++i)
            game.Step();
        if (!driving || !Bench::DrivingRunnerLevel()) {
            state.SkipWithError("the runner level did not drive");
            return;
        }
        Tally tally;
        tally.Begin();
        while (tally.frames < kLevelFrameLimit && Bench::DrivingRunnerLevel())
            game.Step(tally);
        tally.End();
        ReportTally(state, tally);
    }
}
BENCHMARK(RunnerLevelFrame)
    ->Arg(1)
    ->Arg(3)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void TwentyLevels(benchmark::State& state) {
    for (auto _ : state) {
        Game game(kRunLevels);
        if (!game.Booted()) {
            state.SkipWithError("the game scene did not load");
            return;
        }
        Tally tally;
        tally.Begin();
        while (tally.frames < kRunFrameLimit && !game.Engine().QuitRequested())
            game.Step(tally);
        tally.End();
        if (!game.Engine().QuitRequested())
            state.SkipWithError("the autoplay did not finish 20 levels");
        ReportTally(state, tally);
    }
}
BENCHMARK(TwentyLevels)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// ---- summary -------------------------------------------------------------------------

using Bench::Figure;
using Bench::RecordingReporter;

void PrintRow(const char* label, const Figure& figure, std::FILE* out) {
    const double usPerFrame = figure.Counter("us_per_frame");
    const double driverUs = figure.Counter("driver_us_per_frame");
    const double gameUs = figure.Counter("game_us_per_frame");
    auto times = [](double us) { return us > 0 ? kFrameStep * 1e6 / us : 0.0; };
    std::fprintf(out, "%-22s %8.0f %10.2f %10.0f %10.2f %10.0f %10.2f %10.0f\n", label,
                 figure.Counter("frames"), usPerFrame, times(usPerFrame), gameUs, times(gameUs),
                 driverUs, times(driverUs));
    std::fprintf(out, "%-22s %8s %10s allocs/frame: all %.3f, game %.3f, driver %.3f\n", "", "", "",
                 figure.Counter("allocs_per_frame"), figure.Counter("game_allocs_per_frame"),
                 figure.Counter("driver_allocs_per_frame"));
}

void PrintSummary(const RecordingReporter& results, std::FILE* out) {
    std::fprintf(out, "\nHeadless autoplay (1/60 s steps), target >= 1000x real time, 0 allocs\n");
    std::fprintf(out, "%-22s %8s %10s %10s %10s %10s %10s %10s\n", "", "frames", "us/frame",
                 "x real", "game us", "game x", "driver us", "driver x");
    for (const char* ordinal : {"1", "3"}) {
        const std::string name =
            std::string("RunnerLevelFrame/") + ordinal + "/iterations:1/manual_time";
        if (const std::optional<Figure> level = results.Find(name))
            PrintRow((std::string("runner level ") + ordinal + " frames").c_str(), *level, out);
    }
    const std::optional<Figure> run = results.Find("TwentyLevels/iterations:1/manual_time");
    if (run)
        PrintRow("20 levels", *run, out);
}

}  // namespace

int main(int argc, char** argv) {
    return Bench::RunWithSummary(argc, argv, PrintSummary);
}
