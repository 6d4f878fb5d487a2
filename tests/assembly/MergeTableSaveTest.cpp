// The merge table's contents in the player's saved data: written at every spawn, move and
// merge, read back at start, with what cannot come back dropped one entry at a time.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "MergeTestSupport.h"
#include "stats/GameStatKeys.h"
#include "stats/PlayerData.h"

using namespace Brisa::Merge;

namespace {

class MergeTableSaveTest : public MergeTest::MergeTest {
protected:
    std::string SavedText() {
        return Store().GetString(std::string(Brisa::Game::StatKeys::MergeTableSaveData));
    }
    MergeTableSave& Save() { return *garage->GetComponent<MergeTableSave>(); }
    int Warnings() const { return log.Count(Platform::LogType::Warning); }
};

std::string Table(const std::string& cells) {
    return R"({"Cells":[)" + cells + "]}";
}

}  // namespace

TEST_F(MergeTableSaveTest, EverySpawnMoveAndMergeReachesThePreferenceStore) {
    SpawnAt("Gear", 1);
    Step();
    EXPECT_EQ(SavedText(), Table(R"({"Cell":"Cell_0","ItemID":3,"ItemLevel":1})"));
    Drag(0, 3);
    Step();
    EXPECT_EQ(SavedText(), Table(R"({"Cell":"Cell_3","ItemID":3,"ItemLevel":1})"));
    SpawnAt("Gear", 1);
    SpawnAt("Bolt", 1);
    Step();
    Drag(0, 3);
    StepSeconds(0.7f);
    EXPECT_EQ(SavedText(), Table(R"({"Cell":"Cell_1","ItemID":5,"ItemLevel":1},)"
                                 R"({"Cell":"Cell_3","ItemID":3,"ItemLevel":2})"));
}

TEST_F(MergeTableSaveTest, RestoresWhatFitsAndDropsEachEntryItCannotPlaceWithAWarning) {
    const std::string saved =
        Table(R"({"Cell":"Cell_1","ItemID":3,"ItemLevel":2},)"
              R"({"Cell":"Cell_1","ItemID":5,"ItemLevel":1},)"  // the cell is taken by then
              R"({"Cell":"Cell_9","ItemID":3,"ItemLevel":1},)"  // no such cell
              R"({"Cell":"Cell_0","ItemID":7,"ItemLevel":1},)"  // no such item
              R"({"Cell":"Cell_0","ItemID":3,"ItemLevel":5},)"  // beyond the chain
              R"({"Cell":"Cell_2","ItemID":5,"ItemLevel":2},)"  // a busy cell
              R"({"Cell":4,"ItemID":5,"ItemLevel":2},)"         // not an entry
              R"({"Cell":"Cell_3","ItemID":5,"ItemLevel":2})");
    Brisa::Game::PlayerData::Instance().SetMergeTableSaveData(saved);
    Cell(2).SetGridBusy(true);
    EXPECT_EQ(Save().Restore(), 2);
    Step(2);
    EXPECT_EQ(Warnings(), 6);
    ASSERT_NE(ItemIn(1), nullptr);
    EXPECT_EQ(ItemIn(1)->GetMergeTableItemSO()->path(), "Merge/Gear_2");
    EXPECT_EQ(ItemIn(3)->GetTableItemLevel(), 2);
    EXPECT_TRUE(Rests(ItemIn(3), 3));
    EXPECT_TRUE(Cell(0).IsGridEmpty());
    EXPECT_EQ(ItemCount(), 2);
    EXPECT_EQ(Brisa::Game::PlayerData::Instance().MergeTableSaveData(), saved)
        << "restoring writes nothing back";
    EXPECT_EQ(Errors(), 1) << "one line names the copy kept of the player's file";
    EXPECT_TRUE(std::filesystem::is_regular_file(dir.PrefsFile().string() + ".bad-1"));
}

// The next save will write the empty table over what could not be read: the player's file
// is kept beside itself first.
TEST_F(MergeTableSaveTest, UnreadableTextLeavesTheTableEmptyWithOneWarningAndKeepsTheFile) {
    Brisa::Game::PlayerData::Instance().SetMergeTableSaveData("{\"Cells\": [ {oops");
    ASSERT_TRUE(Store().Save());
    EXPECT_EQ(Save().Restore(), 0);
    EXPECT_EQ(Warnings(), 1);
    EXPECT_EQ(ItemCount(), 0);
    EXPECT_TRUE(std::filesystem::is_regular_file(dir.PrefsFile().string() + ".bad-1"));
}
