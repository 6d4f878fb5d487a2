/*
 * Turns each run into leaderboard progress. The start event records the car and its z; the end
 * event measures the distance, adds it to the stored score and adds the places it buys to the
 * stored climb. Both totals live in PlayerData, where LeaderboardTableElement later reads them.
 */
#include "meta/leaderboard/LeaderboardScoreTracker.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/FieldVisitor.h"
#include "runner/controllers/InLevelController.h"
#include "stats/PlayerData.h"

namespace Brisa::Game {

using Runner::InLevelController;

namespace {

// Adds in 64 bits and caps at the int maximum, so 2147483647 + 5 stays 2147483647. The lower end
// needs no cap because b is 0 or more in both calls.
int SaturatedSum(int a, int b) {
    return static_cast<int>(
        std::min<std::int64_t>(std::int64_t{a} + b, std::numeric_limits<int>::max()));
}

}  // namespace

// A missing league or a price of 0 buys nothing, which also avoids dividing by zero. At 50 metres
// per place, 120 metres buy 2 places; 30 metres buy 0, raised to 1 by a win.
int LeaderboardScoreTracker::PlacesBought(int distance, bool isSuccess, const LeagueData* league) {
    const int price = league ? league->ScorePerProgress() : 0;
    const int bought = price > 0 ? std::max(distance, 0) / price : 0;
    return std::max(bought, isSuccess ? 1 : 0);
}

void LeaderboardScoreTracker::OnEnable() {
    _startedToken = InLevelController::GameStarted.Add([this] { OnGameStarted(); });
    _endedToken =
        InLevelController::GameEnded.Add([this](bool isSuccess) { OnGameEnded(isSuccess); });
}

void LeaderboardScoreTracker::OnDisable() {
    InLevelController::GameStarted.Remove(std::exchange(_startedToken, 0));
    InLevelController::GameEnded.Remove(std::exchange(_endedToken, 0));
}

void LeaderboardScoreTracker::OnGameStarted() {
    Platform::GameObject* car = Platform::Engine::Instance().GetScene().FindWithTag("Player");
    _car = car;
    _startZ = car ? car->GetTransform().Position().z : 0.0f;
}

void LeaderboardScoreTracker::OnGameEnded(bool isSuccess) {
    const Platform::GameObject* car = _car.Get();
    // Without a car the distance is 0, yet a win still earns its one place.
    const float driven = car ? car->GetTransform().Position().z - _startZ : 0.0f;
    const int distance = static_cast<int>(std::max(0.0f, std::floor(driven)));
    PlayerData& data = PlayerData::Instance();
    data.SetLeaderboardScore(SaturatedSum(data.LeaderboardScore(), distance));
    data.SetLeaderboardPlacesToClimb(SaturatedSum(
        data.LeaderboardPlacesToClimb(), PlacesBought(distance, isSuccess, UpcomingLeague())));
    // With the car dropped, an end event that has no new start before it adds no distance.
    _car.Reset();
}

const LeagueData* LeaderboardScoreTracker::UpcomingLeague() const {
    const LeagueDataList* leagues = _leagueData.Get();
    if (!leagues)
        return nullptr;
    const PlayerData& data = PlayerData::Instance();
    // Foresees the promotion UpdateLeaderboard will make: first place in league 1 of 0 to 2 is
    // priced as league 2. A negative index counts as league 0 without promotion, since Initialize
    // will enter that league whatever position is stored.
    int index = std::max(data.LeaderboardLeagueIndex(), 0);
    if (data.LeaderboardLeagueIndex() >= 0 && data.LeaderboardPosition() == 1 &&
        index < leagues->LastIndex())
        ++index;
    return leagues->At(index);
}

void LeaderboardScoreTracker::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_leagueData", _leagueData);
}

}  // namespace Brisa::Game
