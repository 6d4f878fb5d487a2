#pragma once
// MergeTableItemSpawner: a button that puts a new item on the merge table.
//
// It works through the Button on its own object (found when it is created; without one it
// does nothing). SpawnItem is the button's click listener from the first frame on, and
// again at every later activation (the button sits on a panel that opens and closes),
// never while switched off.
// SpawnItem(): with no cell that can take an item (TryGetEmptyGrid) it logs the error
// "Cannot spawn item because no empty space is available" and makes nothing. Otherwise a
// copy of `_mergeTableItemTemplate` is made at the world origin, unrotated, and placed in
// that cell; should the cell refuse it, the error "Failed to place item inside empty grid"
// is logged and the copy is destroyed again, so no item is left outside the table.
// `_spawnSound` plays for every item placed.
//
// Editor fields: "_mergeTableItemTemplate" (a template with a MergeTableItemBase),
// "_spawnSound" (a clip path; empty for silence).

#include <string>

#include "assembly/merge/ListenWhileActive.h"
#include "assembly/merge/MergeTableItemBase.h"
#include "platform/core/GameObject.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/ui/Selectable.h"

namespace Brisa::Merge {

class MergeTableItemSpawner : public ListenWhileActive {
public:
    // The item placed, or null.
    MergeTableItemBase* SpawnItem();

    void Awake() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

protected:
    void StartListening() override;
    void StopListening() override;

private:
    Platform::Ref<Platform::GameObject> _mergeTableItemTemplate;
    Platform::Ref<Platform::Button> _spawnItemButton;
    std::string _spawnSound;
    bool _isInitialized = false;
    Platform::ListenerId _clickListener = 0;
};

inline const Platform::ComponentType<MergeTableItemSpawner> kMergeTableItemSpawnerComponentType{
    "MergeTableItemSpawner"};

}  // namespace Brisa::Merge
