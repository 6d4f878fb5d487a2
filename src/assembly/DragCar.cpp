/*
 * Reads a drag car's figures from its linked data asset at each call, so a change in the asset
 * shows at the next one.
 */
#include "assembly/DragCar.h"

#include <string>

#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"

namespace Brisa::Game {

float DragCar::GetAcceleration() const {
    if (!_dragCarSO) {
        ReportMissingAsset();
        return 0.0f;
    }
    return _dragCarSO->GetAcceleration();
}

const std::map<int, float>& DragCar::GetTopSpeedsByGear() {
    // Clearing comes before the asset check, so a missing asset gives an empty table, not the
    // gears of an earlier call. A reference kept by a caller changes with it.
    _topSpeedsByGear.clear();
    if (!_dragCarSO) {
        ReportMissingAsset();
        return _topSpeedsByGear;
    }
    for (const auto& [gear, topSpeed] : _dragCarSO->GetTopSpeedsByGear())
        _topSpeedsByGear[gear] = topSpeed;
    return _topSpeedsByGear;
}

void DragCar::Reflect(Platform::FieldVisitor& visitor) {
    LeveledItemBase::Reflect(visitor);
    Platform::Field(visitor, "_dragCarSO", _dragCarSO);
    Platform::Field(visitor, "_tires", _tires);
}

void DragCar::ReportMissingAsset() const {
    Platform::Debug::LogError("DragCar " + name() + " (level " + std::to_string(Level()) +
                              ") has no car data asset");
}

}  // namespace Brisa::Game
