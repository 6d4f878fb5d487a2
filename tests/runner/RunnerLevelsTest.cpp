// The shipped runner levels under assets/: each one loads without a message, holds what a
// runner level needs, and can be played to the finish through the input alone by the
// autoplay's steering (RunnerPilot).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "app/RunnerPilot.h"
#include "assembly/Car.h"
#include "flow/input/InputController.h"
#include "flow/level/LevelBehaviour.h"
#include "platform/resources/Resources.h"
#include "runner/RunnerTestSupport.h"
#include "runner/ShippedRunnerParts.h"
#include "runner/controllers/endgame/CameraTransitionController.h"
#include "runner/controllers/endgame/EndGameBlockController.h"
#include "runner/controllers/enemies/EnemyVehicleBase.h"
#include "runner/controllers/gates/MultiGateController.h"
#include "runner/controllers/gates/WeaponGate.h"
#include "runner/controllers/locks/BaseGateLockController.h"
#include "runner/views/GateView.h"
#include "runner/views/TrackObservation.h"

using namespace Brisa::Runner;
using Brisa::Game::InputController;
using Brisa::Game::LevelBehaviour;
using Platform::GameObject;

namespace {

constexpr int kCarModels = 10;
constexpr int kWeaponModels = 5;

class RunnerLevelsTest : public RunnerTest::RunnerTest,
                         public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        RunnerTest::SetUp();
        Platform::Resources::SetRoot(BRISA_ASSETS_DIR);
        Brisa::Runner::RunnerProgression::SetSource(nullptr);  // the game's own tables
        ShippedRunner::InstantiateParts();
        GameObject* original =
            Platform::Resources::LoadTemplate(std::string("Levels/Level_") + GetParam());
        ASSERT_NE(original, nullptr) << (log.Entries().empty() ? "" : log.Entries().back().message);
        level = Platform::Instantiate(*original).GetComponent<LevelBehaviour>();
        ASSERT_NE(level, nullptr);
        InLevelController::GameEnded.Add([this](bool won) { results.push_back(won); });
        level->Initialize(nullptr);
        Step();
    }
    // One frame of a player who steers the way the autoplay does.
    void SteerTowardTheBestGate() {
        pointerX += Brisa::App::RunnerPilot::NextStep(ObserveTrack(engine.scene()));
        InputController::Dragging.Invoke(Platform::Vector3(pointerX, 400, 0));
    }

    LevelBehaviour* level = nullptr;
    std::vector<bool> results;
    float pointerX = 500;
};

}  // namespace

TEST_P(RunnerLevelsTest, LoadsWithEverythingARunnerLevelNeeds) {
    EXPECT_EQ(log.Count(Platform::LogType::Error), 0);
    EXPECT_EQ(log.Count(Platform::LogType::Warning), 0);
    const auto& scene = engine.scene();
    EXPECT_EQ(scene.FindObjectsOfType<PlayerController>().size(), 1u);
    EXPECT_EQ(scene.FindObjectsOfType<FinishLineTrigger>().size(), 1u);
    EXPECT_GE(scene.FindObjectsOfType<BaseGateBehavior>().size(), 8u);
    EXPECT_FALSE(scene.FindObjectsOfType<MultiGateController>().empty());
    EXPECT_FALSE(scene.FindObjectsOfType<WeaponGate>().empty());
    for (GateView* view : scene.FindObjectsOfType<GateView>())
        EXPECT_FALSE(view->GetShownText().empty()) << view->name();
    EXPECT_EQ(scene.FindObjectsOfType<EndGameBlockController>().size(), 1u);
    EXPECT_EQ(scene.FindObjectsOfType<CameraTransitionController>().size(), 1u);
    EXPECT_FALSE(scene.FindObjectsOfType<EnemyVehicleBase>().empty()) << "no enemy to shoot";
    // The first level stays open for a new player; every later one locks a gate.
    const bool firstLevel = std::string(GetParam()) == "Avenue";
    EXPECT_EQ(scene.FindObjectsOfType<BaseGateLockController>().empty(), firstLevel);
}

// A new player (no upgrades, no end reached yet) steered the autoplay's way plays every
// level to its end through the gates and the block wall; the first level is won, later
// ones may need upgrades. A win counts the reached end.
TEST_P(RunnerLevelsTest, ANewPlayerSteeringForTheBestGatesPlaysToTheEnd) {
    InputController::PointerDown.Invoke();
    const float startSpeed = 14;
    int frames = 0;
    for (; frames < 60 * 60 && !level->IsCompleted(); ++frames) {
        SteerTowardTheBestGate();
        Step();
    }
    EXPECT_TRUE(level->IsCompleted()) << "after " << frames << " frames";
    ASSERT_EQ(results.size(), 1u);
    if (std::string(GetParam()) == "Avenue") {
        EXPECT_TRUE(results.front()) << "a new player must be able to win the first level";
    }
    const TrackObservation seen = ObserveTrack(engine.scene());
    EXPECT_TRUE(seen.movementSpeed != startSpeed || seen.attackRange != 40 || seen.weaponLevel != 1)
        << "the car took no gate";
    EXPECT_GT(seen.blocksDestroyed, 0) << "the car shot no block of the end zone";
    EXPECT_EQ(log.Count(Platform::LogType::Error), 0)
        << (log.Entries().empty() ? "" : log.Entries().back().message);
    EXPECT_EQ(Data().EndGameReachedCount(), results.front() ? 1 : 0);
}

TEST(RunnerTemplates, EveryShippedRunnerTemplateLoadsWithoutAMessage) {
    RunnerTest::RegisterAll();
    Platform::ScopedLogCapture log;
    Platform::Engine engine;
    const std::filesystem::path previousRoot = Platform::Resources::Root();
    Platform::Resources::SetRoot(BRISA_ASSETS_DIR);
    std::vector<std::string> paths = {
        "Player/PlayerCar",   "Gates/DamageGate",  "Gates/SetGate",
        "Gates/WeaponGate",   "Gates/CarGate",     "Pooled/PlayerBullet",
        "Pooled/EnemyBullet", "Pooled/GateHitVFX", "Effects/DamageNumber"};
    for (int i = 1; i <= kCarModels; ++i)
        paths.push_back("Cars/Car_" + std::to_string(i));
    for (int i = 1; i <= kWeaponModels; ++i)
        paths.push_back("Weapons/Weapon_" + std::to_string(i));
    for (const std::string& path : paths)
        EXPECT_NE(Platform::Resources::LoadTemplate(path), nullptr) << path;
    for (int i = 1; i <= kCarModels; ++i) {
        GameObject* car = Platform::Resources::LoadTemplate("Cars/Car_" + std::to_string(i));
        EXPECT_EQ(car->GetComponent<Brisa::Game::Car>()->Level(), i);
    }
    EXPECT_EQ(log.Entries().size(), 0u) << log.Entries().front().message;
    Platform::Resources::SetRoot(previousRoot);
}

INSTANTIATE_TEST_SUITE_P(Assets, RunnerLevelsTest,
                         ::testing::Values("Avenue", "Harbor", "Canyon", "Forest", "Summit"));
