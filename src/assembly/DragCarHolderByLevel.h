#pragma once
// The drag-race car models by level: an editor dictionary "_dragCarGroup" from level to a
// DragCar template, in data
//
//     "_dragCarHolder": {"_dragCarGroup": {"m_keys": [1, 4],
//         "m_values": [{"template": "DragCars/DragCar_1"}, {"template": "DragCars/DragCar_4"}]}}
//
// Unlike the car and weapon holders, levels need not run without gaps: a level with its
// own entry gets that model; any other level gets the model of the highest level below it,
// or, below the lowest level of all, the lowest one. So the levels the player reaches
// after the last model keep the last model.

#include "assembly/DragCar.h"
#include "framework/utils/SerializableDictionary.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Object.h"

namespace Brisa::Game {

class DragCarGroup : public TillerUtils::SerializableDictionary<int, Platform::Ref<DragCar>> {};

class DragCarHolderByLevel {
public:
    DragCarHolderByLevel() = default;
    explicit DragCarHolderByLevel(DragCarGroup dragCarGroup);

    // The model for the level as above; null (and an error logged) when the dictionary is
    // empty or the entry has no model.
    DragCar* GetDragCarOfLevel(int level) const;

    void Reflect(Platform::FieldVisitor& visitor);

private:
    DragCarGroup _dragCarGroup;
};

}  // namespace Brisa::Game
