#pragma once
// LeaderboardScoreTracker: makes the player's standing in the leaderboard follow their
// play. The rule:
//   - every runner level raises LeaderboardScore by the distance the car drove in it, in
//     whole metres (world z at the run's end minus at its start, never below 0);
//   - that distance buys places at the league's ScorePerProgress (metres per place,
//     rounded down), and a won level buys at least one place; the places add up in
//     LeaderboardPlacesToClimb until the leaderboard next shows, which climbs them
//     (capped so the climb ends at first place at the highest) and uses them up;
//   - the league whose price counts is the one the player will be in at that showing: the
//     first league before the table was ever shown, the next one while the player waits at
//     first place of a league that is not the last.
// A drag race counts for nothing here. A league with no price (ScorePerProgress 0) is
// climbed by won levels only.
//
// One sits in the game scene; it listens to the run's GameStarted and GameEnded while
// enabled and finds the car by its "Player" tag when the run starts.
//
// Editor fields: "_leagueData" (LeagueDataList asset, the leaderboard's leagues).

#include "framework/utils/Event.h"
#include "meta/leaderboard/LeagueData.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/resources/ComponentRegistry.h"

namespace Brisa::Game {

class LeaderboardScoreTracker : public Platform::Behaviour {
public:
    // The places a run of `distance` metres buys at `league`'s price (at least one when
    // won).
    static int PlacesBought(int distance, bool isSuccess, const LeagueData* league);

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    void OnGameStarted();
    void OnGameEnded(bool isSuccess);
    const LeagueData* UpcomingLeague() const;

    Platform::Ref<LeagueDataList> _leagueData;
    Platform::Ref<Platform::GameObject> _car;
    float _startZ = 0;
    TillerUtils::EventToken _startedToken = 0;
    TillerUtils::EventToken _endedToken = 0;
};

inline const Platform::ComponentType<LeaderboardScoreTracker> kLeaderboardScoreTrackerComponentType{
    "LeaderboardScoreTracker"};

}  // namespace Brisa::Game
