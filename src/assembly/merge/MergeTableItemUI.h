#pragma once
// MergeTableItemUI: the world-space label over a merge-table item, "Lv." and its level.
//
// On its first frame, without `_targetItemBase` it switches its own object off and does
// nothing more; otherwise it shows the level and follows the item's ChangedLevel. It
// listens again at every later activation (the table is shown and hidden with the garage)
// and redraws then, since a level may have changed meanwhile.
//
// Editor fields: "_targetItemBase", "_targetItemLevelText" (a WorldLabel).

#include "assembly/merge/ListenWhileActive.h"
#include "assembly/merge/MergeTableItemBase.h"
#include "platform/render/WorldLabel.h"
#include "platform/resources/ComponentRegistry.h"

namespace Brisa::Merge {

class MergeTableItemUI : public ListenWhileActive {
public:
    static constexpr const char* LevelPrefix = "Lv.";

    void Start() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

protected:
    void StartListening() override;
    void StopListening() override;

private:
    void ShowLevel();

    Platform::Ref<MergeTableItemBase> _targetItemBase;
    Platform::Ref<Platform::WorldLabel> _targetItemLevelText;
    TillerUtils::EventToken _changedToken = 0;
};

inline const Platform::ComponentType<MergeTableItemUI> kMergeTableItemUIComponentType{
    "MergeTableItemUI"};

}  // namespace Brisa::Merge
