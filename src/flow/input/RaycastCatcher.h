#pragma once
// RaycastCatcher: sits on the full-screen transparent image that catches touches for the
// InputController, and hands the event system's pointer-down, pointer-up, drag-begin,
// drag and drag-end events to the controller it is bound to (nothing once that
// controller is gone). The controller binds it at creation; it has no editor fields.
//
// Being the first pointer-down and drag handler from the hit upwards, it takes the
// touches that land on the catcher itself; UI drawn over the catcher (buttons, popups)
// keeps its own touches.

#include "platform/core/Component.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvents.h"

namespace Brisa::Game {

class InputController;

class RaycastCatcher : public Platform::Behaviour,
                       public Platform::IPointerDownHandler,
                       public Platform::IPointerUpHandler,
                       public Platform::IBeginDragHandler,
                       public Platform::IDragHandler,
                       public Platform::IEndDragHandler {
public:
    // A new catcher under `canvas` (a canvas's transform, or any UI object): stretched over
    // it, transparent, a raycast target, and the first sibling, so that it lies behind the
    // other UI there. Returns its image, to link as the controller's raycast catcher.
    static Platform::Image& CreateFullScreen(Platform::Transform& canvas);

    void Bind(InputController* controller);
    InputController* Controller() const { return _controller.Get(); }

    void OnPointerDown(Platform::PointerEventData& eventData) override;
    void OnPointerUp(Platform::PointerEventData& eventData) override;
    void OnBeginDrag(Platform::PointerEventData& eventData) override;
    void OnDrag(Platform::PointerEventData& eventData) override;
    void OnEndDrag(Platform::PointerEventData& eventData) override;

private:
    Platform::Ref<InputController> _controller;
};

inline const Platform::ComponentType<RaycastCatcher> kRaycastCatcherComponentType{"RaycastCatcher"};

}  // namespace Brisa::Game
