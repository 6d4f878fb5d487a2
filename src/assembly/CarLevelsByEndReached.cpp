/*
 * Maps an end-reached count to a car level, clamping it to the table's first and last keys, and
 * derives the upgrade level.
 */
#include "assembly/CarLevelsByEndReached.h"

#include "runner/model/Constants.h"

namespace Brisa::Game {

const std::map<int, int>& CarLevelsByEndReached::CarLevelsTable() {
    static const std::map<int, int> _carLevelsByEndReached{{0, 6}, {1, 10}, {2, 10}};
    return _carLevelsByEndReached;
}

int CarLevelsByEndReached::GetCarLevelByEndReached(int endReachedCount) {
    const std::map<int, int>& table = CarLevelsTable();
    if (endReachedCount <= table.begin()->first)
        return table.begin()->second;
    if (endReachedCount >= table.rbegin()->first)
        return table.rbegin()->second;
    // Only counts strictly between the end keys arrive here; at() throws on a gap, so keys must
    // stay consecutive.
    return table.at(endReachedCount);
}

int CarLevelsByEndReached::GetUpgradeLevelByEndReached(int endReachedCount) {
    return (GetCarLevelByEndReached(endReachedCount) - 1) * Runner::Constants::CarLevelPerModel;
}

}  // namespace Brisa::Game
