/*
 * Turns each judgement raised by the gauge into a coloured caption and hands its timing to a
 * TextAnimator. The subscription lasts from Start to OnDestroy, so it does not depend on the
 * component being enabled.
 */
#include "drag/ShiftFeedbackController.h"

#include "platform/core/FieldVisitor.h"

namespace Brisa::Game {

// Without a gauge reference nothing is subscribed and the label is never driven.
void ShiftFeedbackController::Start() {
    if (_shiftController)
        _shiftedToken =
            _shiftController->ShiftedGear.Add([this](ShiftType type) { OnShiftedGear(type); });
    _textAnimator = TextAnimator(_shiftFeedbackText, PopTime, ShowTime, CloseTime);
}

// The handler captures this, so it must be removed before the component goes away.
void ShiftFeedbackController::OnDestroy() {
    if (_shiftController)
        _shiftController->ShiftedGear.Remove(_shiftedToken);
    _shiftedToken = 0;
}

// Text and colour are set before the animation starts, so the pop-up never opens with the previous
// shift's caption. Without a label the animation is skipped too.
void ShiftFeedbackController::OnShiftedGear(ShiftType type) {
    Platform::Text* label = _shiftFeedbackText.Get();
    if (!label)
        return;
    switch (type) {
        case ShiftType::Early:
            label->SetText("Too Early!");
            label->SetColor(_notInTimeColor);
            break;
        case ShiftType::Bad:
            label->SetText("Bad Shift!");
            label->SetColor(_badColor);
            break;
        case ShiftType::Perfect:
            label->SetText("Perfect Shift!");
            label->SetColor(_perfectColor);
            break;
        case ShiftType::Late:
            label->SetText("Too Late!");
            label->SetColor(_notInTimeColor);
            break;
        // Reached by a value outside the four named types.
        default:
            label->SetText("Not a Shift!");
            label->SetColor(Platform::Color{0.0f, 0.0f, 0.0f, 1.0f});
            break;
    }
    _textAnimator.ShowAndClose();
}

void ShiftFeedbackController::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_shiftController", _shiftController);
    Platform::Field(visitor, "_shiftFeedbackText", _shiftFeedbackText);
    Platform::Field(visitor, "_perfectColor", _perfectColor);
    Platform::Field(visitor, "_badColor", _badColor);
    Platform::Field(visitor, "_notInTimeColor", _notInTimeColor);
}

}  // namespace Brisa::Game
