/*
 * Pins the exact text produced for numbers and dates, and the conversion between dates and ticks.
 * Most tests walk a table of inputs and expected strings, so a changed rounding rule or exponent
 * threshold shows up as a differing string. Ticks are checked in both directions, including leap
 * years and the ends of the supported range.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/math/TextFormat.h"

using namespace Platform::TextFormat;

TEST(TextFormat, GeneralFloatKeepsSevenSignificantDigits) {
    struct Case {
        float value;
        const char* text;
    };
    // Plain notation holds from 0.0001 up to 9999999; outside that the exponent form takes over,
    // with at least two exponent digits. 99999999.0f is stored as 100000000, hence 1E+08. Of the
    // two ties, 12345665 is the telling one: rounding half to even would give 1.234566E+07.
    // Negative zero loses its sign.
    const Case cases[] = {
        {5, "5"},
        {2.5f, "2.5"},
        {-3, "-3"},
        {12.5f, "12.5"},
        {0.1f + 0.2f, "0.3"},
        {1.0f / 3, "0.3333333"},
        {2.0f / 3, "0.6666667"},
        {1234567.0f, "1234567"},
        {9999999.0f, "9999999"},
        {12345678.0f, "1.234568E+07"},
        {99999999.0f, "1E+08"},
        {100, "100"},
        {0.0001f, "0.0001"},
        {0.00012345f, "0.00012345"},
        {0.00001f, "1E-05"},
        {-0.000015f, "-1.5E-05"},
        {1e16f, "1E+16"},
        {1e15f, "1E+15"},
        {std::numeric_limits<float>::max(), "3.402823E+38"},
        {std::numeric_limits<float>::denorm_min(), "1.401298E-45"},
        {12345675.0f, "1.234568E+07"},  // exact tie rounds away from zero
        {12345665.0f, "1.234567E+07"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
        {std::nanf(""), "NaN"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(General(c.value), c.text);
    }
}

TEST(TextFormat, GeneralIntegersArePlainDigits) {
    EXPECT_EQ(General(0), "0");
    EXPECT_EQ(General(-42), "-42");
    EXPECT_EQ(General(123456789), "123456789");
    // This value needs more than 32 bits, and unlike a float of that size it must not switch to an
    // exponent.
    EXPECT_EQ(General(int64_t{-9'000'000'000'000}), "-9000000000000");
}

TEST(TextFormat, N0RoundsHalfAwayAndGroupsThousands) {
    struct Case {
        double value;
        const char* text;
    };
    // Rounding comes before grouping, so 999.5 gains a digit and a comma. 2.5 gives 3 where half
    // to even would give 2, and -0.4 rounds to zero without keeping a minus sign.
    const Case cases[] = {
        {1234, "1,234"},
        {-1234567, "-1,234,567"},
        {0, "0"},
        {999.5, "1,000"},
        {0.5, "1"},
        {2.5, "3"},
        {-2.5, "-3"},
        {-0.4, "0"},
        {123, "123"},
        {1000, "1,000"},
        {100000, "100,000"},
        {1234.49, "1,234"},
        {1e12, "1,000,000,000,000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(N0(c.value), c.text) << c.value;
    }
}

TEST(TextFormat, OneDecimalOptionalDropsATrailingZeroDecimal) {
    struct Case {
        double value;
        const char* text;
    };
    // The decimal is dropped after rounding, so 9.96 becomes 10.0 and then "10". The double
    // nearest 0.15 lies slightly below the tie, yet 0.2 is expected, so rounding the exact binary
    // value would fail. Thousands are not grouped here.
    const Case cases[] = {
        {12.34, "12.3"}, {10, "10"},          {0.05, "0.1"},  {9.96, "10"},    {9.94, "9.9"},
        {0, "0"},        {0.04, "0"},         {-0.04, "0"},   {-1.25, "-1.3"}, {0.15, "0.2"},
        {0.5, "0.5"},    {1234.56, "1234.6"}, {99.95, "100"}, {-7, "-7"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OneDecimalOptional(c.value), c.text) << c.value;
    }
}

TEST(TextFormat, TenthsRenderLikeOneDecimalOptional) {
    struct Case {
        int64_t tenths;
        const char* text;
    };
    // For -5 the whole part is 0, so the sign cannot come from the integer division. The int64
    // minimum has no positive counterpart, so plain negation would overflow.
    const Case cases[] = {
        {123, "12.3"}, {100, "10"},
        {-15, "-1.5"}, {0, "0"},
        {5, "0.5"},    {-5, "-0.5"},
        {-10, "-1"},   {std::numeric_limits<int64_t>::min(), "-922337203685477580.8"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TenthsToOneDecimalOptional(c.tenths), c.text) << c.tenths;
    }
    // A step of 7 shares no factor with 10, so the sweep meets each possible final digit on both
    // sides of zero.
    for (int64_t tenths = -250; tenths <= 250; tenths += 7) {
        EXPECT_EQ(TenthsToOneDecimalOptional(tenths), OneDecimalOptional(tenths / 10.0)) << tenths;
    }
}

TEST(TextFormat, TicksCountFromYearOneAndRoundTrip) {
    struct Case {
        DateTime date;
        int64_t ticks;
    };
    // 1970 begins 719162 days after the first day of year one, and 719162 * 864,000,000,000 ticks
    // gives the third row. MaxTicks is the last tick of the final second, so that second starts
    // TicksPerSecond - 1 earlier.
    const Case cases[] = {
        {{1, 1, 1, 0, 0, 0}, MinTicks},
        {{1, 1, 2, 0, 0, 0}, TicksPerDay},
        {{1970, 1, 1, 0, 0, 0}, 621'355'968'000'000'000},
        {{2000, 2, 29, 12, 0, 0}, 630'874'224'000'000'000},
        {{9999, 12, 31, 23, 59, 59}, MaxTicks - (TicksPerSecond - 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(InvariantGeneral(c.date));
        EXPECT_EQ(ToTicks(c.date), c.ticks);
        EXPECT_EQ(FromTicks(c.ticks), c.date);
    }

    // These dates sit beside calendar edges: 1900 has no 29 February although 2000 does, and the
    // end of year 400 closes a full 400-year Gregorian cycle.
    const DateTime roundTrips[] = {
        {2024, 2, 29, 23, 59, 59}, {2024, 3, 1, 0, 0, 0},      {1900, 2, 28, 6, 30, 0},
        {1900, 3, 1, 0, 0, 1},     {2000, 12, 31, 13, 14, 15}, {400, 12, 31, 0, 0, 0},
        {401, 1, 1, 0, 0, 0},      {2023, 12, 31, 8, 0, 0},
    };
    for (const DateTime& date : roundTrips) {
        SCOPED_TRACE(InvariantGeneral(date));
        EXPECT_EQ(FromTicks(ToTicks(date)), date);
    }
    EXPECT_EQ(ToTicks({2024, 3, 1, 0, 0, 0}) - ToTicks({2024, 2, 28, 0, 0, 0}), 2 * TicksPerDay);
    EXPECT_EQ(ToTicks({2023, 3, 1, 0, 0, 0}) - ToTicks({2023, 2, 28, 0, 0, 0}), TicksPerDay);
}

// A DateTime holds whole seconds, so a partial second is cut off, not rounded up. Ticks outside
// the range give the nearest end of it.
TEST(TextFormat, FromTicksDropsTheFractionAndClamps) {
    EXPECT_EQ(FromTicks(MaxTicks), (DateTime{9999, 12, 31, 23, 59, 59}));
    EXPECT_EQ(FromTicks(MaxTicks + 1), (DateTime{9999, 12, 31, 23, 59, 59}));
    EXPECT_EQ(FromTicks(-1), (DateTime{1, 1, 1, 0, 0, 0}));
    EXPECT_EQ(FromTicks(TicksPerSecond - 1), (DateTime{1, 1, 1, 0, 0, 0}));
}

TEST(TextFormat, InvariantGeneralIsMonthFirstWithZeroPadding) {
    EXPECT_EQ(InvariantGeneral({2024, 3, 7, 9, 5, 1}), "03/07/2024 09:05:01");
    EXPECT_EQ(InvariantGeneral({1, 1, 1, 0, 0, 0}), "01/01/0001 00:00:00");
    EXPECT_EQ(InvariantGeneral({9999, 12, 31, 23, 59, 59}), "12/31/9999 23:59:59");
}
