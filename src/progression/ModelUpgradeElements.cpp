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
    const int level = UpgradeContainer::instance()->GetLevelOfUpgrade(UpgradeType::Experience);
    if (_upgradeImage)
        _upgradeImage->SetSprite(
            ItemHolders::instance()->CarHolder().GetIconOfLevel(NextModelLevel(level)));
}

void WeaponUpgradeElement::InitializeLevelsPerSegmentCount() {
    _levelsPerSegmentCount = Runner::Constants::WeaponLevelPerModel;
    _isInitialized = true;
}

void WeaponUpgradeElement::UpdateUpgradeIcon() {
    if (!_isInitialized)
        InitializeLevelsPerSegmentCount();
    const int level = UpgradeContainer::instance()->GetLevelOfUpgrade(UpgradeType::Weapon);
    if (_upgradeImage)
        _upgradeImage->SetSprite(
            ItemHolders::instance()->WeaponHolder().GetIconOfLevel(NextModelLevel(level)));
}

}  // namespace Brisa::Game
