/*
 * Shows a pulsing prompt when a level starts and takes it away on the next press or when a
 * transition begins. Two events subscribed to in Start drive it, one leading to Show and the other
 * to Hide. Show adds a shorter-lived subscription to the press, which Hide drops again. The tokens
 * are the state that ties these together, with 0 standing for not subscribed.
 */
#include "drag/TapToStartController.h"

#include "drag/TransitionButton.h"
#include "flow/input/InputController.h"
#include "flow/level/LevelBehaviour.h"
#include "platform/core/FieldVisitor.h"
#include "platform/tween/Tween.h"

namespace Brisa::Game {

void TapToStartController::Start() {
    if (_textTransform)
        _initialScale = _textTransform->LocalScale();
    _startedToken = LevelBehaviour::Started.Add([this] { Show(); });
    _transitionToken = TransitionButton::TransitionStarted.Add([this] { Hide(); });
}

// The handlers capture this, so one left in an event would call into a destroyed component.
void TapToStartController::OnDestroy() {
    LevelBehaviour::Started.Remove(_startedToken);
    TransitionButton::TransitionStarted.Remove(_transitionToken);
    ListenForTap(false);
    _startedToken = _transitionToken = 0;
}

void TapToStartController::Show() {
    SetVisualsActive(true);
    ListenForTap(true);
    // A pulse killed midway leaves the text at an in-between scale, so the next one starts from
    // the remembered scale.
    if (_textTransform)
        _textTransform->SetLocalScale(_initialScale);
    SetAnimationPlaying(true);
}

void TapToStartController::Hide() {
    ListenForTap(false);
    SetVisualsActive(false);
    SetAnimationPlaying(false);
}

void TapToStartController::ListenForTap(bool listen) {
    // If two levels start with no press between them, the token test keeps the first subscription.
    // A second Add would overwrite its token, and that handler could no longer be removed.
    if (listen && _pointerDownToken == 0) {
        _pointerDownToken = InputController::PointerDown.Add([this] { Hide(); });
    } else if (!listen) {
        InputController::PointerDown.Remove(_pointerDownToken);
        _pointerDownToken = 0;
    }
}

void TapToStartController::SetVisualsActive(bool isActive) {
    if (_visuals)
        _visuals->SetActive(isActive);
}

void TapToStartController::SetAnimationPlaying(bool isPlaying) {
    if (!_textTransform)
        return;
    // The pulse loops without end, so it is killed here both to stop it and to keep a repeated
    // Show from running two at once.
    Platform::Tween::Kill(*_textTransform);
    if (isPlaying)
        Platform::Tween::Scale(*_textTransform, PulseScale, PulseTime)
            .SetLoops(-1, Platform::LoopType::Yoyo);
}

void TapToStartController::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_textTransform", _textTransform);
    Platform::Field(visitor, "_visuals", _visuals);
}

}  // namespace Brisa::Game
