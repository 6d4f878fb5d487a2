#pragma once
// What the bench binaries share for their closing summaries: a reporter that shows every
// run as usual and keeps the figures, and where the summary is printed.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Bench {

struct Figure {
    double nanoseconds = 0;  // real time per iteration
    std::map<std::string, double> counters;

    double Counter(const std::string& name) const;  // 0 when the run has no such counter
};

// Passes every run on to the display reporter and keeps, per benchmark, the median
// aggregate when repetitions were asked for, else the middle repetition.
class RecordingReporter : public benchmark::BenchmarkReporter {
public:
    explicit RecordingReporter(benchmark::BenchmarkReporter* display) : _display(display) {}

    bool ReportContext(const Context& context) override { return _display->ReportContext(context); }
    void Finalize() override { _display->Finalize(); }
    void ReportRuns(const std::vector<Run>& runs) override;

    std::optional<Figure> Find(const std::string& name) const;

private:
    std::unique_ptr<benchmark::BenchmarkReporter> _display;
    std::map<std::string, Figure> _medians;
    std::map<std::string, std::vector<Figure>> _repetitions;
};

// stdout for the console format; stderr when stdout carries JSON or CSV.
std::FILE* SummaryStream(int argc, char** argv);

// The whole main of a bench binary with a closing summary: quiet engine log, the
// benchmark command line, every registered benchmark run through a RecordingReporter,
// then `summarise` with the figures and SummaryStream. Returns the process exit code.
int RunWithSummary(int argc, char** argv,
                   const std::function<void(const RecordingReporter&, std::FILE*)>& summarise);

}  // namespace Bench
