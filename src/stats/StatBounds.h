#pragma once
// The bounded stat kind that answers GetMin<T>/GetMax<T> for each T: int32_t → IntStat,
// float → FloatStat, int64_t → LongStat. Shared by PlayerStats and TempStats.

#include <cstdint>

#include "stats/ScalarStats.h"

namespace MorStats::Detail {

template <typename T>
struct BoundedKind {};
template <>
struct BoundedKind<std::int32_t> {
    using Type = IntStat;
};
template <>
struct BoundedKind<float> {
    using Type = FloatStat;
};
template <>
struct BoundedKind<std::int64_t> {
    using Type = LongStat;
};

template <typename T>
concept HasBoundedKind = requires {
    typename BoundedKind<T>::Type;
};

// Throws InvalidStatCastException when the stat is not the kind T asks for.
template <HasBoundedKind T>
T Bound(BaseStat& stat, bool upper) {
    auto* bounded = dynamic_cast<typename BoundedKind<T>::Type*>(&stat);
    if (!bounded)
        throw InvalidStatCastException();
    return upper ? bounded->Max() : bounded->Min();
}

}  // namespace MorStats::Detail
