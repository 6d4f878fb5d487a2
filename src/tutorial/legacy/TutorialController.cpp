/*
 * Runs one gesture tutorial at a time from a dictionary, and drives a cursor that mirrors touches.
 * Play stores the tutorial it finds as the active one and starts it; after that the tutorial's own
 * IsClicked flag tells whether it is over. The cursor works apart from this, through input
 * subscriptions that last from OnEnable to OnDisable.
 */
#include "tutorial/legacy/TutorialController.h"

#include "flow/input/InputController.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"

namespace Brisa::Game::Legacy {

using TillerUtils::Subscription;

void TutorialController::Play(TutorialType type, std::function<void()>, const std::string& text,
                              float speedMultiplier) {
    // A finished tutorial stays referenced, so the flag decides whether another may start.
    if (_activeTutorial && !_activeTutorial->IsClicked) {
        Platform::Debug::LogError("There is a tutorial which is currently running!");
        return;
    }
    const Platform::Ref<Tutorial>* found = _tutorialDictionary.Find(type);
    // Covers both a type without an entry and an entry whose object is unset.
    if (!found || !*found) {
        Platform::Debug::LogError("There is not a tutorial with type: type");
        return;
    }
    _activeTutorial = *found;
    _activeTutorial->Animate(text, speedMultiplier);
}

void TutorialController::StopActiveTutorial() {
    if (!_activeTutorial) {
        Platform::Debug::LogWarning("There is not an active tutorial!");
        return;
    }
    _activeTutorial->OnFinish({});
}

void TutorialController::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_tutorialDictionary", _tutorialDictionary);
}

// ---- FakeCursor

void FakeCursor::OnEnable() {
    // A press carries no position, so the look changes where the cursor stands.
    _pointerDown =
        TillerUtils::Subscription::To(InputController::PointerDown, [this] { ShowPressed(true); });
    _pointerUp =
        TillerUtils::Subscription::To(InputController::PointerUp, [this](Platform::Vector3 at) {
            MoveTo(at);
            ShowPressed(false);
        });
    _dragging = TillerUtils::Subscription::To(InputController::Dragging,
                                              [this](Platform::Vector3 at) { MoveTo(at); });
    // Starts from the released look, which also clears a pressed one left by disabling during a
    // touch.
    ShowPressed(false);
}

void FakeCursor::OnDisable() {
    _pointerDown.Reset();
    _pointerUp.Reset();
    _dragging.Reset();
}

void FakeCursor::ShowPressed(bool pressed) {
    if (_clickedCursor)
        _clickedCursor->SetActive(pressed);
    if (_nonClickedCursor)
        _nonClickedCursor->SetActive(!pressed);
}

void FakeCursor::MoveTo(const Platform::Vector3& screenPosition) {
    GetTransform().SetPosition(screenPosition);
}

void FakeCursor::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_clickedCursor", _clickedCursor);
    Platform::Field(visitor, "_nonClickedCursor", _nonClickedCursor);
}

}  // namespace Brisa::Game::Legacy
