#pragma once
// One entry of a model holder: a levelled model template and its icon. Editor fields
// "leveledItem" (a template reference, {"template": "Cars/Car_1"}) and "itemIcon" (the
// icon's sprite path as UI images name it, "Icons/Car_1").

#include <string>

#include "assembly/LeveledItemBase.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Object.h"

namespace Brisa::Game {

struct LeveledGroup {
    Platform::Ref<LeveledItemBase> leveledItem;
    std::string itemIcon;

    void Reflect(Platform::FieldVisitor& visitor) {
        Platform::Field(visitor, "leveledItem", leveledItem);
        Platform::Field(visitor, "itemIcon", itemIcon);
    }
};

}  // namespace Brisa::Game
