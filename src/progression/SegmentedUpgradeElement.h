#pragma once
// An upgrade row that also shows progress dots and the icon of the next model.
//
// The dots count the levels bought within the current model: level mod
// _levelsPerSegmentCount dots are filled (their filled image shown, empty image hidden), the
// rest are empty, so all go empty when a new model is reached. The per-segment count is 4
// until the subclass initialises it on its first frame or first icon update.
//
// Editor fields (besides UpgradeElement's): "_segmentedCircles" (list of
// {"emptyCircle": …, "filledCircle": …} images), "_upgradeImage" (Image).

#include <vector>

#include "platform/ui/Graphic.h"
#include "progression/UpgradeElement.h"

namespace Brisa::Game {

class HolderByLevel;
class ItemHolders;

struct UpgradeCircle {
    Platform::Ref<Platform::Image> emptyCircle;
    Platform::Ref<Platform::Image> filledCircle;
    void Reflect(Platform::FieldVisitor& visitor);
};

class SegmentedUpgradeElement : public UpgradeElement {
public:
    void Start() override;
    void UpdateElement() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

    int LevelsPerSegmentCount() const { return _levelsPerSegmentCount; }

protected:
    virtual void InitializeLevelsPerSegmentCount() = 0;
    virtual void UpdateUpgradeIcon() = 0;
    // The model after the current one for an upgrade level: level / per-segment + 2.
    int NextModelLevel(int upgradeLevel) const;
    // Shows the icon of the model after the current one of `type`'s level, as `holder`
    // names it; nothing without an image, an upgrade container or the item holders.
    void ShowNextModelIcon(UpgradeType type, const HolderByLevel& (*holder)(const ItemHolders&));

    std::vector<UpgradeCircle> _segmentedCircles;
    Platform::Ref<Platform::Image> _upgradeImage;
    int _levelsPerSegmentCount = 4;
    bool _isInitialized = false;

private:
    void UpdateSegments(int level);
};

}  // namespace Brisa::Game
