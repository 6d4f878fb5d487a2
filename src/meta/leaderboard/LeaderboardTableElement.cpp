/*
 * Shows the player's stored standing and plays the climb that earlier runs have paid for.
 * Initialize, UpdateLeaderboard and PlayUpdateAnimation belong in that order: the second works out
 * position, league and climb length, and the third uses them. The final position is stored before
 * the rows move, so a climb that is stopped midway still counts.
 */
#include "meta/leaderboard/LeaderboardTableElement.h"

#include <algorithm>
#include <utility>

#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "stats/PlayerData.h"

namespace Brisa::Game {

void LeaderboardTableElement::Initialize() {
    PlayerData& data = PlayerData::Instance();
    const LeagueDataList* leagues = _leagueData.Get();
    // An index of 0 or more means the player has already entered, so reopening never resets the
    // standing.
    if (data.LeaderboardLeagueIndex() >= 0 || !leagues || leagues->Leagues.empty())
        return;
    data.SetLeaderboardLeagueIndex(0);
    data.SetLeaderboardPosition(leagues->Leagues.front().PlayerCount);
}

void LeaderboardTableElement::UpdateLeaderboard() {
    const LeagueDataList* leagues = _leagueData.Get();
    if (!leagues || leagues->Leagues.empty()) {
        Platform::Debug::LogWarning("LeaderboardTableElement: no leagues are set");
        return;
    }
    PlayerData& data = PlayerData::Instance();
    _playerCurrentPosition = data.LeaderboardPosition();
    _playerCurrentScore = data.LeaderboardScore();
    _currentLeagueDataIndex = std::clamp(data.LeaderboardLeagueIndex(), 0, leagues->LastIndex());
    // The completion test reads the position set just above. When it fails at position 1 after
    // Initialize, a further league exists, so the increment stays within the list.
    if (_playerCurrentPosition == 1 && !IsLeaderboardCompleted()) {
        data.SetLeaderboardLeagueIndex(++_currentLeagueDataIndex);
        _playerCurrentPosition = leagues->At(_currentLeagueDataIndex)->PlayerCount;
    }
    // The copy has to be made before ShowLeague, which takes the label's name from it.
    _currentLeagueData = *leagues->At(_currentLeagueDataIndex);
    ShowLeague();
    // At position 4 with 10 places stored, the climb is 3; at position 1 it is 0. The inner max
    // keeps the upper bound from falling below the lower one, which std::clamp does not allow.
    // GetMovementTime reads this amount, so it is set before the frame is updated.
    _progressAmount =
        std::clamp(data.LeaderboardPlacesToClimb(), 0, std::max(_playerCurrentPosition - 1, 0));
    if (LeaderboardCompetitorsFrame* frame = _competitorsFrame.Get())
        frame->UpdateProgress(_playerCurrentPosition, GetMovementTime(), _progressAmount);
}

void LeaderboardTableElement::ShowLeague() {
    for (std::size_t i = 0; i < _leagueIndicatorElements.size(); ++i) {
        LeaderboardLeagueIndicatorElement* badge = _leagueIndicatorElements[i].Get();
        // A missing badge is skipped but keeps its index, so the badges after it still match their
        // leagues.
        if (!badge)
            continue;
        const int league = static_cast<int>(i);
        badge->SetState(league < _currentLeagueDataIndex    ? LeagueIndicatorState::Passed
                        : league == _currentLeagueDataIndex ? LeagueIndicatorState::Current
                                                            : LeagueIndicatorState::Locked);
    }
    if (Platform::Text* label = _leagueIndicatorText.Get())
        label->SetText(_currentLeagueData.LeagueName + LeagueSuffix);
}

// Combines the stored league index with the position cached by UpdateLeaderboard, so the answer is
// meaningful only after that call.
bool LeaderboardTableElement::IsLeaderboardCompleted() const {
    const LeagueDataList* leagues = _leagueData.Get();
    return leagues && PlayerData::Instance().LeaderboardLeagueIndex() >= leagues->LastIndex() &&
           _playerCurrentPosition == 1;
}

float LeaderboardTableElement::GetMovementTime() const {
    const int places = std::clamp(_progressAmount, 1, 20);
    return PlayerElementMoveMinTime + static_cast<float>(places - 1) *
                                          (PlayerElementMoveMaxTime - PlayerElementMoveMinTime) /
                                          19.0f;
}

void LeaderboardTableElement::PlayUpdateAnimation(std::function<void()> onUpdateAnimationComplete) {
    PlayerData& data = PlayerData::Instance();
    // Cleared ahead of the early return, so places earned at the very top are dropped instead of
    // piling up.
    data.SetLeaderboardPlacesToClimb(0);
    LeaderboardCompetitorsFrame* frame = _competitorsFrame.Get();
    if (IsLeaderboardCompleted() || !frame || !_leagueData || _leagueData->Leagues.empty()) {
        if (onUpdateAnimationComplete)
            onUpdateAnimationComplete();
        return;
    }
    // Position 12 with a climb of 5 is stored as 7. The amount itself is kept, so
    // UpdateLeaderboard must run again before another climb, or the same places would be
    // subtracted twice.
    _playerCurrentPosition -= _progressAmount;
    data.SetLeaderboardPosition(_playerCurrentPosition);
    // Dropping any earlier subscription first leaves one listener, so a climb's end is reported
    // once.
    frame->OrderingCompleted.Remove(std::exchange(_orderingToken, 0));
    _orderingToken = frame->OrderingCompleted.Add([this] { OnOrderingCompleted(); });
    frame->ReorderCompetitors(std::move(onUpdateAnimationComplete));
}

// Unsubscribes before raising the event, so a listener that starts another climb does not lose the
// new subscription.
void LeaderboardTableElement::OnOrderingCompleted() {
    if (LeaderboardCompetitorsFrame* frame = _competitorsFrame.Get())
        frame->OrderingCompleted.Remove(std::exchange(_orderingToken, 0));
    ProgressUpdateCompleted.Invoke();
}

// With the subscription gone, a stopped climb does not raise ProgressUpdateCompleted.
void LeaderboardTableElement::StopAnimation() {
    if (LeaderboardCompetitorsFrame* frame = _competitorsFrame.Get()) {
        frame->StopReordering();
        frame->OrderingCompleted.Remove(std::exchange(_orderingToken, 0));
    }
}

void LeaderboardTableElement::Reset() {
    if (LeaderboardCompetitorsFrame* frame = _competitorsFrame.Get())
        frame->Reset();
}

void LeaderboardTableElement::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_competitorsFrame", _competitorsFrame);
    Platform::Field(visitor, "_leagueIndicatorElements", _leagueIndicatorElements);
    Platform::Field(visitor, "_leagueIndicatorText", _leagueIndicatorText);
    Platform::Field(visitor, "_leagueData", _leagueData);
}

}  // namespace Brisa::Game
