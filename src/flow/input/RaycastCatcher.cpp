/*
 * Builds the invisible image that catches touches and relays its pointer events to a bound
 * controller. Each handler looks the controller up again before forwarding, so an unbound relay
 * drops its events. Whether input is on is not checked here; the controller decides that.
 */
#include "flow/input/RaycastCatcher.h"

#include "flow/input/InputController.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Ui.h"

namespace Brisa::Game {

using Platform::PointerEventData;
using Platform::Vector2;

Platform::Image& RaycastCatcher::CreateFullScreen(Platform::Transform& canvas) {
    Platform::GameObject& object = Platform::Ui::CreateObject("RaycastCatcher", &canvas);
    auto& rect = static_cast<Platform::RectTransform&>(object.GetTransform());
    // Anchors at opposite corners with a zero size delta make the rectangle follow its parent's
    // size, whatever the resolution.
    rect.SetAnchors(Vector2(0.0f), Vector2(1.0f));
    rect.SetSizeDelta(Vector2(0.0f));
    rect.SetAnchoredPosition(Vector2(0.0f));
    rect.SetAsFirstSibling();
    auto& image = object.AddComponent<Platform::Image>();
    // Zero alpha hides the image, while the raycast target flag set next keeps it open to touches.
    image.SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    image.SetRaycastTarget(true);
    // The relay starts unbound; touches go nowhere until a controller links this image and calls
    // Bind.
    object.AddComponent<RaycastCatcher>();
    return image;
}

// Replaces any earlier controller, so a relay serves one at a time.
void RaycastCatcher::Bind(InputController* controller) {
    _controller = controller;
}

void RaycastCatcher::OnPointerDown(PointerEventData& eventData) {
    if (InputController* controller = _controller.Get())
        controller->ReceivePointerDown(eventData);
}

void RaycastCatcher::OnPointerUp(PointerEventData& eventData) {
    if (InputController* controller = _controller.Get())
        controller->ReceivePointerUp(eventData);
}

void RaycastCatcher::OnBeginDrag(PointerEventData& eventData) {
    if (InputController* controller = _controller.Get())
        controller->ReceiveBeginDrag(eventData);
}

void RaycastCatcher::OnDrag(PointerEventData& eventData) {
    if (InputController* controller = _controller.Get())
        controller->ReceiveDrag(eventData);
}

void RaycastCatcher::OnEndDrag(PointerEventData& eventData) {
    if (InputController* controller = _controller.Get())
        controller->ReceiveEndDrag(eventData);
}

}  // namespace Brisa::Game
