#pragma once
// MergeTableItemBase: an item on the merge table, of one kind and level (its
// MergeTableItemSO), resting in one cell.
//
// Initialize() copies the asset's ID and level and marks the item initialised; it runs when
// the item is created. Until then GetTableItemID / GetTableItemLevel log the error "Item ID
// Not Initialized Yet" / "Item Level Not Initialized Yet" and return 1.
// GetCanMerge(other) is true exactly when the other item (not this one) has this item's ID
// and level and this level has a next one. TryMerge merges when it can, else logs "Items
// cannot be merged". MergeWithItem(other) destroys the other item (DestroyItem) and raises
// this one a level: the asset becomes the next level's, the copied values follow,
// ChangedLevel is raised. DestroyItem empties the item's cell and destroys its object.
// GetConnectedGrid logs the error "Item is not connected to any grid" when it has none.
// Every problem is a line in the log; the player never sees a message.
//
// Editor fields: "_mergeTableItemSO".

#include "assembly/merge/IMergeTableItem.h"
#include "assembly/merge/MergeTableItemSO.h"
#include "framework/utils/Event.h"
#include "platform/core/Component.h"
#include "platform/resources/ComponentRegistry.h"

namespace Brisa::Merge {

class MergeTableGrid;

class MergeTableItemBase : public Platform::Behaviour, public IMergeTableItem {
public:
    TillerUtils::Event<> ChangedLevel;

    void TryMerge(IMergeTableItem& tableItem) override;
    int GetTableItemID() override;
    int GetTableItemLevel() override;
    virtual void SetSOAttributes();
    virtual bool GetCanMerge(IMergeTableItem& mergeTableItem);
    void DestroyItem() override;
    virtual void MergeWithItem(IMergeTableItem& mergeTableItem);

    void Initialize();
    bool IsInitialized() const { return _isInitialized; }
    void SetConnectedGrid(MergeTableGrid* grid);
    MergeTableGrid* GetConnectedGrid() const;
    // The cell, or null, without the error line.
    MergeTableGrid* ConnectedGridOrNull() const;

    MergeTableItemSO* GetMergeTableItemSO() const { return _mergeTableItemSO.Get(); }
    // Puts the item at another level of its kind (a saved table coming back): the asset,
    // the copied values, then ChangedLevel.
    void SetMergeTableItemSO(MergeTableItemSO* asset);

    void Awake() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    Platform::Ref<MergeTableItemSO> _mergeTableItemSO;
    Platform::Ref<MergeTableGrid> _connectedToGrid;
    int _mergeTableItemID = 0;
    int _mergeTableItemLevel = 0;
    bool _isInitialized = false;
};

inline const Platform::ComponentType<MergeTableItemBase> kMergeTableItemBaseComponentType{
    "MergeTableItemBase"};

}  // namespace Brisa::Merge
