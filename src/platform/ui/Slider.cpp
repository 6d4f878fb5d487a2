/*
 * Maps a pointer position to a value in a range and shows that value through the anchors of a fill
 * and a handle. Pointer input becomes a 0..1 share of the track, then a value, which Set
 * constrains, stores, draws and announces in that order. Layout and input share Axis and Reversed,
 * so both agree on which way the slider runs. Loading through Reflect neither draws nor notifies;
 * OnEnable does the drawing.
 */
#include "platform/ui/Slider.h"

#include <cmath>

#include "platform/core/ComponentTypes.h"
#include "platform/core/FieldVisitor.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace Platform {

float Slider::Constrain(float value) const {
    value = Mathf::Clamp(value, _minValue, _maxValue);
    return _wholeNumbers ? std::round(value) : value;
}

void Slider::Set(float value, bool notify) {
    // Constrained before the comparison, so dragging on past an end yields the same stored value
    // and raises no further events.
    value = Constrain(value);
    if (value == _value)
        return;
    _value = value;
    UpdateVisuals();
    if (notify)
        _onValueChanged.Invoke(_value);
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

float Slider::NormalizedValue() const {
    return Mathf::InverseLerp(_minValue, _maxValue, _value);
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(Mathf::Lerp(_minValue, _maxValue, normalized));
}

void Slider::SetMinValue(float minValue) {
    _minValue = minValue;
    SetValue(_value);
    // Needed even when the value stays put, because Set then returns before drawing while the
    // normalised value has changed: 5 in 0..10 sits at 0.5, but at 0.25 once the maximum is 20.
    UpdateVisuals();
}

void Slider::SetMaxValue(float maxValue) {
    _maxValue = maxValue;
    SetValue(_value);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool wholeNumbers) {
    _wholeNumbers = wholeNumbers;
    SetValue(_value);
}

void Slider::SetDirection(Direction direction) {
    _direction = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
    _fillRect = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    _handleRect = rect;
    UpdateVisuals();
}

bool Slider::Reversed() const {
    return _direction == Direction::RightToLeft || _direction == Direction::TopToBottom;
}

// The result indexes a Vector2: 0 is x, 1 is y.
int Slider::Axis() const {
    return _direction == Direction::LeftToRight || _direction == Direction::RightToLeft ? 0 : 1;
}

void Slider::UpdateVisuals() {
    // Only the anchors along the slider's axis are driven; the other axis stays as laid out.
    int axis = Axis();
    float normalized = NormalizedValue();
    // Anchors count from the left or bottom, so a reversed slider mirrors the share: at 0.3 the
    // handle sits at 0.7 and the fill spans 0.7 to 1.
    float at = Reversed() ? 1.0f - normalized : normalized;
    if (RectTransform* fill = _fillRect.Get()) {
        auto* image = fill->GetComponent<Image>();
        if (image && image->type() == Image::Type::Filled) {
            // A Filled image takes the unmirrored share, and its anchors are left alone.
            image->SetFillAmount(normalized);
        } else {
            Vector2 min = fill->AnchorMin();
            Vector2 max = fill->AnchorMax();
            min[axis] = Reversed() ? at : 0.0f;
            max[axis] = Reversed() ? 1.0f : at;
            fill->SetAnchors(min, max);
        }
    }
    if (RectTransform* handle = _handleRect.Get()) {
        Vector2 min = handle->AnchorMin();
        Vector2 max = handle->AnchorMax();
        // Equal anchors make a point on this axis, so the handle's length comes from its sizeDelta
        // and does not change with the value.
        min[axis] = max[axis] = at;
        handle->SetAnchors(min, max);
    }
}

void Slider::UpdateFromPointer(const Vector2& screenPoint) {
    RectTransform* area = nullptr;
    // The parent is measured because the handle and fill themselves change with the value.
    if (RectTransform* handle = _handleRect.Get())
        area = ComponentCast<RectTransform>(handle->Parent());
    if (!area && _fillRect)
        area = ComponentCast<RectTransform>(_fillRect->Parent());
    if (!area)
        area = ComponentCast<RectTransform>(&GetTransform());
    if (!area)
        return;
    int axis = Axis();
    Rect bounds = area->GetRect();
    float length = bounds.size()[axis];
    // A track without length has no share to compute, and this also avoids a division by zero.
    if (length <= 0.0f)
        return;
    // Local points are relative to the pivot, so the track's lower edge is subtracted first. On a
    // track 200 wide with pivot 0.5, local x 50 gives (50 + 100) / 200 = 0.75, or 0.25 when
    // reversed.
    float along = (area->ScreenPointToLocalPoint(screenPoint)[axis] - bounds.min()[axis]) / length;
    along = Mathf::Clamp01(along);
    SetNormalizedValue(Reversed() ? 1.0f - along : along);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (eventData.button == PointerButton::Left && IsInteractable())
        UpdateFromPointer(eventData.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left && IsInteractable())
        UpdateFromPointer(eventData.position);
}

void Slider::OnEnable() {
    UpdateVisuals();
}

void Slider::Reflect(FieldVisitor& visitor) {
    Selectable::Reflect(visitor);
    Field(visitor, "minValue", _minValue);
    Field(visitor, "maxValue", _maxValue);
    Field(visitor, "wholeNumbers", _wholeNumbers);
    Field(visitor, "value", _value);
    Field(visitor, "direction", _direction);
    Field(visitor, "fillRect", _fillRect);
    Field(visitor, "handleRect", _handleRect);
    // Runs after all the fields are read, since the limits and the rounding flag must be in place
    // before the value is fitted to them.
    _value = Constrain(_value);
}

}  // namespace Platform
