/*
 * Turns pointer events into pressed state, button clicks and toggle flips. Selectable holds the
 * interactable and pressed flags, from which the tint is computed on request, while Button and
 * Toggle add the click and ask IsInteractable again at that moment. Values loaded through Reflect
 * go straight into the fields, and Toggle brings its mark into line when it is enabled.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/FieldVisitor.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace Platform {

void ColorBlock::Reflect(FieldVisitor& visitor) {
    Field(visitor, "normalColor", normalColor);
    Field(visitor, "pressedColor", pressedColor);
    Field(visitor, "disabledColor", disabledColor);
}

// ---- Selectable ------------------------------------------------------------------

void Selectable::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (!interactable)
        _pressed = false;
}

// Resolved on each call, so a change in a canvas group takes effect without the control being
// told.
bool Selectable::IsInteractable() const {
    return _interactable && CanvasGroup::Resolve(GetGameObject()).interactable;
}

Graphic* Selectable::TargetGraphic() const {
    if (Graphic* set = _targetGraphic.Get())
        return set;
    return GetComponent<Graphic>();
}

Color Selectable::CurrentTint() const {
    // Tested before the pressed flag, since a canvas group can turn interaction off during a press
    // without clearing that flag.
    if (!IsInteractable())
        return _colors.disabledColor;
    return _pressed ? _colors.pressedColor : _colors.normalColor;
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left && IsInteractable())
        _pressed = true;
}

// Does not ask IsInteractable, so a press that began while the control was usable still ends after
// it is turned off.
void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left)
        _pressed = false;
}

// A disabled control gets no pointer events, so the up that would end the press may never arrive.
void Selectable::OnDisable() {
    _pressed = false;
}

void Selectable::Reflect(FieldVisitor& visitor) {
    Field(visitor, "interactable", _interactable);
    Field(visitor, "targetGraphic", _targetGraphic);
    Field(visitor, "colors", _colors);
}

// ---- Button ----------------------------------------------------------------------

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left && IsInteractable())
        _onClick.Invoke();
}

// ---- Toggle ----------------------------------------------------------------------

void Toggle::SetIsOn(bool on) {
    if (on == _isOn)
        return;
    // The value and mark are updated before the event runs, so listeners that read the toggle see
    // the new state.
    SetIsOnWithoutNotify(on);
    _onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    _isOn = on;
    ShowState();
}

void Toggle::SetGraphic(Graphic* graphic) {
    _graphic = graphic;
    ShowState();
}

void Toggle::ShowState() {
    if (Graphic* mark = _graphic.Get())
        mark->SetEnabled(_isOn);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left && IsInteractable())
        SetIsOn(!_isOn);
}

// Reflect writes the value and graphic without touching the mark, so it is matched to the value
// here.
void Toggle::OnEnable() {
    ShowState();
}

void Toggle::Reflect(FieldVisitor& visitor) {
    Selectable::Reflect(visitor);
    Field(visitor, "isOn", _isOn);
    Field(visitor, "graphic", _graphic);
}

}  // namespace Platform
