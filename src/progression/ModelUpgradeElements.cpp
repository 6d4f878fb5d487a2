#include "progression/ModelUpgradeElements.h"

#include "assembly/ItemHolders.h"
#include "progression/UpgradeContainer.h"
#include "runner/model/Constants.h"

namespace Brisa::Game {

void CarUpgradeElement::InitializeLevelsPerSegmentCount() {
    _levelsPerSegmentCount = Runner::Constants::CarLevelPerModel;
    _isInitialized = true;
}

void CarUpgradeElement::UpdateUpgradeIcon() {
    if (!_isInitialized)
        InitializeLevelsPerSegmentCount();
    const UpgradeContainer* upgrades = UpgradeContainer::instance();
    const ItemHolders* holders = ItemHolders::instance();
    if (!_upgradeImage || !upgrades || !holders)
        return;
    const int level = upgrades->GetLevelOfUpgrade(UpgradeType::Experience);
    _upgradeImage->SetSprite(holders->CarHolder().GetIconOfLevel(NextModelLevel(level)));
}

void WeaponUpgradeElement::InitializeLevelsPerSegmentCount() {
    _levelsPerSegmentCount = Runner::Constants::WeaponLevelPerModel;
    _isInitialized = true;
}

void WeaponUpgradeElement::UpdateUpgradeIcon() {
    if (!_isInitialized)
        InitializeLevelsPerSegmentCount();
    const UpgradeContainer* upgrades = UpgradeContainer::instance();
    const ItemHolders* holders = ItemHolders::instance();
    if (!_upgradeImage || !upgrades || !holders)
        return;
    const int level = upgrades->GetLevelOfUpgrade(UpgradeType::Weapon);
    _upgradeImage->SetSprite(holders->WeaponHolder().GetIconOfLevel(NextModelLevel(level)));
}

}  // namespace Brisa::Game
