#pragma once
// The four permanent upgrades, stored as int in editor data.

namespace Brisa::Game {

enum class UpgradeType : int {
    AttackSpeed = 0,
    Weapon = 1,
    Experience = 2,
    Income = 3,
};

}  // namespace Brisa::Game
