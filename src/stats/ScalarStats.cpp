/*
 * Implements reading and setting for the scalar stats behind untyped pointers. Each method
 * validates the type first, because the cast of the void pointer is only correct once the type
 * matches. A setter then clamps where the kind has bounds, returns false if nothing changes, and
 * otherwise stores the value before the base SetValue marks the stat dirty.
 */
#include "stats/ScalarStats.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "platform/core/Log.h"

namespace MorStats {

void BoolStat::CopyValue(StatType type, void* out) const {
    ValidateType(type);
    *static_cast<bool*>(out) = _current;
}

bool BoolStat::SetValue(StatType type, const void* value) {
    ValidateType(type);
    bool next = *static_cast<const bool*>(value);
    if (next == _current)
        return false;
    _current = next;
    return BaseStat::SetValue(type, value);
}

bool IntStat::SetValue(StatType type, const void* value) {
    ValidateType(type);
    std::int32_t next = *static_cast<const std::int32_t*>(value);
    if (next < Min())
        next = Min();
    else if (next > Max())
        next = Max();
    // With Min 0 and a current 50, setting -5 stores 0 and reports a change; setting -5 again
    // clamps to the equal 0 and returns false.
    return next != Current() && Store(next);
}

bool FloatStat::SetValue(StatType type, const void* value) {
    ValidateType(type);
    float next = *static_cast<const float*>(value);
    if (next < Min())
        next = Min();
    else if (next > Max())
        next = Max();
    // Tested after clamping, so infinity against a finite Max has already become Max. NaN fails
    // both comparisons above and arrives here unchanged.
    if (!std::isfinite(next)) {
        Platform::Debug::LogError(
            fmt::format("FloatStat: {} refused, the value is kept: it could not be saved", next));
        return false;
    }
    bool unchanged = std::fabs(next - Current()) < std::numeric_limits<float>::denorm_min();
    return !unchanged && Store(next);
}

bool LongStat::SetValue(StatType type, const void* value) {
    ValidateType(type);
    std::int64_t next = std::min(std::max(*static_cast<const std::int64_t*>(value), Min()), Max());
    return next != Current() && Store(next);
}

void DateStat::CopyValue(StatType type, void* out) const {
    ValidateType(type);
    *static_cast<DateTime*>(out) = DateTime{_current};
}

bool DateStat::SetValue(StatType type, const void* value) {
    ValidateType(type);
    // Clamping works on the ticks, so even a DateTime holding an out-of-range count is stored as a
    // representable date.
    std::int64_t next =
        std::min(std::max(static_cast<const DateTime*>(value)->Ticks, Min()), Max());
    if (next == _current)
        return false;
    _current = next;
    return BaseStat::SetValue(type, value);
}

void StringStat::CopyValue(StatType type, void* out) const {
    ValidateType(type);
    *static_cast<std::string*>(out) = _current;
}

bool StringStat::SetValue(StatType type, const void* value) {
    ValidateType(type);
    const auto& next = *static_cast<const std::string*>(value);
    if (next == _current)
        return false;
    _current = next;
    return BaseStat::SetValue(type, value);
}

}  // namespace MorStats
