#pragma once
// ConveyorBeltController: the scene singleton that carries the junk lumps of finished car
// pieces along the belt beside the runner track to the shredder at its end. It lives in
// the game scene (a level is built in the same frame in which the last one is destroyed,
// so a singleton inside a level would meet its predecessor); each level brings its own
// belt and shredder, which the controller finds by a ray cast.
//
// MoveItemToBelt(item): the item scales to 0.7 and jumps (height 2, one jump) onto the
// belt at world x = −8 (the belt's fixed place), y = `_topOfBeltPositionY`, z = its own
// z + `_moveItemToBeltZOffset`, both in `_moveItemToBeltAnimDuration`; then
// MoveItemForward(item).
// MoveItemForward(item): a ray from the item along world +z, 300 units long, against
// `_shredderLayer`. Without a hit the item stays where it is. With one, the item rides
// toward the hit point's z at `_itemZSpeed` units per second (linear); as soon as it is
// less than 2 units short of that point the ride stops and the item is switched off. A
// shredder whose trigger the item's own collider reaches first destroys it on the way.
//
// Editor fields: "_shredderLayer" (mask, the Shredder layer), "_topOfBeltPositionY" (0.2),
// "_moveItemToBeltAnimDuration" (0.5), "_moveItemToBeltZOffset" (2), "_itemZSpeed" (10).

#include "assembly/AssemblyLayers.h"
#include "framework/utils/Singleton.h"
#include "platform/core/GameObject.h"
#include "platform/resources/ComponentRegistry.h"

namespace Brisa::Game {

class ConveyorBeltController : public TillerUtils::Singleton<ConveyorBeltController> {
public:
    static constexpr float BeltX = -8.0f;
    static constexpr float ItemScaleOnBelt = 0.7f;
    static constexpr float JumpHeight = 2.0f;
    static constexpr float ShredderRayLength = 300.0f;
    static constexpr float StopShortOfShredder = 2.0f;

    void MoveItemToBelt(Platform::GameObject& itemToMoveToBelt);
    void MoveItemForward(Platform::GameObject& itemToMoveForward);

    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    int _shredderLayer = AssemblyLayers::ShredderMask;
    float _topOfBeltPositionY = 0.2f;
    float _moveItemToBeltAnimDuration = 0.5f;
    float _moveItemToBeltZOffset = 2.0f;
    float _itemZSpeed = 10.0f;
};

inline const Platform::ComponentType<ConveyorBeltController> kConveyorBeltControllerComponentType{
    "ConveyorBeltController"};

}  // namespace Brisa::Game
