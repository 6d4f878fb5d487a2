#pragma once
// The car level that goes with how many times the player has reached the end of the game
// content, and the car-upgrade level that matches it:
//
//   end-reached count   0    1    2 and more
//   car level           6   10   10
//   upgrade level      25   45   45          (car level - 1) × CarLevelPerModel
//
// Counts beyond the table take its last entry, so the look-ups hold for every finish
// after the third; a negative count (not reachable in play) takes the first.

#include <map>

namespace Brisa::Game {

class CarLevelsByEndReached {
public:
    static int GetCarLevelByEndReached(int endReachedCount);
    static int GetUpgradeLevelByEndReached(int endReachedCount);

private:
    static const std::map<int, int>& CarLevelsTable();
};

}  // namespace Brisa::Game
