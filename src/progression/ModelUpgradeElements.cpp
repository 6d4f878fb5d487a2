/*
 * Supplies what differs between the car and weapon rows: how many upgrade levels make up one
 * model, and which holder provides the icons.
 */
#include "progression/ModelUpgradeElements.h"

#include "assembly/ItemHolders.h"
#include "progression/UpgradeContainer.h"
#include "runner/model/Constants.h"

namespace Brisa::Game {

void CarUpgradeElement::InitializeLevelsPerSegmentCount() {
    _levelsPerSegmentCount = Runner::Constants::CarLevelPerModel;
    // Tells ShowNextModelIcon that the count is already set, so it does not initialise it again.
    _isInitialized = true;
}

void CarUpgradeElement::UpdateUpgradeIcon() {
    ShowNextModelIcon(
        UpgradeType::Experience,
        [](const ItemHolders& holders) -> const HolderByLevel& { return holders.CarHolder(); });
}

void WeaponUpgradeElement::InitializeLevelsPerSegmentCount() {
    _levelsPerSegmentCount = Runner::Constants::WeaponLevelPerModel;
    _isInitialized = true;
}

void WeaponUpgradeElement::UpdateUpgradeIcon() {
    ShowNextModelIcon(UpgradeType::Weapon, [](const ItemHolders& holders) -> const HolderByLevel& {
        return holders.WeaponHolder();
    });
}

}  // namespace Brisa::Game
