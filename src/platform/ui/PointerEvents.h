#pragma once
// Pointer events: what the event system tells UI behaviours about touches and clicks.
//
// A behaviour receives an event by implementing the handler interface, e.g.
//     class Knob : public Behaviour, public IDragHandler { void OnDrag(PointerEventData&) override;
//     };
// Events go to every enabled behaviour on an active object that implements the
// interface; inactive objects and disabled behaviours receive nothing. "From the hit
// upwards" events go to the first object, starting at the graphic under the pointer and
// walking up its parents, that has such a handler (see ExecuteEvents).
//
// Positions are screen pixels, origin bottom-left, y up.

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/math/Math.h"
#include "platform/ui/Graphic.h"

namespace Platform {

enum class PointerButton { Left, Right, Middle };

// One graphic under a screen point.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    int sortingOrder = 0;
    // Place in the UI draw order: a higher depth is drawn later, on top.
    int depth = 0;
    Vector2 screenPosition{0, 0};

    bool IsValid() const { return gameObject.IsAlive(); }
};

// The state of one pointer (a finger, or the mouse) from its down to its up.
struct PointerEventData {
    int pointerId = 0;
    PointerButton button = PointerButton::Left;
    Vector2 position{0, 0};
    // Movement since the previous event of this pointer.
    Vector2 delta{0, 0};
    Vector2 pressPosition{0, 0};
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // The object that took the down (or, when none did, the one that would take the
    // click); it gets the up. Cleared when a drag of another object takes over.
    Ref<GameObject> pointerPress;
    // The object that was hit at the down.
    Ref<GameObject> rawPointerPress;
    // The object that will be clicked if the pointer goes up over it.
    Ref<GameObject> pointerClick;
    // The object that takes the drag events.
    Ref<GameObject> pointerDrag;
    bool dragging = false;
    bool eligibleForClick = false;
    // A potential-drag handler may turn it off so that dragging starts at the first move.
    bool useDragThreshold = true;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

// The object that took the down gets the up, wherever the pointer is released.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

// Released over the same object that was pressed, with no drag of another object between.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

// Right after the down, on the object that would take a drag.
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

// On the object under the pointer (from the hit upwards) when a drag ends there.
class IDropHandler {
public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& eventData) = 0;
};

namespace ExecuteEvents {

// A component that may take events: an enabled behaviour on an active object, or any
// other component of an active object.
inline bool CanReceive(const Component& component) {
    if (const auto* behaviour = ComponentCast<Behaviour>(&component))
        return behaviour->IsActiveAndEnabled();
    return component.GetGameObject().ActiveInHierarchy();
}

template <typename Handler>
bool HasHandler(const GameObject& object) {
    for (const auto& component : object.Components()) {
        if (ComponentCast<Handler>(component.get()) && CanReceive(*component))
            return true;
    }
    return false;
}

template <typename Handler>
std::vector<Handler*> HandlersOn(const GameObject& object) {
    std::vector<Handler*> handlers;
    for (const auto& component : object.Components()) {
        auto* handler = ComponentCast<Handler>(component.get());
        if (handler && CanReceive(*component))
            handlers.push_back(handler);
    }
    return handlers;
}

// Calls `call(handler)` on every receiving Handler of `target`; false when there is none.
// Handlers are gathered first, so a handler may add components or deactivate objects;
// one that stops receiving before its turn is skipped. Allocates nothing for up to
// kInlineHandlers handlers on one object.
inline constexpr std::size_t kInlineHandlers = 8;

template <typename Handler, typename Call>
bool Execute(GameObject* target, Call&& call) {
    if (!target)
        return false;
    Component* inlineHandlers[kInlineHandlers];
    std::vector<Component*> moreHandlers;
    std::size_t count = 0;
    for (const auto& component : target->Components()) {
        if (!ComponentCast<Handler>(component.get()) || !CanReceive(*component))
            continue;
        if (count < kInlineHandlers) {
            inlineHandlers[count] = component.get();
        } else {
            if (moreHandlers.empty())
                moreHandlers.assign(inlineHandlers, inlineHandlers + kInlineHandlers);
            moreHandlers.push_back(component.get());
        }
        ++count;
    }
    Component* const* handlers = count <= kInlineHandlers ? inlineHandlers : moreHandlers.data();
    for (std::size_t i = 0; i < count; ++i) {
        if (CanReceive(*handlers[i]))
            call(*ComponentCast<Handler>(handlers[i]));
    }
    return count > 0;
}

// The first object from `from` upwards with a receiving Handler; null when none.
template <typename Handler>
GameObject* GetEventHandler(GameObject* from) {
    for (Transform* at = from ? &from->GetTransform() : nullptr; at; at = at->Parent()) {
        if (HasHandler<Handler>(at->GetGameObject()))
            return &at->GetGameObject();
    }
    return nullptr;
}

// Execute on GetEventHandler(from); returns the object that handled it.
template <typename Handler, typename Call>
GameObject* ExecuteHierarchy(GameObject* from, Call&& call) {
    GameObject* handler = GetEventHandler<Handler>(from);
    Execute<Handler>(handler, std::forward<Call>(call));
    return handler;
}

}  // namespace ExecuteEvents
}  // namespace Platform
