/*
 * Looks a drag level up in a small table first and falls back to a formula for the others.
 */
#include "flow/level/DragLevelUnlockLevels.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Brisa::Game {

const std::map<int, int> DragLevelUnlockLevels::_dragLevelUnlockRequirements{{1, 9}, {2, 19}};

int DragLevelUnlockLevels::GetLevelRequirementForDrag(int dragLevel) {
    if (auto entry = _dragLevelUnlockRequirements.find(dragLevel);
        entry != _dragLevelUnlockRequirements.end())
        return entry->second;
    // Drag level 3 gives 29; the largest int gives 21474836469, which is cut to 2147483647.
    std::int64_t requirement = static_cast<std::int64_t>(dragLevel) * 10 - 1;
    return static_cast<int>(std::clamp<std::int64_t>(requirement, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

}  // namespace Brisa::Game
