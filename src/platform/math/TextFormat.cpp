#include "platform/math/TextFormat.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace Platform::TextFormat {
namespace {

// A decimal number as text: value = 0.digits * 10^point. Digits carry no leading or trailing
// zeros, so zero has no digits. Held in fixed arrays: formatting a number for a label, as
// the game does every time a value changes, never goes to the heap for the digits.
struct Decimal {
    static constexpr int kCapacity = 128;  // 120 digits of a float and a carry
    bool negative = false;
    int count = 0;
    int point = 0;
    char digits[kCapacity];
};

// The text being built, on the stack; only the finished string may need the heap, and
// the short texts of a game's labels fit in std::string's own buffer.
class Text {
public:
    // The longest text: a double's 309 integer digits with 102 separators and a sign.
    static constexpr int kCapacity = 448;

    void Put(char c) { _chars[_size++] = c; }
    void Put(const char* chars, int count) {
        for (int i = 0; i < count; ++i)
            _chars[_size++] = chars[i];
    }
    void PutRepeated(char c, int count) {
        for (int i = 0; i < count; ++i)
            _chars[_size++] = c;
    }
    const char* data() const { return _chars; }
    int size() const { return _size; }
    std::string String() const { return std::string(_chars, static_cast<std::size_t>(_size)); }

private:
    char _chars[kCapacity];
    int _size = 0;
};

void StripZeros(Decimal& d) {
    while (d.count > 0 && d.digits[d.count - 1] == '0')
        --d.count;
    if (d.count == 0)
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
            d.digits[d.count++] = *p;
    }
    d.point = std::atoi(p + 1) + 1;
    StripZeros(d);
    return d;
}

// Keeps the first `keep` digits, rounding half away from zero; keep may be zero or negative
// when the kept position lies left of the first digit.
void RoundDigits(Decimal& d, int keep) {
    if (keep >= d.count)
        return;
    if (keep < 0) {
        d.count = 0;
        d.point = 0;
        return;
    }
    const bool up = d.digits[keep] >= '5';
    d.count = keep;
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9')
            d.digits[i--] = '0';
        if (i < 0) {
            std::memmove(d.digits + 1, d.digits, static_cast<std::size_t>(d.count));
            d.digits[0] = '1';
            ++d.count;
            ++d.point;
        } else {
            ++d.digits[i];
        }
    }
    StripZeros(d);
}

void PutIntegerPart(const Decimal& d, Text& out) {
    if (d.point <= 0) {
        out.Put('0');
        return;
    }
    out.Put(d.digits, std::min(d.point, d.count));
    out.PutRepeated('0', std::max(0, d.point - d.count));
}

bool HasFraction(const Decimal& d) {
    return d.count > d.point;
}

void PutFractionPart(const Decimal& d, Text& out) {
    out.PutRepeated('0', std::max(0, -d.point));
    const int first = std::max(0, d.point);
    out.Put(d.digits + first, d.count - first);
}

void PutFixed(const Decimal& d, Text& out) {
    PutIntegerPart(d, out);
    if (HasFraction(d)) {
        out.Put('.');
        PutFractionPart(d, out);
    }
}

void PutScientific(const Decimal& d, Text& out) {
    const int exponent = d.point - 1;
    out.Put(d.digits[0]);
    if (d.count > 1) {
        out.Put('.');
        out.Put(d.digits + 1, d.count - 1);
    }
    char tail[16];
    const int written =
        std::snprintf(tail, sizeof tail, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    out.Put(tail, written);
}

void PutSign(const Decimal& d, Text& out) {
    if (d.negative && d.count > 0)
        out.Put('-');
}

// NaN and infinities, which no digit rendering covers; null for finite values.
const char* NonFinite(double value) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Infinity" : "Infinity";
    return nullptr;
}

void PutGroupedThousands(const Text& integer, Text& out) {
    const int size = integer.size();
    for (int i = 0; i < size; ++i) {
        if (i > 0 && (size - i) % 3 == 0)
            out.Put(',');
        out.Put(integer.data()[i]);
    }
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
    if (const char* special = NonFinite(value))
        return special;
    // Exact digits first, so the 7-digit rounding sees true ties.
    Decimal d = ToDecimal(value, 120);
    RoundDigits(d, 7);
    if (d.count == 0)
        return "0";
    const int exponent = d.point - 1;
    Text text;
    PutSign(d, text);
    if (exponent > -5 && exponent < 7)
        PutFixed(d, text);
    else
        PutScientific(d, text);
    return text.String();
}

std::string General(int value) {
    return std::to_string(value);
}
std::string General(int64_t value) {
    return std::to_string(value);
}

std::string N0(double value) {
    if (const char* special = NonFinite(value))
        return special;
    Decimal d = ToDecimal(value, 15);
    RoundDigits(d, d.point);
    Text integer;
    PutIntegerPart(d, integer);
    Text text;
    PutSign(d, text);
    PutGroupedThousands(integer, text);
    return text.String();
}

std::string OneDecimalOptional(double value) {
    if (const char* special = NonFinite(value))
        return special;
    Decimal d = ToDecimal(value, 15);
    RoundDigits(d, d.point + 1);
    Text text;
    PutSign(d, text);
    PutFixed(d, text);
    return text.String();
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
