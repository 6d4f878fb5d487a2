/*
 * Keeps one presenter in a static slot and builds new ones for it. Each Play overload goes through
 * Build, which creates the presenter and offers it to the general Play. That subscribes to the
 * presenter's Stopped event, so the slot empties whether the presenter is stopped through the
 * facade or directly. The slot and the subscription token belong together: the token is valid only
 * for the presenter in the slot.
 */
#include "tutorial/presenters/TutorialController.h"

#include <utility>

#include "platform/core/Log.h"

namespace Brisa::Tutorial {

void TutorialController::Play(const std::shared_ptr<ITutorial>& tutorial) {
    if (!tutorial)
        return;
    if (_activeTutorial) {
        Platform::Debug::LogWarning("There is a tutorial which is currently running!");
        return;
    }
    tutorial->Play();
    // The handler is stored inside the presenter's own event, so a shared pointer here would make
    // the presenter keep itself alive.
    std::weak_ptr<ITutorial> played = tutorial;
    _stoppedToken = tutorial->AddStopped([played] {
        auto stopped = played.lock();
        if (!stopped)
            return;
        stopped->RemoveStopped(std::exchange(_stoppedToken, 0));
        // Only the presenter still in the slot may empty it.
        if (_activeTutorial == stopped)
            _activeTutorial.reset();
    });
    _activeTutorial = tutorial;
}

void TutorialController::StopActiveTutorial() {
    if (!_activeTutorial) {
        Platform::Debug::LogWarning("There is not an active tutorial!");
        return;
    }
    // The Stopped handler empties the slot during Stop; this local share keeps the presenter alive
    // until Stop returns.
    std::shared_ptr<ITutorial> active = _activeTutorial;
    active->Stop();
    // Still needed when Stop returns early because the resources are gone, as Stopped is not
    // raised then.
    _activeTutorial.reset();
}

void TutorialController::ForgetActiveTutorial() {
    // Unsubscribing first means a late stop of the forgotten presenter no longer reaches the slot.
    if (_activeTutorial)
        _activeTutorial->RemoveStopped(std::exchange(_stoppedToken, 0));
    _activeTutorial.reset();
}

std::shared_ptr<UiTapTutorial> TutorialController::PlayUiTapTutorial(
    const Platform::Vector3& uiTapPos) {
    return Build<UiTapTutorial>(uiTapPos);
}

std::shared_ptr<UiTapTutorial> TutorialController::PlayUiTapTutorial(
    Platform::Transform& uiTapPoint) {
    return Build<UiTapTutorial>(uiTapPoint);
}

std::shared_ptr<UiTapTutorial> TutorialController::PlayUiTapTutorial(TutorialHandBehaviour& hand) {
    return Build<UiTapTutorial>(hand);
}

std::shared_ptr<UiReleaseInputTutorial> TutorialController::PlayUiReleaseInputTutorial(
    const Platform::Vector3& uiTapPos) {
    return Build<UiReleaseInputTutorial>(uiTapPos);
}

std::shared_ptr<UiReleaseInputTutorial> TutorialController::PlayUiReleaseInputTutorial(
    Platform::Transform& uiTapPoint) {
    return Build<UiReleaseInputTutorial>(uiTapPoint);
}

std::shared_ptr<WorldTapTutorial> TutorialController::PlayWorldTapTutorial(
    const Platform::Vector3& worldTapPos) {
    return Build<WorldTapTutorial>(worldTapPos);
}

std::shared_ptr<WorldTapTutorial> TutorialController::PlayWorldTapTutorial(
    const Platform::Transform& worldTapPoint) {
    return Build<WorldTapTutorial>(worldTapPoint);
}

// The given hand does the gesture, but Stop still depends on TutorialResources being there.
std::shared_ptr<WorldTapTutorial> TutorialController::PlayWorldTapTutorial(
    TutorialHandBehaviour& hand) {
    return Build<WorldTapTutorial>(hand);
}

// Taken by value and moved on, so a caller can give its path away without a copy.
std::shared_ptr<UiDragTutorial> TutorialController::PlayUiDragTutorial(
    std::vector<Platform::Vector3> uiPath) {
    return Build<UiDragTutorial>(std::move(uiPath));
}

std::shared_ptr<WorldDragTutorial> TutorialController::PlayWorldDragTutorial(
    const std::vector<Platform::Vector3>& worldPath) {
    return Build<WorldDragTutorial>(worldPath);
}

std::shared_ptr<WorldDragTutorial> TutorialController::PlayWorldDragTutorial(
    std::vector<Platform::Ref<Platform::Transform>> worldPath) {
    return Build<WorldDragTutorial>(std::move(worldPath));
}

std::shared_ptr<PointToUiTargetTutorial> TutorialController::PlayPointToUiTargetTutorial(
    Platform::RectTransform& uiTargetPoint) {
    return Build<PointToUiTargetTutorial>(uiTargetPoint);
}

// The target's position is read once at construction; a target that moves later needs a new
// presenter.
std::shared_ptr<PointToWorldTargetTutorial> TutorialController::PlayPointToWorldTargetTutorial(
    const Platform::Transform& worldTargetPoint) {
    return Build<PointToWorldTargetTutorial>(worldTargetPoint);
}

std::shared_ptr<PointToWorldTargetTutorial> TutorialController::PlayPointToUiTargetTutorial(
    const Platform::Vector3& worldTargetPosition) {
    return Build<PointToWorldTargetTutorial>(worldTargetPosition);
}

std::shared_ptr<SwerveTutorial> TutorialController::PlaySwerveTutorial(
    const Platform::Vector3& leftPoint, const Platform::Vector3& rightPoint) {
    return Build<SwerveTutorial>(leftPoint, rightPoint);
}

}  // namespace Brisa::Tutorial
