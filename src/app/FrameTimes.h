#pragma once
// Frame durations measured by the app's loop, and their summary for --report-frame-times.

#include <string>
#include <vector>

namespace Brisa::App {

class FrameTimes {
public:
    void Add(double seconds) { _samples.push_back(seconds); }
    int count() const { return static_cast<int>(_samples.size()); }

    // The middle sample (the mean of the two middle ones for an even count); 0 when
    // there are none.
    double Median() const;
    // The nearest-rank percentile: the smallest sample that `percent` of the samples are
    // at or below; 0 when there are none.
    double Percentile(double percent) const;
    // "frame times over N frames: median X ms, p99 Y ms".
    std::string Summary() const;

private:
    std::vector<double> Sorted() const;
    std::vector<double> _samples;
};

}  // namespace Brisa::App
