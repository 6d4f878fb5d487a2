#pragma once
// Turns raw pointer input into UI events (see PointerEvents.h for the handlers).
//
// Creation: one per engine, added at start-up with
//     engine.AddSystem<EventSystem>(engine.GetScene());
// EventSystem::Instance() finds it from anywhere. The backend (or a test) queues raw
// input at any time; the queue is processed in order at the start of the next frame
// (BeginFrame, before the fixed steps and Update). Input queued by a handler while the
// queue is processed waits for the next frame.
//
// Each pointer, from its down to its up:
//   down  the UI is raycast at the point (UiRaycaster); the top target alone counts.
//         OnPointerDown goes to the first handler from the hit upwards; that object
//         (or, when none took the down, the click handler from the hit upwards) is the
//         pressed object. The click and drag candidates are the first click and drag
//         handlers from the hit upwards; the drag candidate gets
//         OnInitializePotentialDrag.
//   move  once the pointer is dragThreshold pixels or more from where it went down (or
//         at the first move when the candidate turned the threshold off), the drag
//         candidate gets OnBeginDrag, then OnDrag at this and every later move. When the
//         dragged object is not the pressed one, the pressed object gets its
//         OnPointerUp at that moment and the click is cancelled.
//   up    a release away from the last position counts as a move there first. The
//         pressed object gets OnPointerUp wherever the pointer is; the click candidate
//         gets OnPointerClick when the first click handler from the hit under the
//         release is that same object; while dragging, OnDrop goes to the first drop
//         handler from that hit upwards, then OnEndDrag to the dragged object.
// Every event goes only to objects active at that moment: an object deactivated between
// the down and the up gets no up, no drag and no click (if it is active again by then,
// it does). A down from a pointer that is already down ends the earlier press first.
// With multiTouchEnabled off, a down while another pointer is held is ignored, and so
// is all the rest of that pointer's input until its up.

#include <vector>

#include "platform/core/Engine.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UiRaycaster.h"

namespace Platform {

class EventSystem : public EngineSystem {
public:
    static constexpr float kDefaultDragThreshold = 10.0f;

    explicit EventSystem(Scene& scene) : _scene(scene) {}

    // The current engine's event system; null when it has none.
    static EventSystem* Instance();

    void PointerDown(int pointerId, const Vector2& position,
                     PointerButton button = PointerButton::Left);
    void PointerMove(int pointerId, const Vector2& position);
    void PointerUp(int pointerId, const Vector2& position);

    // In screen pixels.
    float DragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(float pixels) { _dragThreshold = pixels < 0 ? 0 : pixels; }
    bool MultiTouchEnabled() const { return _multiTouchEnabled; }
    void SetMultiTouchEnabled(bool enabled) { _multiTouchEnabled = enabled; }

    // The UI raycast targets under the point right now, top first.
    std::vector<RaycastResult> RaycastAll(const Vector2& position) const;
    // The first of them, the one pointer events go to (invalid when none). Allocates
    // nothing once the UI's lists have grown.
    RaycastResult RaycastTop(const Vector2& position);
    // True when some raycast target is under the point: input there belongs to the UI,
    // not to the world behind it.
    bool IsPointerOverUi(const Vector2& position) const;
    // The state of a pointer that is down (as of the events processed so far); null
    // when it is not.
    const PointerEventData* FindPointer(int pointerId) const;

    void BeginFrame() override;
    void OnShutdown() override;

private:
    enum class RawKind { Down, Move, Up };
    struct RawEvent {
        RawKind kind;
        int pointerId;
        Vector2 position;
        PointerButton button;
    };

    RaycastResult TopHit(const Vector2& position) { return RaycastTop(position); }
    void ProcessDown(const RawEvent& event);
    void ProcessMove(PointerEventData& data, const Vector2& position);
    void ProcessDrag(PointerEventData& data);
    void ProcessUp(int pointerId, const Vector2& position);
    bool ShouldStartDrag(const PointerEventData& data) const;

    Scene& _scene;
    UiRaycaster _raycaster;
    std::vector<RawEvent> _queue;
    std::vector<RawEvent> _processing;  // the queue being processed, kept for its storage
    // Slots are reused, so pressing and lifting a finger allocates nothing once as many
    // pointers as ever were down at once have been.
    struct PointerSlot {
        bool down = false;
        PointerEventData data;
    };
    PointerEventData* DownPointer(int pointerId);
    bool AnyPointerDown() const;
    PointerEventData& ClaimPointer(int pointerId);
    void ReleasePointer(PointerEventData& data);

    std::vector<PointerSlot> _pointers;
    float _dragThreshold = kDefaultDragThreshold;
    bool _multiTouchEnabled = true;
};

}  // namespace Platform
