#pragma once
// MergeTableSave: keeps the merge table's contents in the player's saved data, so that the
// garage looks tomorrow as the player left it.
//
// What is kept: for every cell that holds an item, the cell's object name, the item's ID
// and its level, as JSON in the "MergeTableSaveData" stat:
//     {"Cells":[{"Cell":"Cell_0_1","ItemID":1,"ItemLevel":3}]}
// The text is written whenever the table changes (MergeTableGridsController::TableChanged:
// a spawn, a move, a merge), at most once a frame, at the end of the frame in which it
// changed, and pushed to the preference store at once (PlayerStats::SaveDirtyStats), so a
// crash right after a merge does not undo it.
//
// Restoring, on the first frame: each saved entry becomes a copy of the item template of
// its ID (`_itemTemplates`, one template per item kind, each holding the kind's first
// asset; the chain of next assets gives the levels), raised to the saved level and placed
// in the named cell, in saved order. An entry that names no cell of the table, an item
// kind or level that no template's chain has, or a cell that cannot take it (busy, or
// already filled by an earlier entry), is dropped with a warning naming it; so is a
// malformed entry, and text that is no such JSON at all drops the whole table with one
// warning. Nothing is written back while restoring: the saved text stays as it was until
// the player next changes the table, so a faulty build does not wipe a garage by itself.
//
// Editor fields: "_itemTemplates".

#include <string>
#include <vector>

#include "assembly/merge/MergeTableItemBase.h"
#include "assembly/merge/MergeTableItemSO.h"
#include "framework/utils/Event.h"
#include "platform/core/GameObject.h"
#include "platform/resources/ComponentRegistry.h"

namespace Brisa::Merge {

struct SavedMergeTableItem {
    std::string Cell;
    int ItemID = 0;
    int ItemLevel = 0;
};

// The entries of saved text, and one warning per entry (or for the whole text) left out.
struct SavedMergeTable {
    std::vector<SavedMergeTableItem> Items;
    std::vector<std::string> Problems;
};

SavedMergeTable ParseSavedMergeTable(const std::string& text);
std::string ToJson(const std::vector<SavedMergeTableItem>& items);

class MergeTableSave : public Platform::Behaviour {
public:
    // Writes the table now (the end-of-frame write does this when something changed).
    void Save();
    // Places the saved items; returns how many came back.
    int Restore();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    struct ItemKind {
        Platform::GameObject* itemTemplate = nullptr;
        MergeTableItemSO* asset = nullptr;
    };

    ItemKind FindItemKind(int itemID, int itemLevel) const;
    bool RestoreItem(const SavedMergeTableItem& saved);
    static std::vector<SavedMergeTableItem> CurrentContents();
    static bool CanReachSavedData();

    std::vector<Platform::Ref<Platform::GameObject>> _itemTemplates;
    bool _isDirty = false;
    bool _isRestoring = false;
    TillerUtils::EventToken _changedToken = 0;
};

inline const Platform::ComponentType<MergeTableSave> kMergeTableSaveComponentType{"MergeTableSave"};

}  // namespace Brisa::Merge
