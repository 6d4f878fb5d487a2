/*
 * Connects the sequences to the events that start them: a level start for two, a swerve trigger
 * for the third. Subscriptions are made in OnInitialize, which the base skips when the record is
 * already completed.
 */
#include "tutorial/steps/Sequences.h"

#include "flow/level/LevelBehaviour.h"
#include "flow/level/LevelController.h"
#include "tutorial/steps/SwerveTutorialTrigger.h"

namespace Brisa::Tutorial {
namespace {

bool IsLoadingDragLevel() {
    auto* levels =
        Platform::Engine::Instance().GetScene().FindObjectOfType<Game::LevelController>();
    return levels && levels->IsLoadingDragLevel();
}

}  // namespace

void MoveWithJoystickSequence::OnInitialize(TutorialSequenceData&) {
    _levelStarted =
        TillerUtils::Subscription::To(Game::LevelBehaviour::Started, [this] { Start(); });
}

void DragRaceSequence::OnInitialize(TutorialSequenceData&) {
    _levelStarted =
        TillerUtils::Subscription::To(Game::LevelBehaviour::Started, [this] { OnLevelStarted(); });
}

void DragRaceSequence::OnLevelStarted() {
    if (IsActive())
        Cancel();
    if (IsLoadingDragLevel())
        Start();
}

void SwerveSequence::OnInitialize(TutorialSequenceData&) {
    // SwerveSequence has no OnDispose, so the subscription outlives a Dispose; without this check
    // a later Initialize would replace it.
    if (!_triggered.IsActive())
        _triggered = TillerUtils::Subscription::To(SwerveTutorialTrigger::SwerveTutorialTriggered,
                                                   [this] { Start(); });
}

void SwerveSequence::Complete() {
    SetActive(false);
    InvokeCompletedEvent();
    Dispose();
    // Must follow Dispose, which empties the runner's queue; refilling earlier would leave nothing
    // for the next trigger to play.
    PopulateSkippedSteps(0);
}

}  // namespace Brisa::Tutorial
