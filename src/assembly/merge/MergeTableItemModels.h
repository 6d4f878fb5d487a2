#pragma once
// MergeTableItemModels: shows the model that belongs to a merge-table item's level.
// `_levelModels` holds one model object per level, the first for level 1; the one of the
// item's level is shown and the others hidden (levels beyond the list show the last),
// on the first frame, after every ChangedLevel and at every later activation.
//
// Editor fields: "_item" (this object's item when not set), "_levelModels".

#include <vector>

#include "assembly/merge/ListenWhileActive.h"
#include "assembly/merge/MergeTableItemBase.h"
#include "platform/core/GameObject.h"
#include "platform/resources/ComponentRegistry.h"

namespace Brisa::Merge {

class MergeTableItemModels : public ListenWhileActive {
public:
    // The model shown now, or null.
    Platform::GameObject* ShownModel() const;

    void Start() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

protected:
    void StartListening() override;
    void StopListening() override;

private:
    void ShowLevelModel();

    Platform::Ref<MergeTableItemBase> _item;
    std::vector<Platform::Ref<Platform::GameObject>> _levelModels;
    TillerUtils::EventToken _changedToken = 0;
};

inline const Platform::ComponentType<MergeTableItemModels> kMergeTableItemModelsComponentType{
    "MergeTableItemModels"};

}  // namespace Brisa::Merge
