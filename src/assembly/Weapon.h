#pragma once
// A weapon model mounted on the runner car. Editor field, besides the level:
// "_shootingTransform", where projectiles leave the weapon.

#include "assembly/LeveledItemBase.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/resources/ComponentRegistry.h"

namespace Brisa::Game {

class Weapon : public LeveledItemBase {
public:
    const Platform::Ref<Platform::Transform>& GetShootingTransform() const {
        return _shootingTransform;
    }

    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    Platform::Ref<Platform::Transform> _shootingTransform;
};

inline const Platform::ComponentType<Weapon> kWeaponComponentType{"Weapon"};

}  // namespace Brisa::Game
