#pragma once
// Joystick: an on-screen stick the player pushes with a finger. A round background with a
// handle in it; pressing or dragging moves the handle toward the finger and sets the input
// value, a 2D vector within the unit circle: the finger's offset from the background's
// centre divided by the background's radius, cut to length 1, and zero while its length is
// at most `deadZone`. The handle sits at input × radius × `handleRange` from the centre.
// Lifting the finger returns the handle and the input to zero.
//
// The stick follows the finger from its first move (it switches the drag threshold off for
// its own drags). Its own rectangle is the area that takes the touches; the background and
// the handle are RectTransforms below it (the handle inside the background). On its first
// frame the stick centres the handle in the background.
//
// Editor fields: "handleRange" (1), "deadZone" (0), "background", "handle". Variants
// override the pointer handlers and call these for the stick's own behaviour.

#include "platform/core/Component.h"
#include "platform/math/Math.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"

namespace Brisa::Game {

class Joystick : public Platform::Behaviour,
                 public Platform::IPointerDownHandler,
                 public Platform::IInitializePotentialDragHandler,
                 public Platform::IDragHandler,
                 public Platform::IPointerUpHandler {
public:
    const Platform::Vector2& Direction() const { return _input; }
    float Horizontal() const { return _input.x; }
    float Vertical() const { return _input.y; }

    float HandleRange() const { return _handleRange; }
    // Negative values count as 0.
    void SetHandleRange(float range) { _handleRange = range < 0 ? 0 : range; }
    float DeadZone() const { return _deadZone; }
    // Clamped to 0..1.
    void SetDeadZone(float deadZone) { _deadZone = Platform::Mathf::Clamp01(deadZone); }
    Platform::RectTransform* Background() const { return _background.Get(); }
    void SetBackground(Platform::RectTransform* background) { _background = background; }
    Platform::RectTransform* Handle() const { return _handle.Get(); }
    void SetHandle(Platform::RectTransform* handle) { _handle = handle; }

    void Start() override;
    // Handles the press as a drag to the press position.
    void OnPointerDown(Platform::PointerEventData& eventData) override;
    void OnInitializePotentialDrag(Platform::PointerEventData& eventData) override;
    void OnDrag(Platform::PointerEventData& eventData) override;
    // The release: handle and input back to zero.
    void OnPointerUp(Platform::PointerEventData& eventData) override;

    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    void HandleInput(const Platform::Vector2& raw);
    void PlaceHandle();

    float _handleRange = 1.0f;
    float _deadZone = 0.0f;
    Platform::Ref<Platform::RectTransform> _background;
    Platform::Ref<Platform::RectTransform> _handle;
    Platform::Vector2 _input{0.0f, 0.0f};
};

inline const Platform::ComponentType<Joystick> kJoystickComponentType{"Joystick"};

}  // namespace Brisa::Game
