#pragma once
// A drag-race car model. Editor fields, besides the level: "_dragCarSO" (the car type's
// data asset) and "_tires" (wheel transforms, empty by default).
//
// GetTopSpeedsByGear refills the model's own gear table from the asset's on every call
// and returns it, so callers that keep a table take a copy. Without an asset (a missing
// link in the content) both getters log an error and give nothing: acceleration 0 and an
// empty table.

#include <map>
#include <vector>

#include "assembly/DragCarSO.h"
#include "assembly/LeveledItemBase.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/resources/ComponentRegistry.h"

namespace Brisa::Game {

class DragCar : public LeveledItemBase {
public:
    using TransformList = std::vector<Platform::Ref<Platform::Transform>>;

    float GetAcceleration() const;
    const std::map<int, float>& GetTopSpeedsByGear();
    const TransformList& GetTires() const { return _tires; }

    // For content made in code (tools and tests); files set it through Reflect.
    void SetDragCarSO(Platform::Ref<DragCarSO> dragCarSO) { _dragCarSO = std::move(dragCarSO); }

    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    void ReportMissingAsset() const;

    Platform::Ref<DragCarSO> _dragCarSO;
    TransformList _tires;
    std::map<int, float> _topSpeedsByGear;
};

inline const Platform::ComponentType<DragCar> kDragCarComponentType{"DragCar"};

}  // namespace Brisa::Game
