// The merge table: dragging items between cells, merging equal ones into the next level,
// the spawn button, and the table coming back after the game restarts.

#include <gtest/gtest.h>

#include <string>

#include "MergeTestSupport.h"
#include "assembly/merge/MergeTableItemModels.h"
#include "platform/render/WorldLabel.h"
#include "stats/PlayerData.h"

using namespace Brisa::Merge;
using Platform::Vector3;

namespace {

// The helpers read what a player would see of an item, its label and model, and search the log.
class MergeTableTest : public MergeTest::MergeTest {
protected:
    static std::string Label(MergeTableItemBase* item) {
        return item->GetTransform()
            .Find("Label")
            ->GetGameObject()
            .GetComponent<Platform::WorldLabel>()
            ->text();
    }
    // An item that shows no model gives an empty string, so a comparison with an expected name
    // fails cleanly instead of reading through null.
    static std::string ShownModel(MergeTableItemBase* item) {
        Platform::GameObject* model = item->GetComponent<MergeTableItemModels>()->ShownModel();
        return model ? model->name() : "";
    }
    // The whole message has to match, not a part of it, and the entry's log type is not looked at.
    bool Logged(const std::string& message) const {
        for (const auto& entry : log.Entries()) {
            if (entry.message == message)
                return true;
        }
        return false;
    }
};

}  // namespace

