#pragma once
// A value between a minimum and a maximum (0..1 by default) that the player sets by
// pressing or dragging along the slider.
//
// The value is always clamped to the range (and rounded when wholeNumbers is on);
// onValueChanged runs only when the stored value actually changes. Pressing moves the
// value to the pointer at once and dragging follows it from the first move (the slider
// turns the drag threshold off for itself). The pointer is measured along the area the
// handle or fill moves in: the parent of the handle rect, else the parent of the fill
// rect, else the slider's own rectangle.
//
// Visuals: the fill rect's anchors span from the start to the value (or, when the fill
// carries a Filled Image, its fillAmount is the normalised value) and the handle rect's
// anchors sit at the value.

#include "platform/core/EnumNames.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/ui/Selectable.h"

namespace Platform {

class RectTransform;

class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float value() const { return _value; }
    // Clamps (and rounds), then notifies onValueChanged if the value changed.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // 0..1 across the range; 0 when the range is empty.
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);

    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    // Both re-clamp the value, notifying if it moves.
    void SetMinValue(float minValue);
    void SetMaxValue(float maxValue);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool wholeNumbers);
    Direction GetDirection() const { return _direction; }
    void SetDirection(Direction direction);

    RectTransform* FillRect() const { return _fillRect.Get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* HandleRect() const { return _handleRect.Get(); }
    void SetHandleRect(RectTransform* rect);

    UiEvent<float>& OnValueChanged() { return _onValueChanged; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEnable() override;

    // Editor fields: the selectable's, "minValue", "maxValue", "wholeNumbers", "value",
    // "direction", "fillRect", "handleRect".
    void Reflect(FieldVisitor& visitor) override;

private:
    float Constrain(float value) const;
    void Set(float value, bool notify);
    void UpdateVisuals();
    void UpdateFromPointer(const Vector2& screenPoint);
    bool Reversed() const;
    int Axis() const;

    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    float _value = 0.0f;
    bool _wholeNumbers = false;
    Direction _direction = Direction::LeftToRight;
    Ref<RectTransform> _fillRect;
    Ref<RectTransform> _handleRect;
    UiEvent<float> _onValueChanged;
};

inline const Platform::ComponentType<Slider> kSliderComponentType{"Slider"};

inline constexpr EnumName kSliderDirectionNames[] = {
    {"LeftToRight", Slider::Direction::LeftToRight},
    {"RightToLeft", Slider::Direction::RightToLeft},
    {"BottomToTop", Slider::Direction::BottomToTop},
    {"TopToBottom", Slider::Direction::TopToBottom}};
constexpr EnumNames EnumFieldNames(Slider::Direction) {
    return kSliderDirectionNames;
}

}  // namespace Platform
