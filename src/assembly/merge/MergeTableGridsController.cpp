/*
 * Searches the table's cells in list order and keeps no record of its own about which are free.
 * Each search asks the cells themselves, so a result holds only until the next placement or busy
 * change.
 */
#include "assembly/merge/MergeTableGridsController.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"

namespace Brisa::Merge {

bool MergeTableGridsController::TryGetEmptyGrid(MergeTableGrid*& emptyMergeTableGrid) const {
    for (const auto& grid : _mergeTableGrids) {
        // Unset or destroyed entries are skipped. With cells that are occupied, busy, empty and
        // empty, the third is given.
        if (grid && grid->CanTakeItem()) {
            emptyMergeTableGrid = grid.Get();
            return true;
        }
    }
    Platform::Debug::LogWarning("No empty grid was found");
    emptyMergeTableGrid = nullptr;
    return false;
}

MergeTableGrid* MergeTableGridsController::FindGrid(std::string_view name) const {
    for (const auto& grid : _mergeTableGrids) {
        // Names need not be unique here; with duplicates the earlier cell wins, and a miss is not
        // logged.
        if (grid && grid->name() == name)
            return grid.Get();
    }
    return nullptr;
}

void MergeTableGridsController::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_mergeTableGrids", _mergeTableGrids);
}

}  // namespace Brisa::Merge
