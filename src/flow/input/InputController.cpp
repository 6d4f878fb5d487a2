/*
 * Turns the raycast catcher's pointer events into the static notifications that gameplay
 * subscribes to. An event arrives through one of the Receive methods, is dropped or passed on
 * according to the on/off switch at that moment, and leaves with its screen position, except for
 * the pointer-down, which carries none. Linking the catcher happens both at creation and when one
 * is set from code, through the same helper.
 */
#include "flow/input/InputController.h"

#include "flow/input/FloatingJoystick.h"
#include "flow/input/RaycastCatcher.h"
#include "platform/core/FieldVisitor.h"
#include "platform/ui/EventSystem.h"

namespace Brisa::Game {

using Platform::PointerEventData;
using Platform::Vector3;

void InputController::OnSingletonAwake() {
    // Without an event system at this point the multi-touch setting is not applied, while the
    // catcher is still linked.
    if (Platform::EventSystem* events = Platform::EventSystem::Instance())
        events->SetMultiTouchEnabled(_multiTouchEnabled);
    LinkCatcher();
}

void InputController::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_raycastCatcher", _raycastCatcher);
    Platform::Field(visitor, "_multiTouchEnabled", _multiTouchEnabled);
    Platform::Field(visitor, "floatingJoystick", floatingJoystick);
}

void InputController::Toggle(bool on) {
    isActive = on;
    // The switch is passed on only here: a joystick linked afterwards keeps its own state until
    // the next Toggle.
    if (FloatingJoystick* joystick = floatingJoystick.Get())
        joystick->Toggle(on);
}

void InputController::SetRaycastCatcher(Platform::Image* catcher) {
    _raycastCatcher = catcher;
    LinkCatcher();
}

FloatingJoystick* InputController::GetFloatingJoystick() const {
    return floatingJoystick.Get();
}

void InputController::SetFloatingJoystick(FloatingJoystick* joystick) {
    floatingJoystick = joystick;
}

// Reuses a relay that already sits on the image, so linking the same catcher twice binds it again
// instead of adding a second one that would raise every event twice.
void InputController::LinkCatcher() {
    Platform::Image* catcher = _raycastCatcher.Get();
    if (!catcher)
        return;
    RaycastCatcher* relay = catcher->GetComponent<RaycastCatcher>();
    if (!relay)
        relay = &catcher->GetGameObject().AddComponent<RaycastCatcher>();
    relay->Bind(this);
}

Vector3 InputController::ScreenPosition(const PointerEventData& eventData) {
    return Vector3(eventData.position.x, eventData.position.y, 0.0f);
}

void InputController::ReceivePointerDown(const PointerEventData&) {
    if (isActive)
        PointerDown.Invoke();
}

// No press is remembered, so a finger that went down while input was off and is lifted after it
// came on raises PointerUp without a PointerDown before it.
void InputController::ReceivePointerUp(const PointerEventData& eventData) {
    if (isActive)
        PointerUp.Invoke(ScreenPosition(eventData));
}

void InputController::ReceiveBeginDrag(const PointerEventData& eventData) {
    if (isActive)
        DragBegin.Invoke(ScreenPosition(eventData));
}

void InputController::ReceiveDrag(const PointerEventData& eventData) {
    if (isActive)
        Dragging.Invoke(ScreenPosition(eventData));
}

void InputController::ReceiveEndDrag(const PointerEventData& eventData) {
    if (isActive)
        DragEnd.Invoke(ScreenPosition(eventData));
}

void InputController::ResetForTesting() {
    PointerDown.Clear();
    PointerUp.Clear();
    DragBegin.Clear();
    Dragging.Clear();
    DragEnd.Clear();
}

}  // namespace Brisa::Game
