/*
 * Takes an item through two chained tweens: a jump onto the belt, then a ride toward the shredder.
 * The end of the jump starts the ride, and the ray that finds the shredder is cast only then, from
 * the item's place on the belt. The ride is ended by its own update callback, which switches the
 * item off.
 */
#include "assembly/pieces/ConveyorBeltController.h"

#include "platform/core/FieldVisitor.h"
#include "platform/physics/Physics.h"
#include "platform/tween/Tween.h"

namespace Brisa::Game {

void ConveyorBeltController::MoveItemToBelt(Platform::GameObject& itemToMoveToBelt) {
    Platform::Transform& item = itemToMoveToBelt.GetTransform();
    const Platform::Vector3 onBelt{BeltX, _topOfBeltPositionY,
                                   item.Position().z + _moveItemToBeltZOffset};
    // Ends tweens already running on the item, so that they do not compete with the new scale and
    // jump.
    Platform::Tween::Kill(item);
    Platform::Tween::Scale(item, ItemScaleOnBelt, _moveItemToBeltAnimDuration);
    // The jump finishes later, when the item or this controller may be gone; the callback checks
    // both handles before going on.
    Platform::Ref<Platform::GameObject> handle(&itemToMoveToBelt);
    Platform::Ref<ConveyorBeltController> self(this);
    Platform::Tween::Jump(item, onBelt, JumpHeight, 1, _moveItemToBeltAnimDuration)
        .OnComplete([self, handle] {
            if (self && handle)
                self->MoveItemForward(*handle);
        });
}

void ConveyorBeltController::MoveItemForward(Platform::GameObject& itemToMoveForward) {
    Platform::Transform& item = itemToMoveForward.GetTransform();
    Platform::RaycastHit hit;
    if (!Platform::Physics::Raycast(item.Position(), Platform::Mathf::Forward(), ShredderRayLength,
                                    _shredderLayer, hit))
        return;
    const float shredderZ = hit.point.z;
    Platform::Transform* moving = &item;
    // Being speed-based, the tween reads `_itemZSpeed` as units per second instead of a duration:
    // 40 units at speed 10 take 4 s.
    auto ride = Platform::Tween::MoveZ(item, shredderZ, _itemZSpeed)
                    .SetSpeedBased()
                    .SetEase(Platform::Ease::Linear);
    ride.OnUpdate([moving, shredderZ, ride] {
        // For a hit at z 50 the ride ends once the item is past z 48.
        if (shredderZ - moving->Position().z < StopShortOfShredder) {
            ride.Kill();
            moving->GetGameObject().SetActive(false);
        }
    });
}

void ConveyorBeltController::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_shredderLayer", _shredderLayer);
    Platform::Field(visitor, "_topOfBeltPositionY", _topOfBeltPositionY);
    Platform::Field(visitor, "_moveItemToBeltAnimDuration", _moveItemToBeltAnimDuration);
    Platform::Field(visitor, "_moveItemToBeltZOffset", _moveItemToBeltZOffset);
    Platform::Field(visitor, "_itemZSpeed", _itemZSpeed);
}

}  // namespace Brisa::Game
