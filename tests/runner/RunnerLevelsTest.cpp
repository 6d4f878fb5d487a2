// The shipped runner levels, every name of the game scene's level list: each one loads
// without a message, holds what a runner level needs (scrap pieces whose junk reaches a
// shredder among it), has a theme of its own, and can be played to its end through the
// input alone by the autoplay's steering (RunnerPilot).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/RunnerPilot.h"
#include "assembly/Car.h"
#include "assembly/pieces/CarPiece.h"
#include "assembly/pieces/CarPieceActivationController.h"
#include "assembly/pieces/ConveyorBeltController.h"
#include "flow/input/InputController.h"
#include "flow/level/LevelBehaviour.h"
#include "helpers/ShippedLevelLists.h"
#include "meta/leaderboard/OpenLeaderboardPopupTrigger.h"
#include "platform/resources/Resources.h"
#include "runner/RunnerTestSupport.h"
#include "runner/ShippedRunnerParts.h"
#include "runner/controllers/AttackActivationController.h"
#include "runner/controllers/endgame/CameraTransitionController.h"
#include "runner/controllers/endgame/EndGameBlockController.h"
#include "runner/controllers/enemies/EnemyVehicleBase.h"
#include "runner/controllers/enemies/ShredderBehavior.h"
#include "runner/controllers/gates/MultiGateController.h"
#include "runner/controllers/gates/WeaponGate.h"
#include "runner/controllers/locks/BaseGateLockController.h"
#include "runner/views/GateView.h"
#include "runner/views/TrackObservation.h"
#include "tutorial/steps/SwerveTutorialTrigger.h"

using namespace Brisa::Runner;
using Brisa::Game::InputController;
using Brisa::Game::LevelBehaviour;
using Platform::GameObject;

namespace {

constexpr int kCarModels = 10;
constexpr int kWeaponModels = 5;

bool IsFirstLevel(const std::string& name) {
    return name == TestSupport::ShippedRunnerLevels().front();
}

int PlaceInList(const std::string& name) {
    const std::vector<std::string> names = TestSupport::ShippedRunnerLevels();
    return static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
}

class RunnerLevelsTest : public RunnerTest::RunnerTest,
                         public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        RunnerTest::SetUp();
        Platform::Resources::SetRoot(BRISA_ASSETS_DIR);
        Brisa::Runner::RunnerProgression::SetSource(nullptr);  // the game's own tables
        ShippedRunner::InstantiateParts();
        GameObject* original = Platform::Resources::LoadTemplate("Levels/Level_" + GetParam());
        ASSERT_NE(original, nullptr) << (log.Entries().empty() ? "" : log.Entries().back().message);
        level = Platform::Instantiate(*original).GetComponent<LevelBehaviour>();
        ASSERT_NE(level, nullptr);
        InLevelController::GameEnded.Add([this](bool won) { results.push_back(won); });
        level->Initialize(nullptr);
        Step();
    }
    // One frame of a player who steers the way the autoplay does.
    void SteerTowardTheBestGate() {
        const TrackObservation seen = ObserveTrack(engine.GetScene());
        gatesTaken.Observe(seen);
        pointerX += Brisa::App::RunnerPilot::NextStep(seen);
        InputController::Dragging.Invoke(Platform::Vector3(pointerX, 400, 0));
    }

    LevelBehaviour* level = nullptr;
    std::vector<bool> results;
    float pointerX = 500;
    Brisa::App::RunnerPilot gatesTaken;  // only its log of the gates driven through
};

}  // namespace

TEST_P(RunnerLevelsTest, LoadsWithEverythingARunnerLevelNeeds) {
    EXPECT_EQ(log.Count(Platform::LogType::Error), 0);
    EXPECT_EQ(log.Count(Platform::LogType::Warning), 0);
    const auto& scene = engine.GetScene();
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
    EXPECT_EQ(scene.FindObjectsOfType<BaseGateLockController>().empty(), IsFirstLevel(GetParam()));
    EXPECT_EQ(scene.FindObjectsOfType<Brisa::Game::CarPieceActivationController>().size(), 1u);
    EXPECT_FALSE(scene.FindObjectsOfType<Brisa::Game::CarPiece>().empty()) << "no scrap piece";
    // The first three levels teach the swerve before their first gate row, and only they.
    const auto swerves = scene.FindObjectsOfType<Brisa::Tutorial::SwerveTutorialTrigger>();
    ASSERT_EQ(swerves.size(), PlaceInList(GetParam()) < 3 ? 1u : 0u);
    if (!swerves.empty()) {
        float firstRow = 1e9f;
        for (BaseGateBehavior* gate : scene.FindObjectsOfType<BaseGateBehavior>())
            firstRow = std::min(firstRow, gate->GetTransform().Position().z);
        EXPECT_LT(swerves.front()->GetTransform().Position().z, firstRow);
    }
}

