/*
 * Picks a drag-car model for a level in one pass over the dictionary, with no look-up table to
 * build beforehand.
 */
#include "assembly/DragCarHolderByLevel.h"

#include <string>
#include <utility>

#include "platform/core/Log.h"

namespace Brisa::Game {

DragCarHolderByLevel::DragCarHolderByLevel(DragCarGroup dragCarGroup)
    : _dragCarGroup(std::move(dragCarGroup)) {}

DragCar* DragCarHolderByLevel::GetDragCarOfLevel(int level) const {
    using Pair = std::pair<int, Platform::Ref<DragCar>>;
    const Pair* highestAtOrBelow = nullptr;
    const Pair* lowest = nullptr;
    for (const Pair& pair : _dragCarGroup) {
        // Entries may come in any order, as both candidates are compared by key. With keys 1 and
        // 4, level 3 picks 1 and level 9 picks 4; level 0 has nothing at or below it and falls
        // back to the lowest, 1.
        if (pair.first <= level && (!highestAtOrBelow || pair.first > highestAtOrBelow->first))
            highestAtOrBelow = &pair;
        if (!lowest || pair.first < lowest->first)
            lowest = &pair;
    }
    const Pair* chosen = highestAtOrBelow ? highestAtOrBelow : lowest;
    DragCar* model = chosen ? chosen->second.Get() : nullptr;
    if (!model) {
        Platform::Debug::LogError("DragCarHolderByLevel: no drag car model for level " +
                                  std::to_string(level));
    }
    return model;
}

void DragCarHolderByLevel::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_dragCarGroup", _dragCarGroup);
}

}  // namespace Brisa::Game
