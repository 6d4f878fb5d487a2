#pragma once
// The short number format of every amount the game shows.
//
//   |num| < 10000   the whole number with its thousands grouped by a point: 1234 → "1.234",
//                   -9999 → "-9.999", 0 → "0"
//   otherwise       the number in thousands (K), millions (M), billions (B) or, for the
//                   64-bit overload only, trillions (T), cut down to one decimal that is
//                   left out when it is 0: 10000 → "10K", 12345 → "12.3K",
//                   1999999 → "1.9M", 2147483647 → "2.1B"; a negative number gets a
//                   leading "-". The 32-bit overload shows all of 10^9 and above in B.
//
// Values are truncated, never rounded, in exact integer arithmetic. The most negative
// value of either type is shown like its negation ("-2.1B", "-9223372T").

#include <cstdint>
#include <string>

namespace Brisa::Game {

class KiloFormatter {
public:
    static std::string KiloFormat(std::int32_t num);
    static std::string KiloFormat(std::int64_t num);
};

}  // namespace Brisa::Game
