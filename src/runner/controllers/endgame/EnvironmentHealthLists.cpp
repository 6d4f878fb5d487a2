/*
 * Copies the four editor lists into one indexable list and expands the chosen one from one value
 * per row to one per block.
 */
#include "runner/controllers/endgame/EnvironmentHealthLists.h"

#include <algorithm>

namespace Brisa::Runner {

// Call once per object: it appends without clearing, and the copies do not follow later changes to
// the editor lists.
void EnvironmentHealthLists::BuildEnvironmentLists() {
    environmentHealthLists.push_back(firstEnvironmentHealthList);
    environmentHealthLists.push_back(secondEnvironmentHealthList);
    environmentHealthLists.push_back(thirdEnvironmentHealthList);
    environmentHealthLists.push_back(forthEnvironmentHealthList);
}

std::vector<int> EnvironmentHealthLists::GetCurrentList(int playerTier) const {
    std::vector<int> perBlock;
    if (environmentHealthLists.empty())
        return perBlock;
    // With four lists `last` is 3, so tier 7 takes index 3 and tier -1 index 0.
    const int last = static_cast<int>(environmentHealthLists.size()) - 1;
    for (int health : environmentHealthLists[std::clamp(playerTier, 0, last)])
        perBlock.insert(perBlock.end(), BlocksPerRow, health);
    return perBlock;
}

void EnvironmentHealthLists::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "firstEnvironmentHealthList", firstEnvironmentHealthList);
    Platform::Field(visitor, "secondEnvironmentHealthList", secondEnvironmentHealthList);
    Platform::Field(visitor, "thirdEnvironmentHealthList", thirdEnvironmentHealthList);
    Platform::Field(visitor, "forthEnvironmentHealthList", forthEnvironmentHealthList);
}

}  // namespace Brisa::Runner
