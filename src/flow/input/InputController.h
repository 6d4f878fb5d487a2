#pragma once
// InputController: the scene singleton through which touch input reaches gameplay.
//
// A full-screen transparent image on the UI canvas, the raycast catcher, receives the
// event system's pointer and drag events (its RaycastCatcher component forwards them
// here), and the controller raises them again as static notifications:
//     PointerDown()                  a finger went down
//     PointerUp(x, y, 0)             it was lifted
//     DragBegin(x, y, 0)             it started to drag (moved past the drag threshold)
//     Dragging(x, y, 0)              every move while dragging
//     DragEnd(x, y, 0)               the drag ended (after PointerUp)
// where (x, y) is the pointer's screen position in pixels, origin bottom-left.
// Gameplay subscribes to these instead of reading the touch screen; observers run in the
// order they subscribed, and belong to whoever subscribed them to remove again.
//
// Input is on from construction. While it is off (Toggle(false)) every event is dropped,
// PointerUp and DragEnd included, so a drag that began while it was on and goes on
// afterwards raises nothing more. Toggle also switches the floating joystick, if one is
// linked. The level flow turns input off while levels load and end, on when one starts.
//
// Creation (the accepted singleton only): the event system's multi-touch switch is set to
// `_multiTouchEnabled` (off by default: the game is played with one finger, and a second
// finger is then ignored until the first one is lifted), and the raycast catcher, when
// linked, gets a RaycastCatcher that forwards to this controller. Without a catcher the
// controller still switches and raises what it is handed through the Receive calls, but
// no touch reaches it.
//
// Editor fields: "_raycastCatcher" (the catcher's Image), "_multiTouchEnabled",
// "floatingJoystick". Main thread only.

#include "framework/utils/Event.h"
#include "framework/utils/Singleton.h"
#include "platform/math/Math.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvents.h"

namespace Brisa::Game {

class FloatingJoystick;

class InputController : public TillerUtils::Singleton<InputController> {
public:
    static inline TillerUtils::Event<> PointerDown;
    static inline TillerUtils::Event<Platform::Vector3> PointerUp;
    static inline TillerUtils::Event<Platform::Vector3> DragBegin;
    static inline TillerUtils::Event<Platform::Vector3> Dragging;
    static inline TillerUtils::Event<Platform::Vector3> DragEnd;

    void Toggle(bool on);
    bool IsActive() const { return isActive; }
    FloatingJoystick* GetFloatingJoystick() const;

    // For scenes built in code; a scene file links both as editor fields. Setting a
    // catcher links it to this controller at once.
    void SetRaycastCatcher(Platform::Image* catcher);
    Platform::Image* GetRaycastCatcher() const { return _raycastCatcher.Get(); }
    void SetFloatingJoystick(FloatingJoystick* joystick);

    // The catcher's events, raised as notifications while input is on.
    void ReceivePointerDown(const Platform::PointerEventData& eventData);
    void ReceivePointerUp(const Platform::PointerEventData& eventData);
    void ReceiveBeginDrag(const Platform::PointerEventData& eventData);
    void ReceiveDrag(const Platform::PointerEventData& eventData);
    void ReceiveEndDrag(const Platform::PointerEventData& eventData);

    // Drops every observer of the five lists, as at the start of a run. For tests.
    static void ResetForTesting();

    void Reflect(Platform::FieldVisitor& visitor) override;

protected:
    void OnSingletonAwake() override;

private:
    void LinkCatcher();
    static Platform::Vector3 ScreenPosition(const Platform::PointerEventData& eventData);

    Platform::Ref<Platform::Image> _raycastCatcher;
    bool _multiTouchEnabled = false;
    Platform::Ref<FloatingJoystick> floatingJoystick;
    bool isActive = true;
};

inline const Platform::ComponentType<InputController> kInputControllerComponentType{
    "InputController"};

}  // namespace Brisa::Game
