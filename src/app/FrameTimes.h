#pragma once
// Frame durations measured by the app's loop, and their summary for --report-frame-times.
//
// Memory stays bounded however long the run: the first MaxSamples durations are kept as
// they are; after that each new one takes the place of a kept one with the probability that
// leaves every frame of the run equally likely to be kept (reservoir sampling, with a fixed
// seed so a run is repeatable). Up to MaxSamples frames the figures are exact; beyond, they
// are those of an even sample of the whole run. count() is every frame measured.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace Brisa::App {

class FrameTimes {
public:
    static constexpr std::size_t MaxSamples = 100'000;

    void Add(double seconds);
    std::int64_t count() const { return _count; }
    std::size_t keptSamples() const { return _samples.size(); }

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
    std::int64_t _count = 0;
    std::minstd_rand _random{20240307};
};

}  // namespace Brisa::App
