/*
 * Keeps a label's wording apart from its visibility: new text does not show the label, so callers
 * follow SetText with Show. Awake finds the rect transform and records the scale and position that
 * Dispose puts back, so it must run first. LateUpdate undoes rotation inherited from parents.
 */
#include "tutorial/presenters/TutorialTextBehaviour.h"

#include "platform/core/FieldVisitor.h"
#include "platform/tween/Tween.h"

namespace Brisa::Tutorial {

std::string TutorialTextBehaviour::Text() const {
    return _textField ? _textField->text() : std::string();
}

void TutorialTextBehaviour::SetText(const std::string& text) {
    // The old string stays in the field, so Text() still returns the last non-empty text after
    // hiding.
    if (text.empty()) {
        Hide();
        return;
    }
    if (_textField)
        _textField->SetText(text);
}

float TutorialTextBehaviour::AnchoredYPosition() const {
    return _rectTransform ? _rectTransform->AnchoredPosition().y : 0.0f;
}

void TutorialTextBehaviour::SetAnchoredYPosition(float y) {
    if (_rectTransform)
        _rectTransform->SetAnchoredPosition({_rectTransform->AnchoredPosition().x, y});
}

void TutorialTextBehaviour::Show() {
    if (_content)
        _content->SetActive(true);
}

void TutorialTextBehaviour::Hide() {
    if (_content)
        _content->SetActive(false);
}

bool TutorialTextBehaviour::IsShown() const {
    return _content && _content->ActiveSelf();
}

void TutorialTextBehaviour::PlayScaleAnimation() {
    // The pulse never ends by itself, so an earlier one is killed to keep two from driving the
    // same scale.
    Platform::Tween::Kill(GetTransform());
    Platform::Tween::Scale(GetTransform(), PulseScale, PulseSeconds)
        .SetEase(Platform::Ease::Linear)
        .SetLoops(-1, Platform::LoopType::Yoyo)
        .SetUpdate(true);
}

void TutorialTextBehaviour::Dispose() {
    SetText("");
    Platform::Tween::Kill(GetTransform());
    GetTransform().SetLocalScale(_initialScale);
    if (_rectTransform)
        _rectTransform->SetAnchoredPosition(_initialAnchoredPosition);
}

void TutorialTextBehaviour::Awake() {
    // The cast gives null for a plain transform; the position methods then read 0 or do nothing.
    _rectTransform = dynamic_cast<Platform::RectTransform*>(&GetTransform());
    _initialScale = GetTransform().LocalScale();
    if (_rectTransform)
        _initialAnchoredPosition = _rectTransform->AnchoredPosition();
}

void TutorialTextBehaviour::LateUpdate() {
    const Platform::Quaternion upright = Platform::Mathf::Euler(0.0f, 0.0f, 0.0f);
    // Writes only when needed, leaving an upright label's transform untouched.
    if (GetTransform().Rotation() != upright)
        GetTransform().SetRotation(upright);
}

void TutorialTextBehaviour::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_textField", _textField);
    Platform::Field(visitor, "_content", _content);
}

}  // namespace Brisa::Tutorial
