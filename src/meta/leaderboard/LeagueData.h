#pragma once
// The leagues of the leaderboard, a data asset ("Meta/Leagues"):
//
//     {"type": "LeagueDataList", "fields": {"_leagueData": [
//         {"LeagueName": "BRONZE", "PlayerCount": 50, "FirstPlayerDistance": 2000}, ...]}}
//
// in league order. A league has PlayerCount drivers; the player enters it at that
// position. ScorePerProgress is FirstPlayerDistance / PlayerCount (integer division, 0 for
// a league without drivers): the metres one place is worth. The player's climb per showing
// is bought with it (LeaderboardScoreTracker.h).

#include <string>
#include <vector>

#include "platform/core/FieldVisitor.h"
#include "platform/resources/DataAsset.h"
#include "platform/resources/DataAssetRegistry.h"

namespace Brisa::Game {

enum class LeagueIndicatorState : int { Locked = 0, Current = 1, Passed = 2 };

struct LeagueData {
    std::string LeagueName;
    int PlayerCount = 0;
    int FirstPlayerDistance = 0;

    int ScorePerProgress() const { return PlayerCount > 0 ? FirstPlayerDistance / PlayerCount : 0; }
    void Reflect(Platform::FieldVisitor& visitor);
};

class LeagueDataList : public Platform::DataAsset {
public:
    std::vector<LeagueData> Leagues;

    // The league at `index`, held to the list (null for an empty list): a stored index
    // below 0 reads the first league, one past the end the last.
    const LeagueData* At(int index) const;
    int LastIndex() const { return static_cast<int>(Leagues.size()) - 1; }

    void Reflect(Platform::FieldVisitor& visitor) override;
};

inline const Platform::DataAssetType<LeagueDataList> kLeagueDataListDataAssetType{"LeagueDataList"};

}  // namespace Brisa::Game
