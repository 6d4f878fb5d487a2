/*
 * Switches between three cameras by activating one object and deactivating the others. Awake
 * gathers the cameras into the list that TransitionToCamera walks, so it has to run before any
 * switch. The cues come from two event subscriptions, dropped on disable and renewed on a later
 * enable.
 */
#include "runner/controllers/endgame/CameraTransitionController.h"

#include <string>
#include <utility>

#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "runner/controllers/InLevelController.h"
#include "runner/controllers/endgame/EndGameTrigger.h"

namespace Brisa::Runner {

void CameraTransitionController::Awake() {
    _cameras = {_idleCamera, _playingCamera, _endGameCamera};
    // Same order as `_cameras`, since the index picks the name for the error line.
    const char* names[] = {"_idleCamera", "_playingCamera", "_endGameCamera"};
    for (std::size_t i = 0; i < _cameras.size(); ++i) {
        if (!_cameras[i])
            Platform::Debug::LogError("CameraTransitionController: " + name() + " has no " +
                                      names[i]);
    }
}

void CameraTransitionController::Start() {
    Listen();
}

void CameraTransitionController::OnEnable() {
    // Before Start has run, listening is left to Start.
    if (HasStarted())
        Listen();
}

void CameraTransitionController::Listen() {
    _gameStarted =
        TillerUtils::Subscription::To(InLevelController::GameStarted, [this] { OnGameStarted(); });
    _endGameStarted = TillerUtils::Subscription::To(EndGameTrigger::EndGameStarted,
                                                    [this] { OnEndGameStarted(); });
}

void CameraTransitionController::OnDisable() {
    _gameStarted.Reset();
    _endGameStarted.Reset();
}

void CameraTransitionController::TransitionToCamera(Platform::GameObject* camera) {
    // Returning here leaves the current camera on; going on would switch off every listed camera.
    if (!camera) {
        Platform::Debug::LogError("CameraTransitionController: " + name() +
                                  " was asked to switch to a missing camera");
        return;
    }
    // Activated before the others go off, so there is no moment without an active camera.
    camera->SetActive(true);
    for (const auto& other : _cameras) {
        if (other && other.Get() != camera)
            other->SetActive(false);
    }
}

void CameraTransitionController::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_idleCamera", _idleCamera);
    Platform::Field(visitor, "_playingCamera", _playingCamera);
    Platform::Field(visitor, "_endGameCamera", _endGameCamera);
}

}  // namespace Brisa::Runner
