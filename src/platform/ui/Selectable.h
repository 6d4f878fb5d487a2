#pragma once
// Controls the player presses: the Selectable base, Button and Toggle.
//
// A selectable is interactable when its own flag is on and no canvas group above turns
// interaction off. It is pressed between a (left-button) down on it and the up, and
// tints its target graphic by state for the renderer. A disabled or inactive control
// receives no pointer events at all (see PointerEvents.h).
//
// A button clicks when the pointer goes up over the same button it went down on, while
// it is interactable; a drag of some other object taking over in between cancels the
// click (see EventSystem.h).

#include "platform/core/Component.h"
#include "platform/math/Math.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UiEvent.h"

namespace Platform {

class Graphic;

// Tints a selectable's target graphic is multiplied by in each state.
struct ColorBlock {
    Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color pressedColor{0.784f, 0.784f, 0.784f, 1.0f};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.5f};

    // Editor fields: "normalColor", "pressedColor", "disabledColor".
    void Reflect(FieldVisitor& visitor);
};

class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // The own flag and every canvas group above.
    bool IsInteractable() const;
    bool IsPressed() const { return _pressed; }

    // The graphic that shows the state: the one set, else a Graphic on this object.
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic) { _targetGraphic = graphic; }
    const ColorBlock& Colors() const { return _colors; }
    void SetColors(const ColorBlock& colors) { _colors = colors; }
    // The tint for the current state: disabled, pressed or normal.
    Color CurrentTint() const;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnDisable() override;

    // Editor fields: "interactable", "targetGraphic", "colors".
    void Reflect(FieldVisitor& visitor) override;

private:
    bool _interactable = true;
    bool _pressed = false;
    Ref<Graphic> _targetGraphic;
    ColorBlock _colors;
};

class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<>& OnClick() { return _onClick; }

    // Invokes onClick for a left-button click while interactable.
    void OnPointerClick(PointerEventData& eventData) override;

private:
    UiEvent<> _onClick;
};

inline const Platform::ComponentType<Button> kButtonComponentType{"Button"};

// An on/off switch: a click flips it. Its graphic (a check mark) is enabled while on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool IsOn() const { return _isOn; }
    // Notifies onValueChanged when the value changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    UiEvent<bool>& OnValueChanged() { return _onValueChanged; }

    Graphic* GetGraphic() const { return _graphic.Get(); }
    void SetGraphic(Graphic* graphic);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnEnable() override;

    // Editor fields: the selectable's, "isOn", "graphic".
    void Reflect(FieldVisitor& visitor) override;

private:
    void ShowState();

    bool _isOn = false;
    Ref<Graphic> _graphic;
    UiEvent<bool> _onValueChanged;
};

inline const Platform::ComponentType<Toggle> kToggleComponentType{"Toggle"};

}  // namespace Platform
