#pragma once
// The four permanent upgrades, named in editor data (older files store the number).

#include <string_view>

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

constexpr UpgradeType AllUpgradeTypes[] = {UpgradeType::AttackSpeed, UpgradeType::Weapon,
                                           UpgradeType::Experience, UpgradeType::Income};

constexpr bool IsUpgradeType(UpgradeType type) {
    return !Platform::NameOfEnumValue(kUpgradeTypeNames, static_cast<int>(type)).empty();
}

// "AttackSpeed", "Weapon", "Experience", "Income"; "Upgrade" for a value outside the four.
constexpr std::string_view UpgradeTypeName(UpgradeType type) {
    const std::string_view name =
        Platform::NameOfEnumValue(kUpgradeTypeNames, static_cast<int>(type));
    return name.empty() ? "Upgrade" : name;
}

}  // namespace Brisa::Game