// A hold-fire zone is always followed by an open-fire zone before the end zone, and the
// stretch between them holds nothing that must be shot: no lock, enemy or scrap piece.
TEST_P(RunnerLevelsTest, EveryHoldFireStretchOpensAgainBeforeAnythingNeedsShooting) {
    const auto& scene = engine.GetScene();
    std::vector<AttackActivationController*> zones =
        scene.FindObjectsOfType<AttackActivationController>();
    std::sort(zones.begin(), zones.end(), [](auto* a, auto* b) {
        return a->GetTransform().Position().z < b->GetTransform().Position().z;
    });
    ASSERT_EQ(zones.size() % 2, 0u) << "a hold-fire zone without its open-fire zone";
    const float endZone =
        scene.FindObjectsOfType<EndGameBlockController>().front()->GetTransform().Position().z;
    std::vector<float> mustBeShot;
    for (auto* lock : scene.FindObjectsOfType<BaseGateLockController>())
        mustBeShot.push_back(lock->GetTransform().Position().z);
    for (auto* enemy : scene.FindObjectsOfType<EnemyVehicleBase>())
        mustBeShot.push_back(enemy->GetTransform().Position().z);
    for (auto* piece : scene.FindObjectsOfType<Brisa::Game::CarPiece>())
        mustBeShot.push_back(piece->GetTransform().Position().z);
    for (std::size_t i = 0; i < zones.size(); i += 2) {
        EXPECT_FALSE(zones[i]->ActivatesAttacking()) << zones[i]->name();
        EXPECT_TRUE(zones[i + 1]->ActivatesAttacking()) << zones[i + 1]->name();
        const float from = zones[i]->GetTransform().Position().z;
        const float to = zones[i + 1]->GetTransform().Position().z;
        EXPECT_LT(to, endZone) << "the guns must be back for the wall";
        for (float z : mustBeShot)
            EXPECT_FALSE(z >= from && z <= to) << "something to shoot at z " << z;
    }
}

// Every finished piece's junk rides the belt (world x -8) along +z until the belt's ray
// finds a shredder: some shredder must stand ahead of every piece, within the ray.
TEST_P(RunnerLevelsTest, TheJunkOfEveryPieceRidesIntoAShredder) {
    const auto& scene = engine.GetScene();
    const auto shredders = scene.FindObjectsOfType<ShredderBehavior>();
    for (Brisa::Game::CarPiece* piece : scene.FindObjectsOfType<Brisa::Game::CarPiece>()) {
        const float z = piece->GetTransform().Position().z;
        const bool reached = std::any_of(shredders.begin(), shredders.end(), [z](auto* shredder) {
            const Platform::Vector3 at = shredder->GetTransform().Position();
            return std::fabs(at.x + 8.0f) < 1.5f && at.z > z &&
                   at.z - z < Brisa::Game::ConveyorBeltController::ShredderRayLength;
        });
        EXPECT_TRUE(reached) << piece->name() << " at z " << z;
    }
}

// A new player (no upgrades, no end reached yet) steered the autoplay's way plays every
// level to its end through the gates and the block wall; the first level is won, later
// ones may need upgrades. A win counts the reached end.
TEST_P(RunnerLevelsTest, ANewPlayerSteeringForTheBestGatesPlaysToTheEnd) {
    InputController::PointerDown.Invoke();
    int frames = 0;
    for (; frames < 90 * 60 && !level->IsCompleted(); ++frames) {
        SteerTowardTheBestGate();
        Step();
    }
    EXPECT_TRUE(level->IsCompleted()) << "after " << frames << " frames";
    ASSERT_EQ(results.size(), 1u);
    if (IsFirstLevel(GetParam())) {
        EXPECT_TRUE(results.front()) << "a new player must be able to win the first level";
    }
    const TrackObservation seen = ObserveTrack(engine.GetScene());
    EXPECT_FALSE(gatesTaken.GatesTaken().empty()) << "the car took no gate";
    EXPECT_GT(seen.blocksDestroyed, 0) << "the car shot no block of the end zone";
    EXPECT_EQ(log.Count(Platform::LogType::Error), 0)
        << (log.Entries().empty() ? "" : log.Entries().back().message);
    EXPECT_EQ(Data().EndGameReachedCount(), results.front() ? 1 : 0);
}

TEST(RunnerTemplates, EveryShippedRunnerTemplateLoadsWithoutAMessage) {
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

// At least twenty levels, each named once and each with its own theme: the road's material
// (Materials/Themes/<theme>/Track) differs from every other level's. Some levels, the first
// not among them, carry a leaderboard gate, and some a gate row taken without shooting.
TEST(RunnerLevelList, TwentyLevelsOrMoreEachWithItsOwnTheme) {
    const std::vector<std::string> names = TestSupport::ShippedRunnerLevels();
    EXPECT_GE(names.size(), 20u);
    std::set<std::string> distinctNames(names.begin(), names.end()), themes, leaderboards, holdFire;
    EXPECT_EQ(distinctNames.size(), names.size()) << "a level is listed twice";
    for (const std::string& name : names) {
        std::ifstream file(std::string(BRISA_ASSETS_DIR) + "/Levels/Level_" + name + ".json");
        const nlohmann::json level = nlohmann::json::parse(file, nullptr, false, true);
        ASSERT_FALSE(level.is_discarded()) << name;
        std::string road;
        for (const auto& part : level["children"])
            if (part.value("name", "") == "Track")
                for (const auto& piece : part["children"])
                    if (piece.value("name", "") == "Road")
                        road = piece["components"][0]["fields"]["material"]["asset"];
        EXPECT_EQ(road.rfind("Materials/Themes/", 0), 0u) << name << " road: " << road;
        EXPECT_TRUE(themes.insert(road).second) << name << " shares its road with another level";
        for (const auto& part : level["children"]) {
            if (part.value("instance", "") == "Meta/LeaderboardTrigger")
                leaderboards.insert(name);
            if (part.value("instance", "") == "Track/HoldFireZone")
                holdFire.insert(name);
        }
    }
    EXPECT_GE(leaderboards.size(), 4u);
    EXPECT_GE(holdFire.size(), 2u) << "levels with a gate row taken without shooting";
    EXPECT_EQ(holdFire.count(names.front()), 0u);
    EXPECT_EQ(leaderboards.count(names.front()), 0u) << "a new player meets the league later";
}

INSTANTIATE_TEST_SUITE_P(Assets, RunnerLevelsTest,
                         ::testing::ValuesIn(TestSupport::ShippedRunnerLevels()),
                         [](const auto& info) { return info.param; });
