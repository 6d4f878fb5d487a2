/*
 * Fills a map with one bounded entry per supported stat kind, then routes reads, writes, changes
 * and range updates through GetStat. That lookup is the single place where a missing kind is
 * detected, so it throws before anything is modified.
 */
#include "runner/model/UnitStats.h"

#include <limits>
#include <stdexcept>
#include <string>

#include "runner/model/ChangingStat.h"
#include "runner/model/SettingStat.h"

namespace Brisa::Runner {
namespace {

constexpr float kLowestBound = static_cast<float>(std::numeric_limits<int>::min());
// The largest int, 2147483647, has no exact float and rounds up to 2147483648, so this bound does
// not fit back into an int.
constexpr float kHighestBound = static_cast<float>(std::numeric_limits<int>::max());

}  // namespace

UnitStats::UnitStats(float movementSpeed, float attackSpeed, float attackRange, int weaponLevel,
                     int carLevel) {
    // Entries must exist before the SetStatByType calls below, because GetStat throws for a
    // missing one. Those calls overwrite the initial 0 and 1.
    for (StatType type : {StatType::MovementSpeed, StatType::AttackSpeed, StatType::AttackRange})
        _statByType[type] = std::make_unique<ChangingStat>(0.0f, kLowestBound, kHighestBound);
    for (StatType type : {StatType::WeaponLevel, StatType::CarLevel})
        _statByType[type] = std::make_unique<SettingStat>(1.0f, kLowestBound, kHighestBound);

    SetStatByType(StatType::MovementSpeed, movementSpeed);
    SetStatByType(StatType::AttackSpeed, attackSpeed);
    SetStatByType(StatType::AttackRange, attackRange);
    SetStatByType(StatType::WeaponLevel, static_cast<float>(weaponLevel));
    SetStatByType(StatType::CarLevel, static_cast<float>(carLevel));
}

float UnitStats::GetStatByType(StatType statType) const {
    return GetStat(statType).StatAmount();
}

void UnitStats::SetStatByType(StatType statType, float amountToSet) {
    GetStat(statType).SetStatAmount(amountToSet);
}

void UnitStats::ChangeStatByType(StatType statType, float changeAmount) {
    GetStat(statType).AffectStat(changeAmount);
}

void UnitStats::SetStatRange(StatType statType, float minValue, float maxValue) {
    // -454 is exactly representable as a float, so the equality tests are reliable.
    constexpr float kUnchanged = static_cast<float>(invalidNumber);
    IStat& stat = GetStat(statType);
    if (minValue != kUnchanged)
        stat.SetMinValue(minValue);
    if (maxValue != kUnchanged)
        stat.SetMaxValue(maxValue);
}

// Const protects only the map: the entry is reached through a unique_ptr, so callers holding a
// const UnitStats can still change it.
IStat& UnitStats::GetStat(StatType statType) const {
    auto found = _statByType.find(statType);
    if (found == _statByType.end()) {
        throw std::out_of_range(std::string("UnitStats: no entry for stat type ") +
                                ToString(statType));
    }
    return *found->second;
}

}  // namespace Brisa::Runner
