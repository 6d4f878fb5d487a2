#include "tutorial/steps/GestureSteps.h"

#include "flow/input/InputController.h"
#include "platform/core/FieldVisitor.h"
#include "tutorial/presenters/TutorialController.h"
#include "tutorial/presenters/TutorialUtils.h"

namespace Brisa::Tutorial {

void DragGestureStep::ListenForDrag() {
    _dragBegin =
        TillerUtils::Subscription::To(Game::InputController::DragBegin, [this](Platform::Vector3) {
            _dragBegin.Reset();
            Complete();
        });
}

void DragGestureStep::OnComplete() {
    StopPresenter();
}

// A step disposed before its gesture (cancelled, or torn down with its sequence) takes its
// hand away too, so the hand never stays up for a step that no longer listens.
void DragGestureStep::Dispose() {
    TutorialStep::Dispose();
    _dragBegin.Reset();
    StopPresenter();
}

// ---- MoveWithJoystickStep

// The path is taken afresh at every start, so a step started again does not repeat it.
void MoveWithJoystickStep::OnStart() {
    _handPath.clear();
    for (const auto& point : _handPathTransforms) {
        if (point)
            _handPath.push_back(point->Position());
    }
    ListenForDrag();
    _tutorial = TutorialUtils::SetHandText(TutorialController::PlayUiDragTutorial(_handPath),
                                           HandText, TextPosition::Top);
}

void MoveWithJoystickStep::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_handPathTransforms", _handPathTransforms);
}

// ---- SwerveStep

void SwerveStep::SetPoints(Platform::Transform* left, Platform::Transform* right,
                           Platform::GameObject* arrow) {
    _leftPointTransform = left;
    _rightPointTransform = right;
    _arrow = arrow;
}

void SwerveStep::OnStart() {
    if (_leftPointTransform)
        _leftPointPosition = _leftPointTransform->Position();
    if (_rightPointTransform)
        _rightPointPosition = _rightPointTransform->Position();
    ListenForDrag();
    if (_arrow)
        _arrow->SetActive(true);
    _tutorial = TutorialUtils::SetHandText(
        TutorialController::PlaySwerveTutorial(_leftPointPosition, _rightPointPosition), HandText,
        TextPosition::Top);
}

void SwerveStep::Dispose() {
    DragGestureStep::Dispose();
    if (_arrow)
        _arrow->SetActive(false);
}

void SwerveStep::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_leftPointTransform", _leftPointTransform);
    Platform::Field(visitor, "_rightPointTransform", _rightPointTransform);
    Platform::Field(visitor, "_arrow", _arrow);
}

}  // namespace Brisa::Tutorial
