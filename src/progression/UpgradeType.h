#pragma once
// The four permanent upgrades, named in editor data (older files store the number).

#include "platform/core/EnumNames.h"

namespace Brisa::Game {

enum class UpgradeType : int {
    AttackSpeed = 0,
    Weapon = 1,
    Experience = 2,
    Income = 3,
};

inline constexpr Platform::EnumName kUpgradeTypeNames[] = {
    {"AttackSpeed", UpgradeType::AttackSpeed},
    {"Weapon", UpgradeType::Weapon},
    {"Experience", UpgradeType::Experience},
    {"Income", UpgradeType::Income}};
constexpr Platform::EnumNames EnumFieldNames(UpgradeType) {
    return kUpgradeTypeNames;
}

}  // namespace Brisa::Game
