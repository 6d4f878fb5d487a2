/*
 * Turns a stat kind into its name, for messages such as the exception text in UnitStats::GetStat.
 */
#include "runner/model/StatType.h"

namespace Brisa::Runner {

const char* ToString(StatType statType) {
    switch (statType) {
        case StatType::MovementSpeed:
            return "MovementSpeed";
        case StatType::AttackSpeed:
            return "AttackSpeed";
        case StatType::AttackDamage:
            return "AttackDamage";
        case StatType::AttackRange:
            return "AttackRange";
        case StatType::WeaponLevel:
            return "WeaponLevel";
        case StatType::CarLevel:
            return "CarLevel";
    }
    // Reached by a value cast from outside the enumeration, for example 9, since no case matches.
    return "StatType(?)";
}

}  // namespace Brisa::Runner
