#include "progression/KiloFormat.h"

#include <fmt/format.h>

namespace Brisa::Game {
namespace {

struct Unit {
    std::uint64_t divisor;
    char suffix;
};

constexpr Unit kUnits[] = {
    {1'000, 'K'}, {1'000'000, 'M'}, {1'000'000'000, 'B'}, {1'000'000'000'000, 'T'}};
constexpr int kUnitsOf32Bit = 3;
constexpr int kUnitsOf64Bit = 4;
constexpr std::uint64_t kShortenedFrom = 10'000;

// "1.234": thousands grouped by a point; only for magnitudes below kShortenedFrom.
std::string Grouped(std::uint64_t magnitude) {
    if (magnitude < 1'000)
        return fmt::format("{}", magnitude);
    return fmt::format("{}.{:03}", magnitude / 1'000, magnitude % 1'000);
}

// "12.3K": the first unit a thousand times the magnitude's divisor exceeds, or the
// last of the `unitCount` allowed; one decimal, truncated, left out when 0.
std::string Shortened(std::uint64_t magnitude, int unitCount) {
    int unit = 0;
    while (unit < unitCount - 1 && magnitude >= kUnits[unit].divisor * 1'000)
        ++unit;
    const std::uint64_t tenths = magnitude / (kUnits[unit].divisor / 10);
    if (tenths % 10 == 0)
        return fmt::format("{}{}", tenths / 10, kUnits[unit].suffix);
    return fmt::format("{}.{}{}", tenths / 10, tenths % 10, kUnits[unit].suffix);
}

std::string Format(std::int64_t num, int unitCount) {
    const bool negative = num < 0;
    // Negating in unsigned arithmetic keeps the most negative value exact.
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(num) : static_cast<std::uint64_t>(num);
    const std::string digits =
        magnitude < kShortenedFrom ? Grouped(magnitude) : Shortened(magnitude, unitCount);
    return negative ? "-" + digits : digits;
}

}  // namespace

std::string KiloFormatter::KiloFormat(std::int32_t num) {
    return Format(num, kUnitsOf32Bit);
}

std::string KiloFormatter::KiloFormat(std::int64_t num) {
    return Format(num, kUnitsOf64Bit);
}

}  // namespace Brisa::Game
