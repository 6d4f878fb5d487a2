#pragma once
// Base of every levelled model component (Car, Weapon, DragCar). The level is editor
// data, the editor field "_level".

#include "assembly/ILevelledModel.h"
#include "platform/core/Component.h"
#include "platform/resources/ComponentRegistry.h"

namespace Brisa::Game {

class LeveledItemBase : public Platform::Behaviour, public ILevelledModel {
public:
    int Level() const override { return _level; }
    void SetLevel(int level) override { _level = level; }

    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    int _level = 0;
};

inline const Platform::ComponentType<LeveledItemBase> kLeveledItemBaseComponentType{
    "LeveledItemBase"};

}  // namespace Brisa::Game
