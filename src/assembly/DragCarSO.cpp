/*
 * Binds the asset's acceleration and gear table to the field names in its data.
 */
#include "assembly/DragCarSO.h"

#include "platform/core/FieldVisitor.h"

namespace Brisa::Game {

void DragCarSO::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_acceleration", _acceleration);
    Platform::Field(visitor, "_topSpeedsByGear", _topSpeedsByGear);
}

}  // namespace Brisa::Game
