/*
 * Swaps two camera objects when the player passes the finish line, through a subscription held
 * only while the component is enabled.
 */
#include "drag/DragCameraController.h"

#include "drag/DragFinishLine.h"
#include "platform/core/FieldVisitor.h"

namespace Brisa::Game {

void DragCameraController::Start() {
    Listen();
}

void DragCameraController::OnEnable() {
    // Before the first Start this does nothing, as Start subscribes; after a later re-enable only
    // this call restores the subscription.
    if (HasStarted())
        Listen();
}

void DragCameraController::Listen() {
    _playerPassedLine = TillerUtils::Subscription::To(DragFinishLine::PlayerPassedLine,
                                                      [this](bool) { ShowFinish(); });
}

void DragCameraController::OnDisable() {
    _playerPassedLine.Reset();
}

void DragCameraController::ShowFinish() {
    // The end camera goes on first, so there is no moment with both cameras off.
    if (_endCamera)
        _endCamera->SetActive(true);
    if (_playingCamera)
        _playingCamera->SetActive(false);
}

void DragCameraController::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_playingCamera", _playingCamera);
    Platform::Field(visitor, "_endCamera", _endCamera);
}

}  // namespace Brisa::Game
