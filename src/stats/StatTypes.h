#pragma once
// The value types the stat kinds hold, and their names as the store logs them.
//
//   BoolStat bool · IntStat int32_t · FloatStat float · LongStat int64_t
//   DateStat MorStats::DateTime · StringStat std::string
//   ListStat<T> ObservableList<T> · DictStat<K,V> ObservableDict<K,V>
//   ObjectStat<M> IObservableModel
//
// Names: the full name is the type as written in C++ ("int", "long", "std::string",
// "MorStats::DateTime", "TillerUtils::ObservableList<int>"); the short name drops the
// namespaces ("string", "DateTime", "ObservableList<int>").

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <typeindex>

#include "platform/math/TextFormat.h"

namespace MorStats {

using StatType = std::type_index;

// A date and time of day to the tick: 100-ns units since 0001-01-01 00:00:00. Valid dates
// run from MinTicks to MaxTicks (9999-12-31 23:59:59.9999999).
struct DateTime {
    std::int64_t Ticks = Platform::TextFormat::MinTicks;

    static constexpr DateTime MinValue() { return {Platform::TextFormat::MinTicks}; }
    static constexpr DateTime MaxValue() { return {Platform::TextFormat::MaxTicks}; }
    // The fields must form a valid date.
    static DateTime FromCalendar(const Platform::TextFormat::DateTime& calendar);

    bool IsValid() const {
        return Ticks >= Platform::TextFormat::MinTicks && Ticks <= Platform::TextFormat::MaxTicks;
    }
    // "MM/dd/yyyy HH:mm:ss"; nullopt for a tick count outside the valid range.
    std::optional<std::string> ToInvariantText() const;

    auto operator<=>(const DateTime&) const = default;
};

std::string TypeFullName(StatType type);
std::string TypeShortName(StatType type);

// The kinds whose text is JSON: lists, dictionaries and models.
bool IsStructuredType(StatType type);

}  // namespace MorStats
