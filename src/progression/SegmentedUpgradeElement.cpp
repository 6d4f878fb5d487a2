/*
 * Refreshes an upgrade row in one pass: texts and interactivity first, then the dots, then the
 * icon through the subclass hook UpdateUpgradeIcon. The dots use the remainder and the icon the
 * quotient of the same division by _levelsPerSegmentCount, so both switch to a new model at the
 * same level. The subclass sets that divisor, which must not be 0.
 */
#include "progression/SegmentedUpgradeElement.h"

#include "assembly/ItemHolders.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "progression/UpgradeContainer.h"

namespace Brisa::Game {

void UpgradeCircle::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "emptyCircle", emptyCircle);
    Platform::Field(visitor, "filledCircle", filledCircle);
}

void SegmentedUpgradeElement::Reflect(Platform::FieldVisitor& visitor) {
    UpgradeElement::Reflect(visitor);
    Platform::Field(visitor, "_segmentedCircles", _segmentedCircles);
    Platform::Field(visitor, "_upgradeImage", _upgradeImage);
}

void SegmentedUpgradeElement::Start() {
    InitializeLevelsPerSegmentCount();
}

void SegmentedUpgradeElement::UpdateElement() {
    const UpgradeContainer* upgrades = Upgrades();
    if (!upgrades)
        return;
    UpdateTexts(*upgrades);
    UpdateInteractivity(*upgrades);
    UpdateSegments(upgrades->GetLevelOfUpgrade(_upgradeType));
    UpdateUpgradeIcon();
}

int SegmentedUpgradeElement::NextModelLevel(int upgradeLevel) const {
    // With 5 levels per segment, level 7 gives 7 / 5 + 2 = 3: the second model is current and the
    // third is next.
    return upgradeLevel / _levelsPerSegmentCount + 2;
}

void SegmentedUpgradeElement::ShowNextModelIcon(
    UpgradeType type, const HolderByLevel& (*holder)(const ItemHolders&)) {
    // An icon update can come before Start; without this a car row would divide by the default 4
    // instead of its own 5.
    if (!_isInitialized)
        InitializeLevelsPerSegmentCount();
    const UpgradeContainer* upgrades = UpgradeContainer::Instance();
    const ItemHolders* holders = ItemHolders::Instance();
    if (!_upgradeImage || !upgrades || !holders)
        return;
    const int level = upgrades->GetLevelOfUpgrade(type);
    _upgradeImage->SetSprite(holder(*holders).GetIconOfLevel(NextModelLevel(level)));
}

void SegmentedUpgradeElement::UpdateSegments(int level) {
    // With 5 levels per segment, level 7 fills two dots and level 10 fills none.
    const int filled = level % _levelsPerSegmentCount;
    for (int i = 0; i < static_cast<int>(_segmentedCircles.size()); ++i) {
        const bool isFilled = i < filled;
        const UpgradeCircle& circle = _segmentedCircles[i];
        if (circle.filledCircle)
            circle.filledCircle->GetGameObject().SetActive(isFilled);
        if (circle.emptyCircle)
            circle.emptyCircle->GetGameObject().SetActive(!isFilled);
    }
}

}  // namespace Brisa::Game
