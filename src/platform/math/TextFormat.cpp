#include "platform/math/TextFormat.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace Platform::TextFormat {
namespace {

// A decimal number as text: value = 0.digits * 10^point. Digits carry no leading or trailing
// zeros, so zero is an empty digit string.
struct Decimal {
    bool negative = false;
    std::string digits;
    int point = 0;
};

void StripZeros(Decimal& d) {
    const size_t last = d.digits.find_last_not_of('0');
    d.digits.erase(last == std::string::npos ? 0 : last + 1);
    if (d.digits.empty())
        d.point = 0;
}

// The first `significantDigits` digits of |value|, correctly rounded. glibc prints the exact
// binary value, so a large count yields every digit of a float.
Decimal ToDecimal(double value, int significantDigits) {
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, "%.*e", significantDigits - 1, std::fabs(value));
    Decimal d;
    d.negative = std::signbit(value);
    const char* p = buffer;
    for (; *p != 'e'; ++p) {
        if (*p != '.')
            d.digits += *p;
    }
    d.point = std::atoi(p + 1) + 1;
    StripZeros(d);
    return d;
}

// Keeps the first `keep` digits, rounding half away from zero; keep may be zero or negative
// when the kept position lies left of the first digit.
void RoundDigits(Decimal& d, int keep) {
    if (keep >= static_cast<int>(d.digits.size()))
        return;
    if (keep < 0) {
        d.digits.clear();
        d.point = 0;
        return;
    }
    const bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9')
            d.digits[i--] = '0';
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        } else {
            ++d.digits[i];
        }
    }
    StripZeros(d);
}

std::string IntegerPart(const Decimal& d) {
    if (d.point <= 0)
        return "0";
    const int size = static_cast<int>(d.digits.size());
    std::string text = d.digits.substr(0, std::min(d.point, size));
    text.append(std::max(0, d.point - size), '0');
    return text;
}

std::string FractionPart(const Decimal& d) {
    if (static_cast<int>(d.digits.size()) <= d.point)
        return "";
    return std::string(std::max(0, -d.point), '0') + d.digits.substr(std::max(0, d.point));
}

std::string Fixed(const Decimal& d) {
    const std::string fraction = FractionPart(d);
    return fraction.empty() ? IntegerPart(d) : IntegerPart(d) + "." + fraction;
}

std::string Scientific(const Decimal& d) {
    const int exponent = d.point - 1;
    std::string text(1, d.digits[0]);
    if (d.digits.size() > 1)
        text += "." + d.digits.substr(1);
    return text + fmt::format("E{}{:02}", exponent < 0 ? '-' : '+', std::abs(exponent));
}

std::string Signed(const Decimal& d, const std::string& magnitude) {
    return d.negative && !d.digits.empty() ? "-" + magnitude : magnitude;
}

// NaN and infinities, which no digit rendering covers; empty for finite values.
std::string NonFinite(double value) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Infinity" : "Infinity";
    return "";
}

std::string GroupThousands(const std::string& integer) {
    std::string text;
    const int size = static_cast<int>(integer.size());
    for (int i = 0; i < size; ++i) {
        if (i > 0 && (size - i) % 3 == 0)
            text += ',';
        text += integer[i];
    }
    return text;
}

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysBeforeMonth(int year, int month) {
    static constexpr int kCumulative[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    return kCumulative[month - 1] + (month > 2 && IsLeapYear(year) ? 1 : 0);
}

int64_t DaysBeforeYear(int year) {
    const int64_t y = year - 1;
    return y * 365 + y / 4 - y / 100 + y / 400;
}

}  // namespace

std::string General(float value) {
    if (std::string special = NonFinite(value); !special.empty())
        return special;
    // Exact digits first, so the 7-digit rounding sees true ties.
    Decimal d = ToDecimal(value, 120);
    RoundDigits(d, 7);
    if (d.digits.empty())
        return "0";
    const int exponent = d.point - 1;
    return Signed(d, exponent > -5 && exponent < 7 ? Fixed(d) : Scientific(d));
}

std::string General(int value) {
    return std::to_string(value);
}
std::string General(int64_t value) {
    return std::to_string(value);
}

std::string N0(double value) {
    if (std::string special = NonFinite(value); !special.empty())
        return special;
    Decimal d = ToDecimal(value, 15);
    RoundDigits(d, d.point);
    return Signed(d, GroupThousands(IntegerPart(d)));
}

std::string OneDecimalOptional(double value) {
    if (std::string special = NonFinite(value); !special.empty())
        return special;
    Decimal d = ToDecimal(value, 15);
    RoundDigits(d, d.point + 1);
    return Signed(d, Fixed(d));
}

std::string TenthsToOneDecimalOptional(int64_t tenths) {
    // Unsigned so that the most negative count has a magnitude too.
    const uint64_t magnitude = tenths < 0 ? 0 - static_cast<uint64_t>(tenths) : tenths;
    std::string text = tenths < 0 ? "-" : "";
    text += std::to_string(magnitude / 10);
    if (magnitude % 10 != 0)
        text += "." + std::to_string(magnitude % 10);
    return text;
}

int64_t ToTicks(const DateTime& t) {
    const int64_t days = DaysBeforeYear(t.year) + DaysBeforeMonth(t.year, t.month) + (t.day - 1);
    const int64_t seconds = (t.hour * 60 + t.minute) * 60 + t.second;
    return days * TicksPerDay + seconds * TicksPerSecond;
}

DateTime FromTicks(int64_t ticks) {
    ticks = std::clamp(ticks, MinTicks, MaxTicks);
    int64_t days = ticks / TicksPerDay;
    const int64_t seconds = (ticks % TicksPerDay) / TicksPerSecond;

    // Peel off 400-, 100-, 4- and 1-year cycles. The last day of a 400- or 4-year cycle would
    // count as a whole extra century or year, hence the caps at 3.
    const int64_t cycles400 = days / 146097;
    days %= 146097;
    const int64_t cycles100 = std::min<int64_t>(days / 36524, 3);
    days -= cycles100 * 36524;
    const int64_t cycles4 = days / 1461;
    days %= 1461;
    const int64_t years = std::min<int64_t>(days / 365, 3);
    days -= years * 365;

    DateTime t;
    t.year = static_cast<int>(cycles400 * 400 + cycles100 * 100 + cycles4 * 4 + years + 1);
    t.month = 1;
    while (t.month < 12 && days >= DaysBeforeMonth(t.year, t.month + 1))
        ++t.month;
    t.day = static_cast<int>(days - DaysBeforeMonth(t.year, t.month)) + 1;
    t.hour = static_cast<int>(seconds / 3600);
    t.minute = static_cast<int>(seconds / 60 % 60);
    t.second = static_cast<int>(seconds % 60);
    return t;
}

std::string InvariantGeneral(const DateTime& t) {
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", t.month, t.day, t.year, t.hour,
                       t.minute, t.second);
}

}  // namespace Platform::TextFormat
