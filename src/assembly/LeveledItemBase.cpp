/*
 * Binds the level; Weapon and DragCar call this before binding their own fields.
 */
#include "assembly/LeveledItemBase.h"

#include "platform/core/FieldVisitor.h"

namespace Brisa::Game {

void LeveledItemBase::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_level", _level);
}

}  // namespace Brisa::Game
