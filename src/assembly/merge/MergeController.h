#pragma once
// MergeController: moves merge-table items under the finger and drops them.
//
// It listens to the InputController's DragBegin, Dragging and DragEnd from its first frame
// and again at every later activation (the garage switches the table on and off), and
// stops listening while switched off. Without a camera (`_camera`, else the main camera)
// every handler does nothing. Rays go from the camera through the finger.
//   DragBegin: a ray of 100 units against `_mergeTableGridLayer`; a cell holding an item
//     makes that item the dragged one (and the last dragged one). The item floats over the
//     point the ray hit from this first frame on.
//   Dragging (while an item is dragged): a ray of 30 units against the cells, else of 100
//     against `_fakePlane` (the surface under the table); with neither hit the last point
//     stays. Every frame the dragged item stands at that point + `_movementOffset`.
//   DragEnd (while an item is dragged): a ray of 100 units against the cells:
//     - a cell without an item: the item moves there and its old cell is emptied; when the
//       cell refuses it (a busy cell) the error "Failed to place inside grid" is logged and
//       the item goes back into its old cell rather than being left in neither;
//     - a cell holding another item the dragged one can merge with: the merge animation
//       (MergeAnimator) plays, and at its end the cell's item merges with the dragged one;
//     - anything else (no cell, the item's own cell, an item it cannot merge with): the
//       item goes back to its cell.
// Switched off in the middle of a drag, it puts the item back in its cell first.
//
// Editor fields: "_mergeTableGridLayer" (mask, the MergeGrid layer), "_fakePlane" (a
// collider), "_camera", "_movementOffset" ((0, 1, 0)).

#include "assembly/AssemblyLayers.h"
#include "assembly/merge/ListenWhileActive.h"
#include "assembly/merge/MergeTableGrid.h"
#include "framework/utils/Event.h"
#include "platform/camera/Camera.h"
#include "platform/physics/Collider.h"
#include "platform/resources/ComponentRegistry.h"

namespace Brisa::Merge {

class MergeController : public ListenWhileActive {
public:
    static constexpr float PickDistance = 100.0f;
    static constexpr float HoverDistance = 30.0f;

    MergeTableItemBase* DraggingItem() const { return _draggingMergeTableItem.Get(); }
    MergeTableItemBase* LastDraggedItem() const { return _lastDraggedMergeTableItem.Get(); }

    void OnDragBegin(const Platform::Vector3& screenPosition);
    void OnDragging(const Platform::Vector3& screenPosition);
    void OnDragEnd(const Platform::Vector3& screenPosition);

    void Update() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

protected:
    void StartListening() override;
    void StopListening() override;

private:
    Platform::Camera* RayCamera() const;
    // The cell under the finger within `distance`, with the hit point.
    MergeTableGrid* CellUnder(const Platform::Vector3& screenPosition, float distance,
                              Platform::Vector3* point = nullptr) const;
    void MoveToCell(MergeTableItemBase& item, MergeTableGrid& cell);
    void Merge(MergeTableItemBase& dragged, MergeTableItemBase& target);
    static void ReturnToCell(MergeTableItemBase& item);

    int _mergeTableGridLayer = Game::AssemblyLayers::MergeGridMask;
    Platform::Ref<Platform::Collider> _fakePlane;
    Platform::Ref<Platform::Camera> _camera;
    Platform::Ref<MergeTableItemBase> _draggingMergeTableItem;
    Platform::Ref<MergeTableItemBase> _lastDraggedMergeTableItem;
    Platform::Vector3 _draggedPos{0, 0, 0};
    Platform::Vector3 _movementOffset{0, 1, 0};
    TillerUtils::EventToken _beginToken = 0;
    TillerUtils::EventToken _dragToken = 0;
    TillerUtils::EventToken _endToken = 0;
};

inline const Platform::ComponentType<MergeController> kMergeControllerComponentType{
    "MergeController"};

}  // namespace Brisa::Merge
