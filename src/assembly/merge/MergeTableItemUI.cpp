/*
 * Keeps a text label in step with the level of a merge item. The label is written once when
 * listening starts and again on each ChangedLevel, so it is current after every activation.
 */
#include "assembly/merge/MergeTableItemUI.h"

#include <string>
#include <utility>

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"

namespace Brisa::Merge {

void MergeTableItemUI::Start() {
    if (!_targetItemBase) {
        // With no item to show, the whole object is switched off and the base Start is skipped.
        GetGameObject().SetActive(false);
        return;
    }
    ListenWhileActive::Start();
}

void MergeTableItemUI::StopListening() {
    // The event belongs to the item, so if the item is already gone there is nothing to remove and
    // only the token is reset.
    if (_targetItemBase)
        _targetItemBase->ChangedLevel.Remove(_changedToken);
    _changedToken = 0;
}

void MergeTableItemUI::StartListening() {
    if (!_targetItemBase)
        return;
    ShowLevel();
    if (_changedToken == 0)
        _changedToken = _targetItemBase->ChangedLevel.Add([this] { ShowLevel(); });
}

void MergeTableItemUI::ShowLevel() {
    // A missing text object is tolerated: the level is simply not shown.
    if (_targetItemBase && _targetItemLevelText)
        _targetItemLevelText->SetText(LevelPrefix +
                                      std::to_string(_targetItemBase->GetTableItemLevel()));
}

void MergeTableItemUI::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_targetItemBase", _targetItemBase);
    Platform::Field(visitor, "_targetItemLevelText", _targetItemLevelText);
}

}  // namespace Brisa::Merge
