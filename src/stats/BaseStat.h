#pragma once
// BaseStat: one persistent value of the player, held under a string key in a StatRegistry.
//
// A stat holds its current value, a dirty flag and the Changed notification. A real change
// of the value (after clamping, for the bounded kinds) makes the stat dirty and raises
// Changed; a change that leaves the value as it was does nothing. The store's batch save
// writes the dirty stats and makes them clean again.
//
// Typed access goes through Get<T>() and Set<T>(value), where T must be exactly the value
// type of the kind (see StatTypes.h): Get<float>() on an IntStat throws
// InvalidStatCastException. For the structured kinds Get<T>() returns a reference to the live
// collection or model, which callers may change in place; for every other kind it returns a
// copy of the value.

#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "framework/utils/Event.h"
#include "stats/StatErrors.h"
#include "stats/StatTypes.h"

namespace MorStats {

// The value types that Get<T>() returns by value; every other T is a live collection or
// model returned by reference.
template <typename T>
inline constexpr bool IsScalarStatValue =
    std::is_same_v<T, bool> || std::is_same_v<T, std::int32_t> || std::is_same_v<T, float> ||
    std::is_same_v<T, std::int64_t> || std::is_same_v<T, DateTime> ||
    std::is_same_v<T, std::string>;

class BaseStat {
public:
    // Raised every time the stat becomes dirty, that is after every real change.
    TillerUtils::Event<> Changed;

    virtual ~BaseStat() = default;
    BaseStat(const BaseStat&) = delete;
    BaseStat& operator=(const BaseStat&) = delete;

    bool IsDirty() const { return _isDirty; }
    // Setting the flag raises Changed; clearing it raises nothing.
    void SetIsDirty(bool isDirty);

    template <typename T>
    decltype(auto) Get() {
        if constexpr (IsScalarStatValue<T>) {
            T value{};
            CopyValue(typeid(T), &value);
            return value;
        } else {
            return *static_cast<T*>(LiveValue(typeid(T)));
        }
    }

    // True when the value changed. T is given explicitly: Set<int>(5), Set<std::string>("x").
    template <typename T>
    bool Set(const std::type_identity_t<T>& value) {
        return SetValue(typeid(T), &value);
    }

    // The value type this kind stores.
    virtual StatType GetStatType() const = 0;

protected:
    BaseStat() = default;

    // Throws InvalidStatCastException when `type` is not GetStatType().
    void ValidateType(StatType type) const;

    // Writes the current value to `out`, which points to a `type`. Throws
    // InvalidStatCastException when the kind does not hold that type.
    virtual void CopyValue(StatType type, void* out) const;
    // The live collection or model as a `type`; throws InvalidStatCastException by default.
    virtual void* LiveValue(StatType type);
    // `value` points to a `type`. The base version only marks the stat dirty and returns
    // true; the kinds override it and call it only on a real change.
    virtual bool SetValue(StatType type, const void* value);

private:
    bool _isDirty = false;
};

}  // namespace MorStats
