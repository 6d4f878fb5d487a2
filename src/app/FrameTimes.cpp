/*
 * Keeps a bounded sample of frame lengths and works out the median and percentiles from a sorted
 * copy, so the sample's own order stays as it was.
 */
#include "app/FrameTimes.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace Brisa::App {

void FrameTimes::Add(double seconds) {
    ++_count;
    if (_samples.size() < MaxSamples) {
        _samples.push_back(seconds);
        return;
    }
    // Once full, the new frame replaces a random sample with probability MaxSamples / _count,
    // which gives every frame so far an equal chance of being kept.
    std::uniform_int_distribution<std::int64_t> place(0, _count - 1);
    const std::int64_t at = place(_random);
    if (at < static_cast<std::int64_t>(MaxSamples))
        _samples[static_cast<std::size_t>(at)] = seconds;
}

std::vector<double> FrameTimes::Sorted() const {
    std::vector<double> sorted = _samples;
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

double FrameTimes::Median() const {
    if (_samples.empty())
        return 0;
    std::vector<double> sorted = Sorted();
    std::size_t middle = sorted.size() / 2;
    return sorted.size() % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

double FrameTimes::Percentile(double percent) const {
    if (_samples.empty())
        return 0;
    std::vector<double> sorted = Sorted();
    // Takes the nearest rank: 99 % of 50 samples is 49.5, so rank 50, index 49. The clamp keeps 0
    // % at the first sample.
    auto rank = static_cast<std::size_t>(std::ceil(percent / 100.0 * sorted.size()));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

std::string FrameTimes::Summary() const {
    return fmt::format("frame times over {} frames: median {:.2f} ms, p99 {:.2f} ms", count(),
                       Median() * 1000.0, Percentile(99) * 1000.0);
}

}  // namespace Brisa::App
