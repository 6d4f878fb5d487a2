#pragma once
// EnvironmentHealthLists: the block healths of an end-game zone, one list per number of
// ends the player has reached so far, so every zone is harder than the last.
//
// Editor fields (lists of int, one value per row of three blocks):
//   "firstEnvironmentHealthList"   end-reached count 0
//   "secondEnvironmentHealthList"  count 1
//   "thirdEnvironmentHealthList"   count 2
//   "forthEnvironmentHealthList"   count 3
// environmentHealthLists is run-time state, filled by BuildEnvironmentLists (or its alias
// Initialize), which appends the four lists, first to forth; it is not editor data.
//
// GetCurrentList(playerTier) repeats every value of the chosen list three times in a row,
// one value for each block of a row: [40, 60] gives [40, 40, 40, 60, 60, 60]. The lists
// only cover counts 0 to 3: a higher count takes the last list (the hardest stays the
// hardest), a negative one the first. Before the lists are built the result is empty.

#include <vector>

#include "platform/core/FieldVisitor.h"

namespace Brisa::Runner {

struct EnvironmentHealthLists {
    static constexpr int BlocksPerRow = 3;

    std::vector<int> firstEnvironmentHealthList;
    std::vector<int> secondEnvironmentHealthList;
    std::vector<int> thirdEnvironmentHealthList;
    std::vector<int> forthEnvironmentHealthList;

    std::vector<std::vector<int>> environmentHealthLists;

    void BuildEnvironmentLists();
    void Initialize() { BuildEnvironmentLists(); }
    std::vector<int> GetCurrentList(int playerTier) const;

    void Reflect(Platform::FieldVisitor& visitor);
};

}  // namespace Brisa::Runner
