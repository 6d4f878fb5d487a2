#pragma once
// The two segmented upgrade rows. Each shows the icon of the model after the current one
// (upgrade level / per-model count + 2; the holder clamps it to its last model).
//
//   CarUpgradeElement      Experience upgrade, CarLevelPerModel (5) levels per segment,
//                          car icon from the item holders
//   WeaponUpgradeElement   Weapon upgrade, WeaponLevelPerModel (4) levels per segment,
//                          weapon icon from the item holders
//
// The row's "_upgradeType" is still read from the editor data; set it to match.

#include "platform/resources/ComponentRegistry.h"
#include "progression/SegmentedUpgradeElement.h"

namespace Brisa::Game {

class CarUpgradeElement : public SegmentedUpgradeElement {
protected:
    void InitializeLevelsPerSegmentCount() override;
    void UpdateUpgradeIcon() override;
};

inline const Platform::ComponentType<CarUpgradeElement> kCarUpgradeElementComponentType{
    "CarUpgradeElement"};

class WeaponUpgradeElement : public SegmentedUpgradeElement {
protected:
    void InitializeLevelsPerSegmentCount() override;
    void UpdateUpgradeIcon() override;
};

inline const Platform::ComponentType<WeaponUpgradeElement> kWeaponUpgradeElementComponentType{
    "WeaponUpgradeElement"};

}  // namespace Brisa::Game
