/*
 * Turns drag events and a per-frame update into moves of one item between table cells. OnDragBegin
 * picks the item, OnDragging only records a world point, Update puts the item there, and OnDragEnd
 * chooses between move, merge and return. These steps share _draggingMergeTableItem, and a null
 * there makes the later ones do nothing. The links between item and cell stay untouched while the
 * finger moves, so calling a drag off only needs the item's position reset.
 */
#include "assembly/merge/MergeController.h"

#include <utility>

#include "assembly/merge/MergeAnimator.h"
#include "flow/input/InputController.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Physics.h"

namespace Brisa::Merge {

using Game::InputController;

void MergeController::StartListening() {
    // The three tokens are set and cleared together, so the first one stands for all. Without this
    // check a second call would add every handler twice and lose the old tokens.
    if (_beginToken != 0)
        return;
    _beginToken = InputController::DragBegin.Add([this](auto p) { OnDragBegin(p); });
    _dragToken = InputController::Dragging.Add([this](auto p) { OnDragging(p); });
    _endToken = InputController::DragEnd.Add([this](auto p) { OnDragEnd(p); });
}

void MergeController::StopListening() {
    InputController::DragBegin.Remove(std::exchange(_beginToken, 0));
    InputController::Dragging.Remove(std::exchange(_dragToken, 0));
    InputController::DragEnd.Remove(std::exchange(_endToken, 0));
    // The reference is cleared before the item goes back, so a later Update cannot pull it off its
    // cell again.
    if (MergeTableItemBase* item = std::exchange(_draggingMergeTableItem, nullptr).Get())
        ReturnToCell(*item);
}

Platform::Camera* MergeController::RayCamera() const {
    return _camera ? _camera.Get() : Platform::Camera::main();
}

MergeTableGrid* MergeController::CellUnder(const Platform::Vector3& screenPosition, float distance,
                                           Platform::Vector3* point) const {
    Platform::Camera* camera = RayCamera();
    if (!camera)
        return nullptr;
    const Platform::Ray ray =
        camera->ScreenPointToRay(Platform::Vector2(screenPosition.x, screenPosition.y));
    Platform::RaycastHit hit;
    // The mask limits the ray to the cells' layer, so the floating item is no obstacle as long as
    // its collider is on another layer.
    if (!Platform::Physics::Raycast(ray.origin, ray.direction, distance, _mergeTableGridLayer, hit))
        return nullptr;
    // The point is written for any hit on the layer, even when the collider turns out to have no
    // MergeTableGrid. Callers therefore use it only when a cell is returned.
    if (point)
        *point = hit.point;
    return hit.collider ? hit.collider->GetComponent<MergeTableGrid>() : nullptr;
}

void MergeController::OnDragBegin(const Platform::Vector3& screenPosition) {
    Platform::Vector3 point;
    MergeTableGrid* cell = CellUnder(screenPosition, PickDistance, &point);
    MergeTableItemBase* item = nullptr;
    // An empty cell starts no drag: _draggingMergeTableItem stays null and the following drag
    // events are ignored.
    if (!cell || !cell->TryGetTableItemConnectedToGrid(item))
        return;
    _draggingMergeTableItem = item;
    _lastDraggedMergeTableItem = item;
    _draggedPos = point;
}

void MergeController::OnDragging(const Platform::Vector3& screenPosition) {
    if (!_draggingMergeTableItem)
        return;
    Platform::Camera* camera = RayCamera();
    if (!camera)
        return;
    Platform::Vector3 point;
    // The shorter reach matters here: a cell 40 units away can be picked from or dropped on (100),
    // but while hovering it is missed (30) and the point comes from _fakePlane instead.
    if (CellUnder(screenPosition, HoverDistance, &point)) {
        _draggedPos = point;
        return;
    }
    const Platform::Ray ray =
        camera->ScreenPointToRay(Platform::Vector2(screenPosition.x, screenPosition.y));
    Platform::RaycastHit hit;
    if (_fakePlane && _fakePlane->Raycast(ray.origin, ray.direction, PickDistance, hit))
        _draggedPos = hit.point;
}

void MergeController::Update() {
    // Runs every frame, not only on drag events, so the item holds its place under a resting
    // finger. With a point of (2, 0, 3) and the default offset the item stands at (2, 1, 3).
    if (MergeTableItemBase* item = _draggingMergeTableItem.Get())
        item->GetTransform().SetPosition(_draggedPos + _movementOffset);
}

void MergeController::OnDragEnd(const Platform::Vector3& screenPosition) {
    // Takes the item out of the drag state first, so whichever branch follows has the last word on
    // its position.
    MergeTableItemBase* dragged = std::exchange(_draggingMergeTableItem, nullptr).Get();
    if (!dragged || !RayCamera())
        return;
    MergeTableGrid* cell = CellUnder(screenPosition, PickDistance);
    MergeTableItemBase* held = nullptr;
    const bool holdsItem = cell && cell->TryGetTableItemConnectedToGrid(held);
    if (cell && !holdsItem) {
        // An item dropped on its own cell ends in the last branch: the cell holds an item, but
        // held equals dragged.
        MoveToCell(*dragged, *cell);
    } else if (holdsItem && held != dragged && dragged->GetCanMerge(*held)) {
        Merge(*dragged, *held);
    } else {
        ReturnToCell(*dragged);
    }
}

void MergeController::MoveToCell(MergeTableItemBase& item, MergeTableGrid& cell) {
    // The old cell is remembered and emptied before the new one is tried, because placing
    // overwrites the item's own link. TableChanged is thus raised twice for a move, and at the
    // first call the item is in no cell.
    MergeTableGrid* oldCell = item.ConnectedGridOrNull();
    if (oldCell)
        oldCell->ClearGrid();
    if (cell.TryPlaceInsideGrid(item))
        return;
    Platform::Debug::LogError("Failed to place inside grid");
    if (oldCell)
        oldCell->PlaceItem(item);
}

void MergeController::Merge(MergeTableItemBase& dragged, MergeTableItemBase& target) {
    // The animation outlives this call, so the callback holds Refs and tests them at the end
    // instead of keeping raw references to objects that may be destroyed meanwhile. Until then
    // both items stay linked to their cells; MergeWithItem frees the dragged item's cell.
    Platform::Ref<MergeTableItemBase> into(&target);
    Platform::Ref<MergeTableItemBase> merger(&dragged);
    Platform::Ref<MergeController> self(this);
    MergeAnimator::Instance()->AnimateMerge(target, dragged, [into, merger, self] {
        if (into && merger)
            into->MergeWithItem(*merger);
        if (self)
            self->_lastDraggedMergeTableItem.Reset();
    });
}

void MergeController::ReturnToCell(MergeTableItemBase& item) {
    if (MergeTableGrid* cell = item.GetConnectedGrid())
        cell->ResetGridItemPosition();
}

void MergeController::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_mergeTableGridLayer", _mergeTableGridLayer);
    Platform::Field(visitor, "_fakePlane", _fakePlane);
    Platform::Field(visitor, "_camera", _camera);
    Platform::Field(visitor, "_movementOffset", _movementOffset);
}

}  // namespace Brisa::Merge
