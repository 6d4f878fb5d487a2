/*
 * Pauses the race at each perfect-zone signal and waits for a gear increase to resume it. The
 * observers made in OnStart last for the whole step, while the _increasedGear one is held just for
 * the length of a prompt. Completion and disposal both end in LetGoOfRace, which undoes whatever
 * is still in place.
 */
#include "tutorial/steps/ShiftUpUntilEndStep.h"

#include "drag/RaceController.h"
#include "drag/ShiftController.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Time.h"
#include "platform/ui/Screen.h"
#include "tutorial/presenters/TutorialController.h"
#include "tutorial/presenters/TutorialUtils.h"

namespace Brisa::Tutorial {

using Game::RaceController;
using Game::ShiftController;

void ShiftUpUntilEndStep::OnStart() {
    _raceCompleted =
        TillerUtils::Subscription::To(RaceController::RaceCompleted, [this] { Complete(); });
    _reachedMaxGear =
        TillerUtils::Subscription::To(ShiftController::ReachedMaxGear, [this] { Complete(); });
    _reachedPerfect = TillerUtils::Subscription::To(ShiftController::ReachedPerfectPercentage,
                                                    [this] { OnReachedPerfectZone(); });
}

void ShiftUpUntilEndStep::OnReachedPerfectZone() {
    Platform::Time::SetTimeScale(0.0f);
    // Marks the freeze as this step's own; RestoreTimeScale does nothing without it.
    _frozeTime = true;
    const Platform::Vector2 screen = Platform::Screen::size();
    // Without a rectangle the hand taps at half the screen's width and a quarter of its height:
    // (540, 480) on a 1080 x 1920 screen.
    const Platform::Vector3 at = _clickPosition
                                     ? _clickPosition->Position()
                                     : Platform::Vector3(screen.x * 0.5f, screen.y * 0.25f, 0.0f);
    // If the signal comes again while a prompt is up, the old hand is stopped before _tutorial is
    // overwritten.
    StopPresenter();
    _tutorial = TutorialUtils::SetHandText(TutorialController::PlayUiTapTutorial(at), HandText,
                                           TextPosition::Top);
    // Observed from here on, so a shift made with no prompt showing never reaches OnShiftedUp and
    // its stop of the active tutorial.
    _increasedGear =
        TillerUtils::Subscription::To(ShiftController::IncreasedGear, [this] { OnShiftedUp(); });
}

void ShiftUpUntilEndStep::OnShiftedUp() {
    RestoreTimeScale();
    TutorialController::StopActiveTutorial();
    // The controller has just been told to stop the hand, so the pointer is dropped without
    // another Stop from StopPresenter.
    _tutorial.reset();
    _increasedGear.Reset();
}

void ShiftUpUntilEndStep::OnComplete() {
    LetGoOfRace();
}

void ShiftUpUntilEndStep::Dispose() {
    TutorialStep::Dispose();
    LetGoOfRace();
}

// Can run twice, since the runner disposes a step after completing it. The second pass finds
// _tutorial empty and _frozeTime false, so it neither stops a presenter nor touches the time
// scale.
void ShiftUpUntilEndStep::LetGoOfRace() {
    StopPresenter();
    _raceCompleted.Reset();
    _reachedPerfect.Reset();
    _increasedGear.Reset();
    _reachedMaxGear.Reset();
    RestoreTimeScale();
}

// Only the freeze this step made is undone; a time scale set by anything else stays.
void ShiftUpUntilEndStep::RestoreTimeScale() {
    if (!_frozeTime)
        return;
    _frozeTime = false;
    Platform::Time::SetTimeScale(1.0f);
}

void ShiftUpUntilEndStep::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_clickPosition", _clickPosition);
}

}  // namespace Brisa::Tutorial