TEST_F(MergeTableTest, TwoEqualItemsMergeIntoOneOfTheNextLevel) {
    // Items take the first free cell, so this one lands in cell 0 and the next in cell 1.
    MergeTableItemBase* into = SpawnAt("Gear", 2);
    MergeTableItemBase* merger = SpawnAt("Gear", 2);
    Step();
    ASSERT_TRUE(Rests(into, 0));
    ASSERT_TRUE(Rests(merger, 1));
    EXPECT_EQ(Label(into), "Lv.2");
    // The item in the target cell survives and is raised a level; the dragged one is used up. That
    // is why the checks below follow the first item.
    Drag(1, 0);
    // The wait has to outlast the whole animation of 0.6 s, or the scale checked below would not
    // be back at 1.
    StepSeconds(0.7f);  // 0.2 s together, 0.4 s growing back
    EXPECT_EQ(ItemIn(1), nullptr) << "the dragged item is gone";
    EXPECT_EQ(ItemCount(), 1);
    EXPECT_TRUE(Rests(into, 0));
    EXPECT_EQ(into->GetMergeTableItemSO()->path(), "Merge/Gear_3");
    EXPECT_EQ(into->GetTableItemID(), 3);
    EXPECT_EQ(into->GetTableItemLevel(), 3);
    EXPECT_EQ(Label(into), "Lv.3");
    EXPECT_EQ(ShownModel(into), "Lv3");
    EXPECT_NEAR(into->GetTransform().LocalScale().x, 1, 1e-4f);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(MergeTableTest, DifferentItemsAndTheHighestLevelDoNotMerge) {
    const struct {
        const char* name;
        const char* kindA;
        int levelA;
        const char* kindB;
        int levelB;
    } cases[] = {
        {"same kind, other level", "Gear", 1, "Gear", 2},
        {"same level, other kind", "Gear", 2, "Bolt", 2},
        {"both at the highest level", "Gear", 3, "Gear", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MergeTableItemBase* a = SpawnAt(c.kindA, c.levelA);
        MergeTableItemBase* b = SpawnAt(c.kindB, c.levelB);
        // The third row holds two equal items, and they are refused only because no level follows
        // 3.
        EXPECT_FALSE(b->GetCanMerge(*a));
        Drag(1, 0);
        StepSeconds(0.7f);
        EXPECT_TRUE(Rests(a, 0));
        EXPECT_TRUE(Rests(b, 1)) << "the dragged item went back to its cell";
        EXPECT_EQ(b->GetTableItemLevel(), c.levelB);
        // Both items are removed and a frame passes, so the next row finds cells 0 and 1 free
        // again and its drag from 1 to 0 still fits.
        a->DestroyItem();
        b->DestroyItem();
        Step();
    }
}

TEST_F(MergeTableTest, DroppedOnItsOwnCellOrOffTheTableAnItemGoesBack) {
    MergeTableItemBase* item = SpawnAt("Gear", 1);
    // A shift of 0.3 ends the drag away from the cell's centre but still over the same cell.
    Drag(CellPoint(0), CellPoint(0) + Vector3(0.3f, 0, 0));
    Step();
    EXPECT_TRUE(Rests(item, 0));
    Drag(CellPoint(0), Vector3(4, 0, 0));  // over the floor, off the table
    Step();
    EXPECT_TRUE(Rests(item, 0));
    EXPECT_EQ(Errors(), 0);
}

TEST_F(MergeTableTest, AnItemFloatsUnderTheFingerAndMovesToAnEmptyCell) {
    MergeTableItemBase* item = SpawnAt("Gear", 1);
    Brisa::Game::InputController& input = *Brisa::Game::InputController::Instance();
    // The drag is sent in separate events instead of through the Drag helper, so the item can be
    // inspected while it is still held.
    input.ReceiveBeginDrag(At(ScreenOf(CellPoint(0))));
    input.ReceiveDrag(At(ScreenOf(Vector3(0, 0, 0))));  // between the cells: the floor
    Step();
    EXPECT_NEAR(item->GetTransform().Position().y, 1, 1e-3f) << "one unit over the floor";
    EXPECT_NEAR(item->GetTransform().Position().x, 0, 1e-3f);
    // The release point alone picks the cell: the last drag event was over the floor, and no
    // further one is sent on the way to cell 3.
    input.ReceiveEndDrag(At(ScreenOf(CellPoint(3))));
    Step();
    EXPECT_TRUE(Rests(item, 3));
    EXPECT_TRUE(Cell(0).IsGridEmpty()) << "its old cell is free";
}

TEST_F(MergeTableTest, AnItemDroppedOnABusyCellGoesBackToItsOwnCell) {
    MergeTableItemBase* item = SpawnAt("Gear", 1);
    // Busy is a mark apart from holding an item: the cell refuses the drop and yet counts as empty
    // in the check below.
    Cell(2).SetGridBusy(true);
    Drag(0, 2);
    Step();
    EXPECT_TRUE(Logged("Failed to place inside grid"));
    EXPECT_TRUE(Cell(2).IsGridEmpty());
    EXPECT_TRUE(Rests(item, 0)) << "not left between the two cells";
}

TEST_F(MergeTableTest, SpawningFillsTheFreeCellsInOrderUntilTheTableIsFull) {
    Cell(0).SetGridBusy(true);  // a busy cell takes no item: the first free one is cell 1
    MergeTableItemBase* first = Spawner("Gear").SpawnItem();
    EXPECT_TRUE(Rests(first, 1));
    EXPECT_TRUE(Rests(Spawner("Bolt").SpawnItem(), 2));
    EXPECT_TRUE(Rests(Spawner("Gear").SpawnItem(), 3));
    // With cell 0 busy and the other three filled, there is no room left, so the spawner returns
    // null and creates nothing.
    EXPECT_EQ(Spawner("Gear").SpawnItem(), nullptr);
    Step();
    EXPECT_TRUE(Logged("Cannot spawn item because no empty space is available"));
    EXPECT_EQ(ItemCount(), 3) << "no item outside the table";
    EXPECT_TRUE(Cell(0).IsGridEmpty());
}

TEST_F(MergeTableTest, NoDragBeginsWhileTheMergeAnimationPlays) {
    MergeTableItemBase* into = SpawnAt("Gear", 1);
    SpawnAt("Gear", 1);
    // The bolt in cell 2 takes no part in the merge, so a refused drag on it can only come from
    // the animation, not from the item being used up.
    MergeTableItemBase* other = SpawnAt("Bolt", 1);
    auto& controller = *garage->GetComponentInChildren<MergeController>();
    Drag(1, 0);
    // One frame is enough to start the animation and far too short to finish its 0.6 s.
    Step();
    EXPECT_TRUE(MergeAnimator::Instance()->IsAnimating());
    Brisa::Game::InputController& input = *Brisa::Game::InputController::Instance();
    input.ReceiveBeginDrag(At(ScreenOf(CellPoint(2))));
    EXPECT_EQ(controller.DraggingItem(), nullptr);
    // The refused gesture is still ended, so the later drag begins from a released pointer.
    input.ReceiveEndDrag(At(ScreenOf(CellPoint(2))));
    StepSeconds(0.7f);
    EXPECT_FALSE(MergeAnimator::Instance()->IsAnimating());
    EXPECT_EQ(into->GetTableItemLevel(), 2);
    // The same gesture on the same cell now picks up the bolt, which shows that the block ended
    // with the animation.
    input.ReceiveBeginDrag(At(ScreenOf(CellPoint(2))));
    EXPECT_EQ(controller.DraggingItem(), other) << "input is back";
    input.ReceiveEndDrag(At(ScreenOf(CellPoint(2))));
}

TEST_F(MergeTableTest, TheTableStillWorksAfterItWasHiddenAndShownAgain) {
    MergeTableItemBase* into = SpawnAt("Gear", 1);
    garage->SetActive(false);
    // A frame passes in each state, so that hiding and showing both take effect before the table
    // is used again.
    Step();
    garage->SetActive(true);
    Step();
    ClickSpawn("Gear");
    // The first item kept cell 0 while the table was hidden, so the new one goes to cell 1, ready
    // for the drag below.
    ASSERT_NE(ItemIn(1), nullptr) << "the spawn button still spawns";
    Step();
    Drag(1, 0);
    StepSeconds(0.7f);
    EXPECT_EQ(into->GetTableItemLevel(), 2) << "drags still reach the table";
    EXPECT_EQ(Label(into), "Lv.2") << "the label still follows its item";
    EXPECT_EQ(ShownModel(into), "Lv2");
}
