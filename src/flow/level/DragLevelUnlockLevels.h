#pragma once
// DragLevelUnlockLevels: the runner level a player must pass before the drag race of a
// given drag level opens, and the base of the reward for a won drag race.
//
// The table holds the designed entries (drag level 1 → 9, drag level 2 → 19); every other
// drag level n needs n × 10 − 1. The result is worked out in 64 bits and saturated to the
// int range, so a huge drag level cannot wrap into a negative requirement.

#include <map>

namespace Brisa::Game {

class DragLevelUnlockLevels {
public:
    static int GetLevelRequirementForDrag(int dragLevel);

private:
    static const std::map<int, int> _dragLevelUnlockRequirements;
};

}  // namespace Brisa::Game
