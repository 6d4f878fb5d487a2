#pragma once
// LeaderboardTableElement: the whole league table of the leaderboard popup: the badges of
// the leagues, the current league's name and the window of rows.
//
// Initialize(), at every opening: a stored league index below 0 means the table has never
// been shown (every new save holds −1): the player then enters the first league, at its
// PlayerCount.
// UpdateLeaderboard():
//   1. P ← LeaderboardPosition, the league ← LeaderboardLeagueIndex (held to the list);
//   2. at position 1 in a league that is not the last, the player moves up: the next
//      league's index is stored and P becomes its PlayerCount (stored with the climb);
//   3. badges: Passed below the current league, Current at it, Locked above; the label
//      reads the league's name followed by " LEAGUE";
//   4. N, the places climbed at this showing: the places the runs since the last showing
//      earned (LeaderboardPlacesToClimb, see LeaderboardScoreTracker.h), capped at P − 1
//      so the climb ends at first place at the highest; the rows are filled for it and the
//      reordering time is GetMovementTime().
// PlayUpdateAnimation(onComplete): when IsLeaderboardCompleted (first place in the last
// league) nothing moves and onComplete runs at once. Otherwise P − N is stored as
// LeaderboardPosition and the places to climb are used up, then the rows pulse and climb
// (LeaderboardCompetitorsFrame.h); at the end ProgressUpdateCompleted is raised and
// onComplete runs.
// GetMovementTime() is 0.5 s for N ≤ 1, rising linearly to 2 s at N = 20 and above.
//
// A table without leagues logs a warning and shows nothing.
//
// Editor fields: "_competitorsFrame" (LeaderboardCompetitorsFrame),
// "_leagueIndicatorElements" (list of LeaderboardLeagueIndicatorElement, in league
// order), "_leagueIndicatorText" (Text), "_leagueData" (LeagueDataList asset).

#include <functional>
#include <vector>

#include "framework/utils/Event.h"
#include "meta/leaderboard/LeaderboardCompetitorsFrame.h"
#include "meta/leaderboard/LeaderboardLeagueIndicatorElement.h"
#include "meta/leaderboard/LeagueData.h"
#include "platform/core/Component.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/ui/Text.h"

namespace Brisa::Game {

class LeaderboardTableElement : public Platform::Behaviour {
public:
    static constexpr float PlayerElementMoveMinTime = 0.5f;
    static constexpr float PlayerElementMoveMaxTime = 2.0f;
    static constexpr const char* LeagueSuffix = " LEAGUE";

    TillerUtils::Event<> ProgressUpdateCompleted;

    void Initialize();
    void UpdateLeaderboard();
    void PlayUpdateAnimation(std::function<void()> onUpdateAnimationComplete);
    // Stops a climb still running (the popup closed meanwhile).
    void StopAnimation();
    void Reset();
    bool IsLeaderboardCompleted() const;
    float GetMovementTime() const;

    const LeagueDataList* Leagues() const { return _leagueData.Get(); }
    int PlayerCurrentPosition() const { return _playerCurrentPosition; }
    int ProgressAmount() const { return _progressAmount; }
    int CurrentLeagueIndex() const { return _currentLeagueDataIndex; }

    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    void ShowLeague();
    void OnOrderingCompleted();

    Platform::Ref<LeaderboardCompetitorsFrame> _competitorsFrame;
    std::vector<Platform::Ref<LeaderboardLeagueIndicatorElement>> _leagueIndicatorElements;
    Platform::Ref<Platform::Text> _leagueIndicatorText;
    Platform::Ref<LeagueDataList> _leagueData;

    int _playerCurrentPosition = 1;
    int _playerCurrentScore = 0;
    int _progressAmount = 0;
    int _currentLeagueDataIndex = 0;
    LeagueData _currentLeagueData;
    TillerUtils::EventToken _orderingToken = 0;
};

inline const Platform::ComponentType<LeaderboardTableElement> kLeaderboardTableElementComponentType{
    "LeaderboardTableElement"};

}  // namespace Brisa::Game
