#pragma once
// The runner car's stat block: one entry per StatType, made in the constructor and never
// re-keyed afterwards.
//
//   MovementSpeed, AttackSpeed, AttackRange   ChangingStat (changes are added)
//   WeaponLevel, CarLevel                     SettingStat (a change is the new value)
//   AttackDamage                              no entry
//
// Every entry starts with the bounds -2^31 and +2^31 (the 32-bit integer range as floats)
// and the value given to the constructor, written without clamping.
//
// An operation on a type without an entry (in practice AttackDamage, which gates must not
// carry) is a programming or configuration error: it throws std::out_of_range naming
// the type and leaves the block unchanged.

#include <map>
#include <memory>

#include "runner/model/IStat.h"
#include "runner/model/StatType.h"

namespace Brisa::Runner {

class UnitStats {
public:
    // The bound value that SetStatRange leaves unchanged (compared as the float -454.0),
    // so a bound of exactly -454 can never be set through it.
    static constexpr int invalidNumber = -454;

    UnitStats(float movementSpeed, float attackSpeed, float attackRange, int weaponLevel,
              int carLevel);

    // True when the block has an entry for the type (every type but AttackDamage).
    bool HasStat(StatType statType) const { return _statByType.contains(statType); }
    // The entry's current value.
    float GetStatByType(StatType statType) const;
    // Writes the value directly: no bounds, no Changed.
    void SetStatByType(StatType statType, float amountToSet);
    // The entry's AffectStat: added or taken as the new value by its kind, clamped, and
    // Changed raised.
    void ChangeStatByType(StatType statType, float changeAmount);
    // Writes MinValue unless `minValue` is invalidNumber, then MaxValue unless `maxValue`
    // is; the current value is not re-clamped and Changed is not raised.
    void SetStatRange(StatType statType, float minValue, float maxValue);

    // The entry itself, for observing its Changed list.
    IStat& GetStat(StatType statType) const;

private:
    std::map<StatType, std::unique_ptr<IStat>> _statByType;
};

}  // namespace Brisa::Runner
