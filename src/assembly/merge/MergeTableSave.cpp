/*
 * Moves the merge table between live cells and JSON text. A TableChanged event only raises a flag;
 * LateUpdate, or OnDisable if that comes first, then has Save read the cells afresh, build the
 * text and store it. The other way, Start runs Restore, which first parses the text into plain
 * entries and then builds one object per usable entry. A second flag mutes TableChanged while
 * those objects are placed. Both directions first ask whether the stat exists.
 */
#include "assembly/merge/MergeTableSave.h"

#include <limits>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "assembly/merge/MergeTableGridsController.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/resources/Instantiate.h"
#include "stats/GameStatKeys.h"
#include "stats/PlayerData.h"
#include "stats/PlayerStats.h"
#include "stats/StatPreferences.h"

namespace Brisa::Merge {
namespace {

using Json = nlohmann::ordered_json;

// Guards the walk along a chain of assets against a chain that loops back on itself.
constexpr int kLongestChain = 256;

// The JSON library keeps a parsed non-negative integer as unsigned, and is_number_integer is true
// for it too, so the unsigned case has to come first: 18446744073709551615 read as int64 would
// turn into -1 and pass. A number written as 3.0 is a float and is refused.
bool IsInt(const Json& value) {
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() <=
               static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    return value.is_number_integer() &&
           value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
           value.get<std::int64_t>() <= std::numeric_limits<int>::max();
}

// Throws std::invalid_argument naming what is wrong with the entry.
SavedMergeTableItem ReadItem(const Json& entry) {
    if (!entry.is_object())
        throw std::invalid_argument("it is not a JSON object");
    auto cell = entry.find("Cell");
    auto id = entry.find("ItemID");
    auto level = entry.find("ItemLevel");
    // The comparison with end() must stay first in each of these tests, because a missing key
    // leaves an iterator that may not be dereferenced.
    if (cell == entry.end() || !cell->is_string())
        throw std::invalid_argument("\"Cell\" is not a text");
    if (id == entry.end() || !IsInt(*id))
        throw std::invalid_argument("\"ItemID\" is not a whole number");
    if (level == entry.end() || !IsInt(*level))
        throw std::invalid_argument("\"ItemLevel\" is not a whole number");
    return {cell->get<std::string>(), id->get<int>(), level->get<int>()};
}

void Warn(const std::string& message) {
    Platform::Debug::LogWarning("MergeTableSave: " + message);
}

}  // namespace

// Reports bad input through Problems instead of throwing. Empty text counts as a table that was
// never saved and gives no problem.
SavedMergeTable ParseSavedMergeTable(const std::string& text) {
    SavedMergeTable table;
    if (text.empty())
        return table;
    // With the last argument false, a syntax error yields a discarded value rather than an
    // exception. That value is no object, so `cells` becomes end() and one test below covers
    // broken text, a wrong top-level type and a missing "Cells".
    Json document = Json::parse(text, nullptr, false);
    auto cells = document.is_object() ? document.find("Cells") : document.end();
    if (document.is_discarded() || cells == document.end() || !cells->is_array()) {
        table.Problems.push_back("the saved table is not readable; the garage starts empty");
        return table;
    }
    for (std::size_t i = 0; i < cells->size(); ++i) {
        // Caught per entry, so one bad entry costs only itself: of three entries whose second has
        // "ItemLevel" 2.5, two reach Items and the problem names entry 1, counting from zero.
        try {
            table.Items.push_back(ReadItem((*cells)[i]));
        } catch (const std::invalid_argument& problem) {
            table.Problems.push_back("saved entry " + std::to_string(i) +
                                     " is dropped: " + problem.what());
        }
    }
    return table;
}

// A braced list of pairs that start with a string becomes a JSON object, in the order written. No
// items gives {"Cells":[]}, which parses back without a problem. Cell names must be valid UTF-8,
// or dump throws.
std::string ToJson(const std::vector<SavedMergeTableItem>& items) {
    Json cells = Json::array();
    for (const SavedMergeTableItem& item : items)
        cells.push_back(
            {{"Cell", item.Cell}, {"ItemID", item.ItemID}, {"ItemLevel", item.ItemLevel}});
    return Json{{"Cells", std::move(cells)}}.dump();
}

void MergeTableSave::Start() {
    Restore();
}

void MergeTableSave::OnEnable() {
    // Token 0 means not listening, so a repeated OnEnable adds no second handler; OnDisable puts
    // the 0 back.
    if (_changedToken == 0)
        _changedToken = MergeTableGridsController::TableChanged.Add([this] {
            if (!_isRestoring)
                _isDirty = true;
        });
}

void MergeTableSave::OnDisable() {
    MergeTableGridsController::TableChanged.Remove(std::exchange(_changedToken, 0));
    if (_isDirty)
        Save();
}

void MergeTableSave::LateUpdate() {
    if (_isDirty)
        Save();
}

// The object name is the only key RestoreItem gets for finding the cell again, so cells need
// distinct names, and renaming one orphans its saved item.
std::vector<SavedMergeTableItem> MergeTableSave::CurrentContents() {
    std::vector<SavedMergeTableItem> items;
    for (const auto& cell : MergeTableGridsController::Instance()->Grids()) {
        MergeTableItemBase* item = nullptr;
        if (cell && cell->TryGetTableItemConnectedToGrid(item))
            items.push_back({cell->name(), item->GetTableItemID(), item->GetTableItemLevel()});
    }
    return items;
}

bool MergeTableSave::CanReachSavedData() {
    if (MorStats::PlayerStats::HasStat(Game::StatKeys::MergeTableSaveData))
        return true;
    Warn("the player's saved data is not loaded; the table is neither restored nor saved");
    return false;
}

void MergeTableSave::Save() {
    // Cleared before the check, so an unreachable stat warns once per change instead of once per
    // frame. A refused save is not retried until the table changes again.
    _isDirty = false;
    if (!CanReachSavedData())
        return;
    Game::PlayerData::Instance().SetMergeTableSaveData(ToJson(CurrentContents()));
    MorStats::PlayerStats::SaveDirtyStats();
}

int MergeTableSave::Restore() {
    if (!CanReachSavedData())
        return 0;
    SavedMergeTable saved = ParseSavedMergeTable(Game::PlayerData::Instance().MergeTableSaveData());
    for (const std::string& problem : saved.Problems)
        Warn(problem);
    // Losses are counted in two places: with five entries, one malformed and one naming an unknown
    // cell, Items holds four and restored ends at 3. Either loss alone triggers the copy of the
    // file below.
    int restored = 0;
    _isRestoring = true;
    for (const SavedMergeTableItem& item : saved.Items) {
        if (RestoreItem(item))
            ++restored;
    }
    _isRestoring = false;
    // The next save writes the table as restored, without what was dropped: keep the
    // player's file as it was, as for any other saved entry that could not be used.
    if (!saved.Problems.empty() || restored < static_cast<int>(saved.Items.size()))
        MorStats::StatPreferences::KeepCopyOfFile(
            "the saved MergeTableSaveData could not be restored in full");
    return restored;
}

// Every reason to refuse is tested before Instantiate, so a dropped entry leaves no stray object
// in the scene.
bool MergeTableSave::RestoreItem(const SavedMergeTableItem& saved) {
    const std::string what = "item " + std::to_string(saved.ItemID) + " at level " +
                             std::to_string(saved.ItemLevel) + " in cell \"" + saved.Cell + "\"";
    MergeTableGrid* cell = MergeTableGridsController::Instance()->FindGrid(saved.Cell);
    if (!cell) {
        Warn("the saved " + what + " is dropped: the table has no such cell");
        return false;
    }
    ItemKind kind = FindItemKind(saved.ItemID, saved.ItemLevel);
    if (!kind.itemTemplate) {
        Warn("the saved " + what + " is dropped: no item template has that item and level");
        return false;
    }
    if (!cell->CanTakeItem()) {
        Warn("the saved " + what + " is dropped: the cell is busy or already holds an item");
        return false;
    }
    Platform::GameObject& copy = Platform::Instantiate(*kind.itemTemplate, Platform::Vector3(0),
                                                       Platform::Quaternion(1, 0, 0, 0));
    // FindItemKind returns only templates that carry this component, so the copy has it as well.
    // The copy still holds its template's asset, hence the saved level's asset is set before
    // Initialize and the placement.
    auto* item = copy.GetComponent<MergeTableItemBase>();
    item->SetMergeTableItemSO(kind.asset);
    item->Initialize();
    cell->TryPlaceInsideGrid(*item);
    return true;
}

// The first template whose chain holds both numbers wins. For item 1 at level 3 in a chain of
// levels 1, 2, 3, steps 0 and 1 miss and step 2 returns that template with the third asset. With
// no match the returned template is null, which RestoreItem tests.
MergeTableSave::ItemKind MergeTableSave::FindItemKind(int itemID, int itemLevel) const {
    for (const auto& itemTemplate : _itemTemplates) {
        auto* item = itemTemplate ? itemTemplate->GetComponent<MergeTableItemBase>() : nullptr;
        MergeTableItemSO* asset = item ? item->GetMergeTableItemSO() : nullptr;
        for (int step = 0; asset && step < kLongestChain; ++step) {
            if (asset->itemID == itemID && asset->itemLevel == itemLevel)
                return {itemTemplate.Get(), asset};
            asset = asset->nextLevelMergeTableItemSO.Get();
        }
    }
    return {};
}

void MergeTableSave::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_itemTemplates", _itemTemplates);
}

}  // namespace Brisa::Merge
