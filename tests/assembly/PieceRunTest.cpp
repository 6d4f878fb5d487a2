// The shipped piece, belt and shredder templates in a level (tests/fixtures/assembly/Levels/
// PieceRun): the car shoots the pieces in its lane, levels up on their experience during
// the run, finishes every piece on the way, and the belt takes the junk to the shredder.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "LevelComposer.h"
#include "app/RunnerPilot.h"
#include "assembly/pieces/CarPiece.h"
#include "flow/input/InputController.h"
#include "flow/level/LevelBehaviour.h"
#include "platform/resources/Resources.h"
#include "progression/LevelExperienceController.h"
#include "runner/RunnerTestSupport.h"
#include "runner/views/TrackObservation.h"

using namespace Brisa::Game;
using Platform::GameObject;

namespace {

// What the game scene carries for such a level.
constexpr const char* kSceneParts = R"({"name": "SceneParts", "children": [
  {"name": "InLevelController", "components": [{"type": "InLevelController"}]},
  {"name": "Upgrades", "components": [{"type": "UpgradeContainer",
    "fields": {"_upgradeTables": {"asset": "Progression/UpgradeTables"}}}]},
  {"name": "Experience", "components": [{"type": "LevelExperienceController",
    "fields": {"_levelTable": {"asset": "Progression/ExperienceLevels"}}}]},
  {"name": "ItemHolders", "components": [{"type": "ItemHolders", "fields": {
    "_carHolder": {"_itemGroups": [
      {"leveledItem": {"template": "Cars/Car_1"}, "itemIcon": "Icons/Car_1"},
      {"leveledItem": {"template": "Cars/Car_2"}, "itemIcon": "Icons/Car_2"},
      {"leveledItem": {"template": "Cars/Car_3"}, "itemIcon": "Icons/Car_3"},
      {"leveledItem": {"template": "Cars/Car_4"}, "itemIcon": "Icons/Car_4"}]},
    "_weaponHolder": {"_itemGroups": [
      {"leveledItem": {"template": "Weapons/Weapon_1"}, "itemIcon": "Icons/Weapon_1"}]}}}]},
  {"name": "ConveyorBelt", "components": [{"type": "ConveyorBeltController"}]},
  {"name": "ObjectPool", "components": [{"type": "ObjectPool", "fields": {"pools": [
    {"tag": "PlayerBullet", "template": {"template": "Pooled/PlayerBullet"}, "size": 12},
    {"tag": "Junk", "template": {"template": "Pieces/Junk"}, "size": 12}]}}]}]})";

// Plays a whole level on the shipped assets and records what the static events report: ends of the
// game, experience from pieces and level-ups. The scene parts have to be in place before the level
// is instantiated and initialized.
class PieceRunTest : public RunnerTest::RunnerTest {
protected:
    void SetUp() override {
        RunnerTest::SetUp();
        // The events are static and outlive a fixture, so handlers left by an earlier test would
        // still be called here.
        CarPiece::ExperienceRewarded.Clear();
        LevelExperienceController::LevelChanged.Clear();
        // Templates named in the scene parts and the level load from the shipped assets; only the
        // level's layout file comes from the fixtures.
        Platform::Resources::SetRoot(BRISA_ASSETS_DIR);
        Brisa::Runner::RunnerProgression::SetSource(nullptr);  // the game's own tables
        GameObject* parts = Platform::Resources::LoadTemplateFromText("SceneParts", kSceneParts);
        ASSERT_NE(parts, nullptr);
        // Instantiated ahead of the level, so the pool, belt, holders and experience controller
        // already exist when the level's own objects come up.
        Platform::Instantiate(*parts);
        // The composer turns the layout file into the text of one template, which is then loaded
        // like the scene parts above.
        const std::string text = LevelComposer::ComposeLevel(
            std::filesystem::path(BRISA_TEST_FIXTURES) / "assembly/Levels/PieceRun.json",
            BRISA_ASSETS_DIR);
        GameObject* original = Platform::Resources::LoadTemplateFromText("Level_PieceRun", text);
        ASSERT_NE(original, nullptr) << log.Entries().back().message;
        level = Platform::Instantiate(*original).GetComponent<LevelBehaviour>();
        // Each end is appended instead of overwriting a flag, so a second end, or a loss followed
        // by a win, would show in the list.
        Brisa::Runner::InLevelController::GameEnded.Add(
            [this](bool won) { results.push_back(won); });
        CarPiece::ExperienceRewarded.Add([this](float xp) { pieceExperience += xp; });
        // Level changes raised while the level is being set up are dropped; they count only once
        // the test has set the running flag.
        LevelExperienceController::LevelChanged.Add([this](int carLevel) {
            if (running)
                levelUps.push_back(carLevel);
        });
        // Comes after the handlers are added, so that nothing the level raises from here on is
        // missed.
        level->Initialize(nullptr);
        Step();
    }
    // The handlers capture this fixture, so they are removed before the base class takes its world
    // down and before the fixture itself is destroyed.
    void TearDown() override {
        CarPiece::ExperienceRewarded.Clear();
        LevelExperienceController::LevelChanged.Clear();
        RunnerTest::TearDown();
    }

