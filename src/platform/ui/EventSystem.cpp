/*
 * Queues raw pointer input and, once per frame, replays it in order against the UI under each
 * point, calling press, click, drag and drop handlers. A down claims a slot in _pointers, moves
 * and ups find that slot by pointer id, and the up frees it. What the down finds (pressed object,
 * click and drag candidates) is kept in the slot and decides who hears of the later events. Input
 * for a pointer without a claimed slot has no effect.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <utility>

#include "platform/ui/UiRaycaster.h"

namespace Platform {

EventSystem* EventSystem::Instance() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->GetSystem<EventSystem>() : nullptr;
}

void EventSystem::PointerDown(int pointerId, const Vector2& position, PointerButton button) {
    _queue.push_back({RawKind::Down, pointerId, position, button});
}

void EventSystem::PointerMove(int pointerId, const Vector2& position) {
    // The button is a filler here and in PointerUp: only a down's button is read, so the slot
    // keeps the button it was pressed with.
    _queue.push_back({RawKind::Move, pointerId, position, PointerButton::Left});
}

void EventSystem::PointerUp(int pointerId, const Vector2& position) {
    _queue.push_back({RawKind::Up, pointerId, position, PointerButton::Left});
}

std::vector<RaycastResult> EventSystem::RaycastAll(const Vector2& position) const {
    return UiRaycaster::RaycastAll(_scene, position);
}

RaycastResult EventSystem::RaycastTop(const Vector2& position) {
    return _raycaster.RaycastTop(_scene, position);
}

bool EventSystem::IsPointerOverUi(const Vector2& position) const {
    return !RaycastAll(position).empty();
}

const PointerEventData* EventSystem::FindPointer(int pointerId) const {
    // The cast only lets const callers share the lookup, which changes nothing. The result points
    // into _pointers: a later claim may move it and a release resets it.
    return const_cast<EventSystem*>(this)->DownPointer(pointerId);
}

PointerEventData* EventSystem::DownPointer(int pointerId) {
    for (PointerSlot& slot : _pointers) {
        if (slot.down && slot.data.pointerId == pointerId)
            return &slot.data;
    }
    return nullptr;
}

bool EventSystem::AnyPointerDown() const {
    return std::any_of(_pointers.begin(), _pointers.end(),
                       [](const PointerSlot& slot) { return slot.down; });
}

PointerEventData& EventSystem::ClaimPointer(int pointerId) {
    auto free = std::find_if(_pointers.begin(), _pointers.end(),
                             [](const PointerSlot& slot) { return !slot.down; });
    // Takes a free slot before growing the vector. Growing may move all slots, so no reference to
    // slot data may be held across this call.
    PointerSlot& slot = free != _pointers.end() ? *free : _pointers.emplace_back();
    slot.down = true;
    slot.data = PointerEventData{};
    slot.data.pointerId = pointerId;
    return slot.data;
}

void EventSystem::ReleasePointer(PointerEventData& data) {
    for (PointerSlot& slot : _pointers) {
        // Matched by address, so data must be the reference held in the slot, not a copy. Its
        // contents are blank after this call.
        if (&slot.data == &data) {
            slot.down = false;
            slot.data = PointerEventData{};  // lets go of the objects it names
            return;
        }
    }
}

void EventSystem::BeginFrame() {
    // Swapped out first: input queued by a handler waits for the next frame.
    _processing.clear();
    std::swap(_processing, _queue);
    for (const RawEvent& event : _processing) {
        switch (event.kind) {
            case RawKind::Down:
                ProcessDown(event);
                break;
            case RawKind::Move:
                // A move while the pointer is up is dropped, so there are no hover events.
                if (PointerEventData* data = DownPointer(event.pointerId))
                    ProcessMove(*data, event.position);
                break;
            case RawKind::Up:
                ProcessUp(event.pointerId, event.position);
                break;
        }
    }
    _processing.clear();
}

void EventSystem::OnShutdown() {
    // Pointers still held are forgotten without an up or end-drag event.
    _queue.clear();
    _pointers.clear();
}

void EventSystem::ProcessDown(const RawEvent& event) {
    // Ending the earlier press first also frees its slot, so the same pointer can press again with
    // multi-touch off.
    if (DownPointer(event.pointerId))
        ProcessUp(event.pointerId, event.position);
    if (!_multiTouchEnabled && AnyPointerDown())
        return;
    PointerEventData& data = ClaimPointer(event.pointerId);
    data.button = event.button;
    data.position = data.pressPosition = event.position;
    data.pointerCurrentRaycast = data.pointerPressRaycast = TopHit(event.position);
    // Null when no UI is hit. The lookups below then give null too, but the slot stays claimed, so
    // the pointer still counts as down.
    GameObject* hit = data.pointerCurrentRaycast.gameObject.Get();

    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        hit, [&](IPointerDownHandler& handler) { handler.OnPointerDown(data); });
    if (!pressed)
        pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    data.pointerPress = pressed;
    data.rawPointerPress = hit;
    // Looked up after the down handlers ran, so an object they deactivated is no longer a
    // candidate.
    data.pointerClick = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    data.eligibleForClick = true;
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        data.pointerDrag.Get(),
        [&](IInitializePotentialDragHandler& handler) { handler.OnInitializePotentialDrag(data); });
}

void EventSystem::ProcessMove(PointerEventData& data, const Vector2& position) {
    data.delta = position - data.position;
    data.position = position;
    // Skips the raycast and keeps OnDrag from being called with no movement.
    if (data.delta == Vector2(0.0f))
        return;
    data.pointerCurrentRaycast = TopHit(position);
    ProcessDrag(data);
}

bool EventSystem::ShouldStartDrag(const PointerEventData& data) const {
    if (!data.useDragThreshold)
        return true;
    Vector2 moved = data.position - data.pressPosition;
    // Compares squares to avoid a root. With the threshold at 10, a move of (6, 8) gives 100 >=
    // 100 and starts the drag, while (6, 7) gives 85 and does not.
    return glm::dot(moved, moved) >= _dragThreshold * _dragThreshold;
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    GameObject* dragged = data.pointerDrag.Get();
    if (!dragged)
        return;
    if (!data.dragging && ShouldStartDrag(data)) {
        ExecuteEvents::Execute<IBeginDragHandler>(
            dragged, [&](IBeginDragHandler& handler) { handler.OnBeginDrag(data); });
        // Set after the call, so OnBeginDrag still sees dragging as false. The same move then goes
        // on to OnDrag.
        data.dragging = true;
    }
    if (!data.dragging)
        return;
    // The drag takes the pointer over: a different pressed object is released now and
    // will not be clicked.
    if (data.pointerPress && data.pointerPress != data.pointerDrag) {
        ExecuteEvents::Execute<IPointerUpHandler>(
            data.pointerPress.Get(),
            [&](IPointerUpHandler& handler) { handler.OnPointerUp(data); });
        data.eligibleForClick = false;
        // With the reference cleared, ProcessUp finds no pressed object and sends no second up.
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
    }
    ExecuteEvents::Execute<IDragHandler>(dragged,
                                         [&](IDragHandler& handler) { handler.OnDrag(data); });
}

void EventSystem::ProcessUp(int pointerId, const Vector2& position) {
    PointerEventData* found = DownPointer(pointerId);
    if (!found)
        return;
    PointerEventData& data = *found;
    // May start a drag and cancel the click before the release is handled: down at (100, 100) and
    // up at (130, 100) with no move between is a 30 pixel drag.
    if (position != data.position)
        ProcessMove(data, position);
    // Cast again because drag handlers may have changed the UI, and because an unmoved release
    // skipped the move.
    data.pointerCurrentRaycast = TopHit(position);
    GameObject* over = data.pointerCurrentRaycast.gameObject.Get();

    ExecuteEvents::Execute<IPointerUpHandler>(
        data.pointerPress.Get(), [&](IPointerUpHandler& handler) { handler.OnPointerUp(data); });
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // Pressing one button and releasing over another gives two different handlers, so neither is
    // clicked. An object dragging itself stays eligible and can get both a click and a drop.
    if (data.eligibleForClick && clickHandler && data.pointerClick == clickHandler) {
        ExecuteEvents::Execute<IPointerClickHandler>(
            clickHandler, [&](IPointerClickHandler& handler) { handler.OnPointerClick(data); });
    }
    if (data.dragging && data.pointerDrag) {
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(
            over, [&](IDropHandler& handler) { handler.OnDrop(data); });
        ExecuteEvents::Execute<IEndDragHandler>(
            data.pointerDrag.Get(), [&](IEndDragHandler& handler) { handler.OnEndDrag(data); });
    }
    // Comes last, since the handlers above read this data.
    ReleasePointer(data);
}

}  // namespace Platform
