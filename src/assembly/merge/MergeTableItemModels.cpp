/*
 * Switches model objects so that the one matching the item's level is active. StartListening
 * refreshes once and then subscribes to ChangedLevel, so a level change missed while switched off
 * is caught up on the next activation.
 */
#include "assembly/merge/MergeTableItemModels.h"

#include <algorithm>

#include "platform/core/FieldVisitor.h"

namespace Brisa::Merge {

void MergeTableItemModels::Start() {
    // Looked up before the base Start, because StartListening gives up without an item.
    if (!_item)
        _item = GetComponent<MergeTableItemBase>();
    ListenWhileActive::Start();
}

void MergeTableItemModels::StopListening() {
    if (_item)
        _item->ChangedLevel.Remove(_changedToken);
    _changedToken = 0;
}

void MergeTableItemModels::StartListening() {
    if (!_item)
        return;
    ShowLevelModel();
    if (_changedToken == 0)
        _changedToken = _item->ChangedLevel.Add([this] { ShowLevelModel(); });
}

void MergeTableItemModels::ShowLevelModel() {
    // An empty list must stop here: last would be -1, and std::clamp needs a lower bound no
    // greater than the upper one.
    if (_levelModels.empty() || !_item)
        return;
    const int last = static_cast<int>(_levelModels.size()) - 1;
    // Levels count from 1 and the list from 0. With three models, level 2 gives index 1, level 5
    // is held at 2, and level 0 at 0.
    const int shown = std::clamp(_item->GetTableItemLevel() - 1, 0, last);
    for (int i = 0; i <= last; ++i) {
        if (Platform::GameObject* model = _levelModels[static_cast<std::size_t>(i)].Get())
            model->SetActive(i == shown);
    }
}

Platform::GameObject* MergeTableItemModels::ShownModel() const {
    for (const auto& model : _levelModels) {
        // Reads the objects' active state rather than working it out from the level.
        if (model && model->ActiveSelf())
            return model.Get();
    }
    return nullptr;
}

void MergeTableItemModels::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_item", _item);
    Platform::Field(visitor, "_levelModels", _levelModels);
}

}  // namespace Brisa::Merge
