/*
 * Looks a level up in a table built on first use and falls back to the level itself, so a level
 * outside 1 to 10 still gets a result.
 */
#include "runner/controllers/DamageBoostByCarLevel.h"

namespace Brisa::Runner {

const std::map<int, int>& DamageBoostByCarLevel::Table() {
    static const std::map<int, int> damageBoostByCarLevel = {
        {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}, {10, 10},
    };
    return damageBoostByCarLevel;
}

int DamageBoostByCarLevel::GetDamageBoostByCarLevel(int level) {
    auto found = Table().find(level);
    return found != Table().end() ? found->second : level;
}

}  // namespace Brisa::Runner
