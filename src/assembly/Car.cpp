/*
 * Presents the car's references to a field visitor under their editor names, after the fields of
 * the base class.
 */
#include "assembly/Car.h"

#include "platform/core/FieldVisitor.h"

namespace Brisa::Game {

void Car::Reflect(Platform::FieldVisitor& visitor) {
    LeveledItemBase::Reflect(visitor);
    Platform::Field(visitor, "_carBody", _carBody);
    Platform::Field(visitor, "_tiresToRotate", _tiresToRotate);
    Platform::Field(visitor, "_tires", _tires);
    Platform::Field(visitor, "_tireTrackSpawners", _tireTrackSpawners);
}

}  // namespace Brisa::Game
