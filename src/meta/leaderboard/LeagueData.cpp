/*
 * Lists the league fields for the field visitor and looks a league up by a clamped index.
 */
#include "meta/leaderboard/LeagueData.h"

#include <algorithm>

namespace Brisa::Game {

void LeagueData::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "LeagueName", LeagueName);
    Platform::Field(visitor, "PlayerCount", PlayerCount);
    Platform::Field(visitor, "FirstPlayerDistance", FirstPlayerDistance);
}

const LeagueData* LeagueDataList::At(int index) const {
    // The empty check has to come first: LastIndex() would be -1, and std::clamp is undefined when
    // its upper bound lies below the lower one.
    if (Leagues.empty())
        return nullptr;
    return &Leagues[static_cast<std::size_t>(std::clamp(index, 0, LastIndex()))];
}

void LeagueDataList::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_leagueData", Leagues);
}

}  // namespace Brisa::Game
