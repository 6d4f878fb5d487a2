/*
 * Checks a formatter that shortens whole numbers for display, comparing tables of inputs with the
 * exact text expected. Values below 10000 keep all their digits, with a dot before the last three,
 * and larger ones get a suffix and at most one decimal. That decimal is cut, not rounded, and
 * dropped when zero: 19999 reads 19.9K and 10099 reads 10K.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "progression/KiloFormat.h"

using Brisa::Game::KiloFormatter;

namespace {

struct Case {
    std::int64_t num;
    const char* expected;
};

}  // namespace

// Every value here fits 32 bits, so both overloads must agree on it.
TEST(KiloFormat, ValuesOfTheIntRangeReadTheSameInBothOverloads) {
    // The rows sit on both sides of each change of format. The 32-bit minimum matters because its
    // positive counterpart does not fit the type.
    const Case cases[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1.000"},
        {1005, "1.005"},
        {1234, "1.234"},
        {9999, "9.999"},
        {10000, "10K"},
        {10099, "10K"},
        {12345, "12.3K"},
        {19999, "19.9K"},
        {999999, "999.9K"},
        {1000000, "1M"},
        {1500000, "1.5M"},
        {1999999, "1.9M"},
        {999999999, "999.9M"},
        {1000000000, "1B"},
        {2147483647, "2.1B"},
        {-1, "-1"},
        {-1234, "-1.234"},
        {-9999, "-9.999"},
        {-10000, "-10K"},
        {-12345, "-12.3K"},
        {-1999999, "-1.9M"},
        {-2147483647, "-2.1B"},
        {std::numeric_limits<std::int32_t>::min(), "-2.1B"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KiloFormatter::KiloFormat(static_cast<std::int32_t>(c.num)), c.expected)
            << "32-bit " << c.num;
        EXPECT_EQ(KiloFormatter::KiloFormat(c.num), c.expected) << "64-bit " << c.num;
    }
}

// T is the largest unit, so the number before it simply grows, as in 1234.5T.
TEST(KiloFormat, SixtyFourBitValuesGoOnToBillionsAndTrillions) {
    const Case cases[] = {
        {2147483648, "2.1B"},
        {5000000000, "5B"},
        {999999999999, "999.9B"},
        {1000000000000, "1T"},
        {1099999999999, "1T"},
        {1234567890123456, "1234.5T"},
        {-999999999999, "-999.9B"},
        {std::numeric_limits<std::int64_t>::max(), "9223372T"},
        {std::numeric_limits<std::int64_t>::min(), "-9223372T"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KiloFormatter::KiloFormat(c.num), c.expected) << c.num;
}
