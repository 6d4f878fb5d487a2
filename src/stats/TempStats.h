#pragma once
// TempStats: the same typed access as PlayerStats over a registry of its own, for values
// that live only for the run: nothing is loaded, saved or logged, and failures reach the
// caller without a log line. GetMin/GetMax for a type other than int32_t, float or int64_t
// throw InvalidStatCastException. Before Initialize every access throws
// StatNotFoundException.

#include <string_view>
#include <type_traits>

#include "stats/StatBounds.h"
#include "stats/StatRegistry.h"

namespace MorStats {

class TempStats {
public:
    // Adopts `stats` by reference; nothing else happens.
    static void Initialize(StatRegistry& stats) { _stats = &stats; }

    static bool HasStat(std::string_view statKey) { return _stats && _stats->Contains(statKey); }

    template <typename T>
    static decltype(auto) Get(std::string_view statKey) {
        return Require(statKey).Get<T>();
    }
    template <typename T>
    static bool Set(std::string_view statKey, const std::type_identity_t<T>& value) {
        return Require(statKey).Set<T>(value);
    }
    template <typename T>
    static T GetMin(std::string_view statKey) {
        return BoundOf<T>(statKey, false);
    }
    template <typename T>
    static T GetMax(std::string_view statKey) {
        return BoundOf<T>(statKey, true);
    }

    // For tests: forgets the registry.
    static void ResetForTesting() { _stats = nullptr; }

private:
    template <typename T>
    static T BoundOf(std::string_view statKey, bool upper) {
        if constexpr (Detail::HasBoundedKind<T>)
            return Detail::Bound<T>(Require(statKey), upper);
        else
            throw InvalidStatCastException();
    }

    static BaseStat& Require(std::string_view statKey) {
        BaseStat* stat = _stats ? _stats->Find(statKey) : nullptr;
        if (!stat)
            throw StatNotFoundException(statKey);
        return *stat;
    }

    static inline StatRegistry* _stats = nullptr;
};

}  // namespace MorStats
