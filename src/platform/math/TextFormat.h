#pragma once
// The number and date texts the game shows. Output never depends on the C locale: the
// decimal point is always '.', the thousands separator ',' and dates read month first.

#include <cstdint>
#include <string>

namespace Platform::TextFormat {

// Up to 7 significant digits (rounded half away from zero), no trailing zeros. Plain notation
// while the decimal exponent is between -5 and 7 exclusive (0.0001 .. 9999999); outside that,
// "d.ddddddE+XX" with at least two exponent digits: 12345678 -> "1.234568E+07",
// 0.00001 -> "1E-05". Zero of either sign is "0"; also "NaN", "Infinity", "-Infinity".
std::string General(float value);
// Plain digits with a leading '-' when negative.
std::string General(int value);
std::string General(int64_t value);

// Doubles are read to 15 significant digits before rounding (so 0.15 counts as a tie and
// rounds up), then rounded half away from zero. A value that rounds to zero prints without
// a sign.

// Rounded to a whole number and grouped by thousands: -1234567.4 -> "-1,234,567".
std::string N0(double value);
// At least one integer digit and at most one decimal, without a trailing ".0":
// 12.34 -> "12.3", 10 -> "10", 0.05 -> "0.1".
std::string OneDecimalOptional(double value);
// The same text for an exact count of tenths: 123 -> "12.3", -15 -> "-1.5".
std::string TenthsToOneDecimalOptional(int64_t tenths);

// A calendar date and time of day in the proleptic Gregorian calendar, years 1..9999.
struct DateTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool operator==(const DateTime&) const = default;
};

inline constexpr int64_t TicksPerSecond = 10'000'000;
inline constexpr int64_t TicksPerDay = TicksPerSecond * 86'400;
// 0001-01-01 00:00:00 and 9999-12-31 23:59:59.9999999.
inline constexpr int64_t MinTicks = 0;
inline constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;

// 100-nanosecond ticks since 0001-01-01 00:00:00. The fields must form a valid date.
int64_t ToTicks(const DateTime& dateTime);
// The whole second containing `ticks` (the fraction is dropped); ticks outside
// [MinTicks, MaxTicks] are clamped into it.
DateTime FromTicks(int64_t ticks);
// "MM/dd/yyyy HH:mm:ss", for example "03/07/2024 09:05:01".
std::string InvariantGeneral(const DateTime& dateTime);

}  // namespace Platform::TextFormat
