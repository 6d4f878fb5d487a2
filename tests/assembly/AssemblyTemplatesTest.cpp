// The shipped car-piece and merge-item content under assets/Pieces and assets/Merge: every
// template loads without a message, every piece bursts stage by stage into its junk, and
// every item chain runs through four levels of one kind, each with a model of its own.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "PiecesTestSupport.h"
#include "assembly/merge/MergeTableItemBase.h"
#include "assembly/merge/MergeTableItemModels.h"

using namespace Brisa::Game;
using Brisa::Merge::MergeTableItemBase;
using Brisa::Merge::MergeTableItemSO;

namespace {

// Because SetUp runs before each test, every test body starts from the same content root and loads
// the shipped templates from there.
class AssemblyTemplatesTest : public PiecesTest::PiecesTest {
protected:
    // The pool, belt and experience of the pieces' test world, and the shipped content.
    void SetUp() override {
        // The base SetUp comes first, so the root set after it is the one in force when the test
        // body loads its templates.
        PiecesTest::SetUp();
        Platform::Resources::SetRoot(BRISA_ASSETS_DIR);
    }
};

constexpr const char* kPieces[] = {"Pieces/EnginePiece", "Pieces/WheelPiece", "Pieces/TurboPiece"};
constexpr const char* kItems[] = {"Merge/Items/Engine", "Merge/Items/Wheel", "Merge/Items/Turbo"};

}  // namespace

TEST_F(AssemblyTemplatesTest, EveryTemplateLoadsWithoutAMessage) {
    for (const char* path : {"Pieces/EnginePiece", "Pieces/WheelPiece", "Pieces/TurboPiece",
                             "Pieces/Junk", "Pieces/JunkBelt", "Pieces/Shredder",
                             "Merge/Items/Engine", "Merge/Items/Wheel", "Merge/Items/Turbo"})
        EXPECT_NE(Platform::Resources::LoadTemplate(path), nullptr) << path;
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
}

TEST_F(AssemblyTemplatesTest, EveryPieceBurstsStageByStageIntoItsJunk) {
    // The loop adds 4 before each use, so the three pieces stand at x -2, 2 and 6, all at z 20.
    float x = -6;
    for (const char* path : kPieces) {
        SCOPED_TRACE(path);
        auto& piece = *Platform::Instantiate(*Platform::Resources::LoadTemplate(path),
                                             {x += 4, 0, 20}, Platform::Quaternion(1, 0, 0, 0))
                           .GetComponent<CarPiece>();
        Step();
        // A template with fewer than two stages would let the loop below pass without showing that
        // one stage hands over to the next.
        ASSERT_GE(piece.StageCount(), 2);
        for (int stage = 0; stage < piece.StageCount(); ++stage) {
            EXPECT_EQ(piece.GetCurrentPieceIndex(), stage);
            // The damage equals the health left in the current stage, so each call breaks exactly
            // one stage, and the index check on the next turn confirms the handover.
            piece.TakeDamage(piece.GetCurrentHealth());
        }
        EXPECT_TRUE(piece.IsDead());
        // Each stage takes a single hit here: one part for the hit and four for the break, so two
        // stages leave 10.
        EXPECT_EQ(LiveJunk(piece), piece.StageCount() * (1 + 4));
    }
    StepSeconds(3);
    EXPECT_TRUE(engine.GetScene().FindObjectsOfType<CarPiece>().empty())
        << "every burst piece switched itself off";
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
}

TEST_F(AssemblyTemplatesTest, EveryItemChainRunsThroughFourLevelsWithAModelEach) {
    std::set<int> ids;
    for (const char* path : kItems) {
        SCOPED_TRACE(path);
        Platform::GameObject* original = Platform::Resources::LoadTemplate(path);
        ASSERT_NE(original, nullptr);
        MergeTableItemSO* asset =
            original->GetComponent<MergeTableItemBase>()->GetMergeTableItemSO();
        ASSERT_NE(asset, nullptr);
        const int id = asset->itemID;
        EXPECT_TRUE(ids.insert(id).second) << "each chain has an ID of its own";
        auto& item = *Platform::Instantiate(*original).GetComponent<MergeTableItemBase>();
        Step();
        std::set<Platform::GameObject*> models;
        // The asset moves on after each turn, so after the fourth it holds whatever follows level
        // 4, which the check below the loop expects to be null.
        for (int level = 1; level <= 4; ++level, asset = asset->nextLevelMergeTableItemSO.Get()) {
            ASSERT_NE(asset, nullptr) << "level " << level;
            EXPECT_EQ(asset->itemLevel, level);
            EXPECT_EQ(asset->itemID, id);
            item.SetMergeTableItemSO(asset);
            // The set merges repeated pointers, so two levels sharing one model would bring its
            // size below 4. A missing model would count as an entry, hence the separate null
            // check.
            models.insert(item.GetComponent<Brisa::Merge::MergeTableItemModels>()->ShownModel());
        }
        EXPECT_EQ(asset, nullptr) << "level 4 is the highest";
        EXPECT_EQ(models.size(), 4u);
        EXPECT_EQ(models.count(nullptr), 0u);
    }
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
}
