#pragma once
// The kinds of value in a runner unit's stat block (UnitStats). Stored as a 32-bit
// signed integer; data files name a stat by its name (older ones by its number).

#include <cstdint>

#include "platform/core/EnumNames.h"

namespace Brisa::Runner {

enum class StatType : std::int32_t {
    MovementSpeed = 0,  // forward speed, world units per second; also added to bullet speed
    AttackSpeed = 1,    // fire-rate bonus in hundredths
    AttackDamage = 2,   // declared only: no block has an entry for it
    AttackRange = 3,    // distance a bullet travels
    WeaponLevel = 4,    // weapon upgrade level; selects the weapon model
    CarLevel = 5,       // car level; selects the car model and the damage boost
};

inline constexpr Platform::EnumName kStatTypeNames[] = {
    {"MovementSpeed", StatType::MovementSpeed}, {"AttackSpeed", StatType::AttackSpeed},
    {"AttackDamage", StatType::AttackDamage},   {"AttackRange", StatType::AttackRange},
    {"WeaponLevel", StatType::WeaponLevel},     {"CarLevel", StatType::CarLevel}};
constexpr Platform::EnumNames EnumFieldNames(StatType) {
    return kStatTypeNames;
}

// "MovementSpeed" …, or "StatType(?)" for a value outside the enumeration.
const char* ToString(StatType statType);

}  // namespace Brisa::Runner
