/*
 * Names the asset's three data fields for the visitor, including the link that chains one level to
 * the next.
 */
#include "assembly/merge/MergeTableItemSO.h"

#include "platform/core/FieldVisitor.h"

namespace Brisa::Merge {

void MergeTableItemSO::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "itemID", itemID);
    Platform::Field(visitor, "itemLevel", itemLevel);
    Platform::Field(visitor, "nextLevelMergeTableItemSO", nextLevelMergeTableItemSO);
}

}  // namespace Brisa::Merge
