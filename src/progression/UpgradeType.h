#pragma once
// The four permanent upgrades, stored as int in editor data.

namespace Brisa::Game {

enum class UpgradeType : int {
    AttackSpeed = 0,
    Weapon = 1,
    Experience = 2,
    Income = 3,
};

constexpr UpgradeType AllUpgradeTypes[] = {UpgradeType::AttackSpeed, UpgradeType::Weapon,
                                           UpgradeType::Experience, UpgradeType::Income};

constexpr bool IsUpgradeType(UpgradeType type) {
    return static_cast<int>(type) >= 0 && static_cast<int>(type) <= 3;
}

// "AttackSpeed", "Weapon", "Experience", "Income"; "Upgrade" for a value outside the four.
constexpr const char* UpgradeTypeName(UpgradeType type) {
    switch (type) {
        case UpgradeType::AttackSpeed:
            return "AttackSpeed";
        case UpgradeType::Weapon:
            return "Weapon";
        case UpgradeType::Experience:
            return "Experience";
        case UpgradeType::Income:
            return "Income";
    }
    return "Upgrade";
}

}  // namespace Brisa::Game
