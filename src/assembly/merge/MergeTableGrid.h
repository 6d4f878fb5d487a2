#pragma once
// MergeTableGrid: one cell of the merge table. Its collider sits on the MergeGrid layer,
// where the finger's ray finds it; an item rests at `_connectedItemTransformTarget`.
//
// TryPlaceInsideGrid(item) refuses (false) when the cell holds an item or is busy
// (`_isGridBusy`: a cell that takes no item); otherwise it links cell and item both ways,
// makes the item a child of the target (so it shows and hides with the table) at the
// target's position and rotation, and returns true. PlaceItem does the same without the
// checks, for an item going back to the cell it came from. ResetGridItemPosition puts the
// cell's item back on the target, or logs the error "Cannot sync transforms because there
// is no connected item". ClearGrid forgets the item. Placing and clearing raise
// MergeTableGridsController::TableChanged.
//
// Editor fields: "_connectedItemTransformTarget" (this object when not set), "_isGridBusy".

#include "assembly/merge/MergeTableItemBase.h"
#include "platform/core/Component.h"
#include "platform/core/Transform.h"
#include "platform/resources/ComponentRegistry.h"

namespace Brisa::Merge {

class MergeTableGrid : public Platform::Behaviour {
public:
    bool IsGridEmpty() const { return !_tableItemConnectedToGrid; }
    bool IsGridBusy() const { return _isGridBusy; }
    void SetGridBusy(bool isBusy) { _isGridBusy = isBusy; }
    // Empty and not busy.
    bool CanTakeItem() const { return IsGridEmpty() && !_isGridBusy; }

    bool TryPlaceInsideGrid(MergeTableItemBase& item);
    void PlaceItem(MergeTableItemBase& item);
    void ResetGridItemPosition();
    void ClearGrid();
    bool TryGetTableItemConnectedToGrid(MergeTableItemBase*& tableItem) const;
    Platform::Transform& ItemTarget() const;

    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    Platform::Ref<Platform::Transform> _connectedItemTransformTarget;
    Platform::Ref<MergeTableItemBase> _tableItemConnectedToGrid;
    bool _isGridBusy = false;
};

inline const Platform::ComponentType<MergeTableGrid> kMergeTableGridComponentType{"MergeTableGrid"};

}  // namespace Brisa::Merge
