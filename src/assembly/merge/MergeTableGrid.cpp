/*
 * Keeps the link between a cell and its item and puts the item at the cell's resting place. The
 * cell's half of the link is stored here and the item's half through SetConnectedGrid. PlaceItem
 * sets both, while ClearGrid drops only the cell's half, so whoever clears a cell must place the
 * item again or discard it.
 */
#include "assembly/merge/MergeTableGrid.h"

#include "assembly/merge/MergeTableGridsController.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace Brisa::Merge {

Platform::Transform& MergeTableGrid::ItemTarget() const {
    return _connectedItemTransformTarget ? *_connectedItemTransformTarget : GetTransform();
}

bool MergeTableGrid::TryPlaceInsideGrid(MergeTableItemBase& item) {
    if (!CanTakeItem())
        return false;
    PlaceItem(item);
    return true;
}

// Overwrites whatever the cell held and does not empty the item's previous cell; the caller sees
// to both. The links are set before TableChanged, so listeners already find the item here.
void MergeTableGrid::PlaceItem(MergeTableItemBase& item) {
    _tableItemConnectedToGrid = &item;
    item.SetConnectedGrid(this);
    Platform::Transform& target = ItemTarget();
    item.GetTransform().SetParent(&target);
    // Set after the parent, so the item ends exactly on the target whatever reparenting did to its
    // transform.
    item.GetTransform().SetPositionAndRotation(target.Position(), target.Rotation());
    MergeTableGridsController::TableChanged.Invoke();
}

void MergeTableGrid::ResetGridItemPosition() {
    if (!_tableItemConnectedToGrid) {
        Platform::Debug::LogError("Cannot sync transforms because there is no connected item");
        return;
    }
    const Platform::Transform& target = ItemTarget();
    _tableItemConnectedToGrid->GetTransform().SetPositionAndRotation(target.Position(),
                                                                     target.Rotation());
}

void MergeTableGrid::ClearGrid() {
    _tableItemConnectedToGrid.Reset();
    MergeTableGridsController::TableChanged.Invoke();
}

bool MergeTableGrid::TryGetTableItemConnectedToGrid(MergeTableItemBase*& tableItem) const {
    // The output is written in both cases: null goes with false.
    tableItem = _tableItemConnectedToGrid.Get();
    return tableItem != nullptr;
}

void MergeTableGrid::Reflect(Platform::FieldVisitor& visitor) {
    // The link to the item is not a field here, so it is made at run time through PlaceItem.
    Platform::Field(visitor, "_connectedItemTransformTarget", _connectedItemTransformTarget);
    Platform::Field(visitor, "_isGridBusy", _isGridBusy);
}

}  // namespace Brisa::Merge
