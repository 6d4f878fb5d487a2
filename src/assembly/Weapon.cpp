/*
 * Binds the shooting transform after the base class has bound the level.
 */
#include "assembly/Weapon.h"

#include "platform/core/FieldVisitor.h"

namespace Brisa::Game {

void Weapon::Reflect(Platform::FieldVisitor& visitor) {
    LeveledItemBase::Reflect(visitor);
    Platform::Field(visitor, "_shootingTransform", _shootingTransform);
}

}  // namespace Brisa::Game