    LevelBehaviour* level = nullptr;
    std::vector<bool> results;
    std::vector<int> levelUps;
    // Sum of the amounts rewarded by all pieces, not the controller's own total.
    float pieceExperience = 0;
    // Set by the test just before the finger goes down.
    bool running = false;
};

}  // namespace

TEST_F(PieceRunTest, TheCarLevelsUpOnPiecesAndTheirJunkRidesToTheShredder) {
    // Collected before the run and kept, because the same pieces are examined afterwards, when
    // they are expected to be inactive.
    std::vector<CarPiece*> pieces = engine.GetScene().FindObjectsOfType<CarPiece>();
    ASSERT_EQ(pieces.size(), 4u);
    running = true;
    // The finger goes down once and is never lifted; the loop below only moves it.
    InputController::PointerDown.Invoke();
    float pointerX = 500;
    // The limit of 2400 frames makes a run that never completes fail at the assertion below
    // instead of looping forever.
    for (int frames = 0; frames < 60 * 40 && !level->IsCompleted(); ++frames) {
        // The pilot answers with a sideways step, while the drag event takes an absolute position,
        // so the steps are summed. From 500, steps of 8 and -3 would put the finger at 508 and
        // then 505. The track is observed afresh each frame, before the frame is stepped.
        pointerX +=
            Brisa::App::RunnerPilot::NextStep(Brisa::Runner::ObserveTrack(engine.GetScene()));
        InputController::Dragging.Invoke(Platform::Vector3(pointerX, 400, 0));
        Step();
    }
    ASSERT_TRUE(level->IsCompleted());
    // Exactly one end, and that a win.
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_GT(pieceExperience, 0);
    EXPECT_FALSE(levelUps.empty()) << "the car never levelled up on the pieces";
    // Both checks are needed: an inactive piece might have gone without being shot, and a piece
    // with broken parts might have been hit but not finished.
    for (CarPiece* piece : pieces) {
        EXPECT_FALSE(piece->IsActive()) << piece->name() << " was never finished";
        EXPECT_FALSE(piece->GetBrokenJunkParts().empty()) << piece->name() << " was never hit";
    }
    StepSeconds(20);  // the last lumps ride on to the shredder
    // Counts the junk parents still showing. A parent that is null or inactive adds 0, so the sum
    // reaches 0 only when the lumps of all four pieces are gone.
    int lumpsLeft = 0;
    for (CarPiece* piece : pieces)
        lumpsLeft += piece->GetJunkParent() && piece->GetJunkParent()->ActiveInHierarchy();
    EXPECT_EQ(lumpsLeft, 0) << "every lump went into the shredder";
    EXPECT_EQ(log.Count(Platform::LogType::Error), 0)
        << (log.Entries().empty() ? "" : log.Entries().back().message);
    // Warnings count as failures too, so a shipped template that loads with a complaint is caught
    // even when the run itself succeeds.
    EXPECT_EQ(log.Count(Platform::LogType::Warning), 0)
        << (log.Entries().empty() ? "" : log.Entries().back().message);
}
