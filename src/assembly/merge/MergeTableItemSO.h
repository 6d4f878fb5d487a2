#pragma once
// The data of one merge-table item kind at one level, a data asset such as
//
//     {"type": "MergeTableItemSO", "fields": {"itemID": 1, "itemLevel": 2,
//      "nextLevelMergeTableItemSO": {"asset": "Merge/Data/Engine_3"}}}
//
// Assets chain level to level: two items of one kind and level merge into one of the next
// level's asset; the highest level has no next asset.

#include "platform/resources/DataAsset.h"
#include "platform/resources/DataAssetRegistry.h"

namespace Brisa::Merge {

class MergeTableItemSO : public Platform::DataAsset {
public:
    int itemID = 0;
    int itemLevel = 0;
    Platform::Ref<MergeTableItemSO> nextLevelMergeTableItemSO;

    void Reflect(Platform::FieldVisitor& visitor) override;
};

inline const Platform::DataAssetType<MergeTableItemSO> kMergeTableItemSODataAssetType{
    "MergeTableItemSO"};

}  // namespace Brisa::Merge
