/*
 * Holds an item's kind and level, decides whether two items match, and carries out the merge. The
 * asset is the source and the ID and level are copies, so every change of asset is followed by
 * SetSOAttributes and then ChangedLevel, whose listeners read the new level. Destroying an item
 * also frees its cell, which keeps the table's links in step.
 */
#include "assembly/merge/MergeTableItemBase.h"

#include "assembly/merge/MergeTableGrid.h"
#include "assembly/merge/MergeTableGridsController.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace Brisa::Merge {

void MergeTableItemBase::Awake() {
    Initialize();
}

void MergeTableItemBase::Initialize() {
    SetSOAttributes();
    // Set even when the asset is missing; the getters then return the stored values, 0 unless set
    // earlier, instead of the early-call value 1.
    _isInitialized = true;
}

void MergeTableItemBase::SetSOAttributes() {
    // Without an asset the previous ID and level are kept.
    if (!_mergeTableItemSO) {
        Platform::Debug::LogError("MergeTableItemBase: " + name() + " has no _mergeTableItemSO");
        return;
    }
    _mergeTableItemID = _mergeTableItemSO->itemID;
    _mergeTableItemLevel = _mergeTableItemSO->itemLevel;
}

void MergeTableItemBase::SetMergeTableItemSO(MergeTableItemSO* asset) {
    _mergeTableItemSO = asset;
    SetSOAttributes();
    ChangedLevel.Invoke();
}

int MergeTableItemBase::GetTableItemID() {
    if (!_isInitialized) {
        Platform::Debug::LogError("Item ID Not Initialized Yet");
        return 1;
    }
    return _mergeTableItemID;
}

int MergeTableItemBase::GetTableItemLevel() {
    if (!_isInitialized) {
        Platform::Debug::LogError("Item Level Not Initialized Yet");
        return 1;
    }
    return _mergeTableItemLevel;
}

bool MergeTableItemBase::GetCanMerge(IMergeTableItem& mergeTableItem) {
    // The addresses are compared as IMergeTableItem because the class has two bases, and the
    // interface part need not start where the object does.
    if (&mergeTableItem == static_cast<IMergeTableItem*>(this))
        return false;
    // Two items of ID 1 and level 2 match if their level has a next asset. At the highest level
    // that reference is null, so equal items are still refused.
    return mergeTableItem.GetTableItemID() == GetTableItemID() &&
           mergeTableItem.GetTableItemLevel() == GetTableItemLevel() && _mergeTableItemSO &&
           _mergeTableItemSO->nextLevelMergeTableItemSO;
}

void MergeTableItemBase::TryMerge(IMergeTableItem& tableItem) {
    if (GetCanMerge(tableItem))
        MergeWithItem(tableItem);
    else
        Platform::Debug::Log("Items cannot be merged");
}

// Does not check the match itself: the other item is destroyed even if there is no next level, so
// callers ask GetCanMerge first. Destroying a linked item raises TableChanged while this one still
// has its old level; the call at the end reports the new one.
void MergeTableItemBase::MergeWithItem(IMergeTableItem& mergeTableItem) {
    mergeTableItem.DestroyItem();
    if (_mergeTableItemSO && _mergeTableItemSO->nextLevelMergeTableItemSO)
        _mergeTableItemSO = _mergeTableItemSO->nextLevelMergeTableItemSO;
    SetSOAttributes();
    ChangedLevel.Invoke();
    MergeTableGridsController::TableChanged.Invoke();
}

void MergeTableItemBase::DestroyItem() {
    if (MergeTableGrid* grid = ConnectedGridOrNull()) {
        MergeTableItemBase* held = nullptr;
        // The cell is emptied only if it still holds this item, so a cell that has since taken
        // another keeps it.
        if (grid->TryGetTableItemConnectedToGrid(held) && held == this)
            grid->ClearGrid();
    }
    _connectedToGrid.Reset();
    Platform::Destroy(GetGameObject());
}

void MergeTableItemBase::SetConnectedGrid(MergeTableGrid* grid) {
    _connectedToGrid = grid;
}

MergeTableGrid* MergeTableItemBase::GetConnectedGrid() const {
    if (!_connectedToGrid)
        Platform::Debug::LogError("Item is not connected to any grid");
    return _connectedToGrid.Get();
}

MergeTableGrid* MergeTableItemBase::ConnectedGridOrNull() const {
    return _connectedToGrid.Get();
}

void MergeTableItemBase::Reflect(Platform::FieldVisitor& visitor) {
    // ID and level are left out because they are copied from the asset.
    Platform::Field(visitor, "_mergeTableItemSO", _mergeTableItemSO);
}

}  // namespace Brisa::Merge
