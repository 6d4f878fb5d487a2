#pragma once
// MergeTableGridsController: the scene singleton that knows the merge table's cells, in
// `_mergeTableGrids` order.
//
// TryGetEmptyGrid gives the first cell that can take an item: empty and not busy. (A busy
// empty cell refuses every item, so handing it out would only make the caller fail.) With
// none it logs the warning "No empty grid was found" and gives null and false.
//
// TableChanged is raised whenever the table's contents change: an item placed in or taken
// from a cell, or raised a level by a merge. The saved table listens to it.
//
// Editor fields: "_mergeTableGrids".

#include <string_view>
#include <vector>

#include "assembly/merge/MergeTableGrid.h"
#include "framework/utils/Event.h"
#include "framework/utils/Singleton.h"
#include "platform/resources/ComponentRegistry.h"

namespace Brisa::Merge {

class MergeTableGridsController : public TillerUtils::Singleton<MergeTableGridsController> {
public:
    static inline TillerUtils::Event<> TableChanged;

    bool TryGetEmptyGrid(MergeTableGrid*& emptyMergeTableGrid) const;
    // The first cell whose object has this name, or null.
    MergeTableGrid* FindGrid(std::string_view name) const;
    const std::vector<Platform::Ref<MergeTableGrid>>& Grids() const { return _mergeTableGrids; }
    void SetGrids(std::vector<Platform::Ref<MergeTableGrid>> grids) {
        _mergeTableGrids = std::move(grids);
    }

    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    std::vector<Platform::Ref<MergeTableGrid>> _mergeTableGrids;
};

inline const Platform::ComponentType<MergeTableGridsController>
    kMergeTableGridsControllerComponentType{"MergeTableGridsController"};

}  // namespace Brisa::Merge
