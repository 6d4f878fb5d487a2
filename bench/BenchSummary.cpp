/*
 * Runs a bench binary's benchmarks and keeps their timings so a closing summary can look them up
 * by name. RunWithSummary sets the order: choose the summary's stream, parse the flags, run
 * everything through a RecordingReporter, then hand over the results. ReportRuns turns each
 * successful run into nanoseconds and files it as a median or a repetition; Find reads it back.
 */
#include "BenchSummary.h"

#include <algorithm>
#include <string_view>

#include "platform/core/Log.h"

namespace Bench {
namespace {

double NanosecondsPer(benchmark::TimeUnit unit) {
    switch (unit) {
        case benchmark::kNanosecond:
            return 1;
        case benchmark::kMicrosecond:
            return 1e3;
        case benchmark::kMillisecond:
            return 1e6;
        case benchmark::kSecond:
            return 1e9;
    }
    return 1;
}

Figure FigureOf(const benchmark::BenchmarkReporter::Run& run) {
    Figure figure;
    // The adjusted time is per iteration in the run's own unit: 2.5 in microseconds is kept as
    // 2500.
    figure.nanoseconds = run.GetAdjustedRealTime() * NanosecondsPer(run.time_unit);
    for (const auto& [name, counter] : run.counters)
        figure.counters[name] = counter.value;
    return figure;
}

}  // namespace

double Figure::Counter(const std::string& name) const {
    auto found = counters.find(name);
    return found == counters.end() ? 0.0 : found->second;
}

void RecordingReporter::ReportRuns(const std::vector<Run>& runs) {
    _display->ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.error_occurred)
            continue;
        const std::string name = run.run_name.str();
        // Aggregates other than the median, such as mean and stddev, are shown but not kept.
        if (run.run_type == Run::RT_Iteration)
            _repetitions[name].push_back(FigureOf(run));
        else if (run.aggregate_name == "median")
            _medians[name] = FigureOf(run);
    }
}

std::optional<Figure> RecordingReporter::Find(const std::string& name) const {
    if (auto found = _medians.find(name); found != _medians.end())
        return found->second;
    auto found = _repetitions.find(name);
    if (found == _repetitions.end() || found->second.empty())
        return std::nullopt;
    std::vector<Figure> sorted = found->second;
    std::sort(sorted.begin(), sorted.end(),
              [](const Figure& a, const Figure& b) { return a.nanoseconds < b.nanoseconds; });
    // With an even count this is the slower of the two middle runs: four repetitions give index 2,
    // the third fastest.
    return sorted[sorted.size() / 2];
}

std::FILE* SummaryStream(int argc, char** argv) {
    constexpr std::string_view kFlag = "--benchmark_format=";
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        if (argument.starts_with(kFlag) && argument.substr(kFlag.size()) != "console")
            return stderr;
    }
    return stdout;
}

int RunWithSummary(int argc, char** argv,
                   const std::function<void(const RecordingReporter&, std::FILE*)>& summarise) {
    Platform::Debug::SetPrinting(false);
    // Must come before Initialize, which removes the flags it recognises from argv.
    std::FILE* summary = SummaryStream(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RecordingReporter reporter(benchmark::CreateDefaultDisplayReporter());
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Pushes out buffered results first, so a summary on stderr does not overtake them.
    std::fflush(stdout);
    summarise(reporter, summary);
    benchmark::Shutdown();
    return 0;
}

}  // namespace Bench
