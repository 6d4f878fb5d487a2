#pragma once
// What the merge table asks of an item.

namespace Brisa::Merge {

class IMergeTableItem {
public:
    virtual ~IMergeTableItem() = default;
    virtual void TryMerge(IMergeTableItem& tableItem) = 0;
    virtual void DestroyItem() = 0;
    virtual int GetTableItemID() = 0;
    virtual int GetTableItemLevel() = 0;
};

}  // namespace Brisa::Merge
