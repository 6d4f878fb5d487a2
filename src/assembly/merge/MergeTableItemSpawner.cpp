/*
 * Connects a button click to the making and placing of one item. Awake finds the button, and the
 * two listening methods add and remove the click listener, with _clickListener at 0 meaning none
 * is attached. SpawnItem checks for a free cell and a template before it copies anything, so those
 * failures leave nothing to undo.
 */
#include "assembly/merge/MergeTableItemSpawner.h"

#include "assembly/AssemblySound.h"
#include "assembly/merge/MergeTableGridsController.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/resources/Instantiate.h"

namespace Brisa::Merge {

void MergeTableItemSpawner::Awake() {
    _spawnItemButton = GetComponent<Platform::Button>();
    _isInitialized = _spawnItemButton.IsAlive();
}

void MergeTableItemSpawner::StopListening() {
    if (_spawnItemButton && _clickListener != 0)
        _spawnItemButton->OnClick().RemoveListener(_clickListener);
    _clickListener = 0;
}

void MergeTableItemSpawner::StartListening() {
    // The listener check keeps a repeated call from attaching a second one, which would spawn two
    // items per click.
    if (!_isInitialized || !_spawnItemButton || _clickListener != 0)
        return;
    _clickListener = _spawnItemButton->OnClick().AddListener([this] { SpawnItem(); });
}

MergeTableItemBase* MergeTableItemSpawner::SpawnItem() {
    MergeTableGrid* cell = nullptr;
    // A full table leaves two lines in the log: the warning from TryGetEmptyGrid and this error.
    if (!MergeTableGridsController::Instance()->TryGetEmptyGrid(cell)) {
        Platform::Debug::LogError("Cannot spawn item because no empty space is available");
        return nullptr;
    }
    if (!_mergeTableItemTemplate) {
        Platform::Debug::LogError("MergeTableItemSpawner: " + name() +
                                  " has no _mergeTableItemTemplate");
        return nullptr;
    }
    // The position is only a starting value; placing the item moves it to the cell's target.
    Platform::GameObject& copy = Platform::Instantiate(
        *_mergeTableItemTemplate, Platform::Vector3(0), Platform::Quaternion(1, 0, 0, 0));
    auto* item = copy.GetComponent<MergeTableItemBase>();
    // Also covers a template without a MergeTableItemBase. In either case the copy already exists
    // and has to be destroyed.
    if (!item || !cell->TryPlaceInsideGrid(*item)) {
        Platform::Debug::LogError("Failed to place item inside empty grid");
        Platform::Destroy(copy);
        return nullptr;
    }
    Game::PlayAssemblySound(_spawnSound);
    return item;
}

void MergeTableItemSpawner::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_mergeTableItemTemplate", _mergeTableItemTemplate);
    Platform::Field(visitor, "_spawnSound", _spawnSound);
}

}  // namespace Brisa::Merge
