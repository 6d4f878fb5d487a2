#include "drag/DragCameraController.h"

#include "drag/DragFinishLine.h"
#include "platform/core/FieldVisitor.h"

namespace Brisa::Game {

void DragCameraController::Start() {
    _passedLineToken = DragFinishLine::PlayerPassedLine.Add([this](bool) { ShowFinish(); });
}

void DragCameraController::OnDisable() {
    DragFinishLine::PlayerPassedLine.Remove(_passedLineToken);
    _passedLineToken = 0;
}

void DragCameraController::ShowFinish() {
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
