/*
 * Drives a race through one-way steps: a tap schedules the countdown, the countdown releases the
 * cars, and the finish line ends the level. Two flags keep the tap and the countdown from
 * happening twice. Other objects follow the race through the static events alone.
 */
#include "drag/RaceController.h"

#include "drag/DragFinishLine.h"
#include "flow/input/InputController.h"
#include "flow/level/LevelBehaviour.h"
#include "platform/tween/Tween.h"

namespace Brisa::Game {

void RaceController::Start() {
    _pointerDownToken = InputController::PointerDown.Add([this] { OnPointerDown(); });
    _passedLineToken = DragFinishLine::PlayerPassedLine.Add(
        [this](bool playerWon) { OnPlayerPassedLine(playerWon); });
}

void RaceController::OnDestroy() {
    Unsubscribe();
    DragFinishLine::PlayerPassedLine.Remove(_passedLineToken);
    _passedLineToken = 0;
}

void RaceController::Unsubscribe() {
    InputController::PointerDown.Remove(_pointerDownToken);
    _pointerDownToken = 0;
}

void RaceController::OnPointerDown() {
    if (_tapped)
        return;
    _tapped = true;
    Unsubscribe();
    // The final true selects real time, and the target ties the delayed call to this object.
    Platform::Tween::DelayedCall(
        DelayAfterTap, [this] { StartRaceCountdown(); }, true)
        .SetTarget(*this);
}

void RaceController::StartRaceCountdown() {
    // Needed besides the tap flag because this method is public and can be called without a tap.
    if (_countdownStarted)
        return;
    _countdownStarted = true;
    TimeToStartChanged.Invoke(_timeLeftToStart);
    StartCoroutine(Countdown());
}

Platform::Routine RaceController::Countdown() {
    co_yield Platform::NextFrame{};
    while (_timeLeftToStart > 0) {
        co_yield Platform::WaitForSeconds{SecondsPerCount};
        // Lowered before the event, so TimeLeftToStart() already matches the value listeners
        // receive.
        --_timeLeftToStart;
        TimeToStartChanged.Invoke(_timeLeftToStart);
    }
    RaceStarted.Invoke();
}

void RaceController::OnPlayerPassedLine(bool playerWon) {
    // Raised before the level is looked up, so listeners hear of the finish even without a level
    // above.
    RaceCompleted.Invoke();
    if (auto* level = GetComponentInParent<LevelBehaviour>())
        level->LevelComplete(playerWon, LevelCompleteDelay);
}

}  // namespace Brisa::Game
