#pragma once
// The damage boost a car level gives: the number of weapon models the car level counts
// for in the weapon damage (PlayerController). The table holds 1 → 1 … 10 → 10, and a
// level without an entry boosts by the level itself, so the result always equals the
// level (0 gives 0, 12 gives 12).

#include <map>

namespace Brisa::Runner {

class DamageBoostByCarLevel {
public:
    DamageBoostByCarLevel() = delete;

    static int GetDamageBoostByCarLevel(int level);

private:
    static const std::map<int, int>& Table();
};

}  // namespace Brisa::Runner
