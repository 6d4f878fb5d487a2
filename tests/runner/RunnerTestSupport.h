#pragma once
// The runner tests' world: an engine with the player data loaded, tweens and physics
// installed up front (contacts create tweens inside the physics step), every component
// name registered, Resources reading tests/fixtures/runner, and a fake progression in
// place of the upgrade and experience tables. Every static observer list of the runner is
// emptied before and after each test.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "flow/input/InputController.h"
#include "flow/level/LevelBehaviour.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"
#include "platform/resources/Instantiate.h"
#include "platform/resources/Resources.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Ui.h"
#include "runner/controllers/FinishLineTrigger.h"
#include "runner/controllers/InLevelController.h"
#include "runner/controllers/PlayerController.h"
#include "runner/controllers/RunnerProgression.h"
#include "runner/controllers/projectiles/DamagingProjectiles.h"
#include "stats/PlayerData.h"
#include "stats/PlayerStats.h"
#include "stats/StatsTestSupport.h"

namespace RunnerTest {

// Upgrade tables and experience as a test sets them. The weapon coefficient of upgrade
// level L is `weaponCoefs[L]` when listed, else L + 1.
struct FakeProgression : Brisa::Runner::IRunnerProgression {
    int weaponUpgradeLevel = 1;
    std::map<int, float> weaponCoefs;
    float attackSpeedCoef = 1;
    int carLevel = 1;

    int GetWeaponUpgradeLevel() const override { return weaponUpgradeLevel; }
    float GetWeaponCoefOfLevel(int level) const override {
        auto found = weaponCoefs.find(level);
        return found != weaponCoefs.end() ? found->second : static_cast<float>(level + 1);
    }
    float GetCurrentAttackSpeedCoef() const override { return attackSpeedCoef; }
    int GetCurrentCarLevel() const override { return carLevel; }
};

inline void ResetRunnerStatics() {
    using namespace Brisa::Runner;
    InLevelController::GameStarted.Clear();
    InLevelController::GameEnded.Clear();
    PlayerController::PlayerCollidedWithBlock.Clear();
    PlayerController::PlayerWeaponLevelChanged.Clear();
    FinishLineTrigger::Success.Clear();
    PlayerDamagingProjectile::CollidedWithBlock.Clear();
    RunnerProgression::SetSource(nullptr);
    Brisa::Game::InputController::ResetForTesting();
    Brisa::Game::LevelBehaviour::ResetForTesting();
}

class RunnerTest : public StatsTestSupport::StatsEngineTest {
protected:
    void SetUp() override {
        StatsEngineTest::SetUp();
        ResetRunnerStatics();
        _previousRoot = Platform::Resources::Root();
        engine.AddSystem<Platform::TweenSystem>(engine.time());
        Platform::Physics::Install(engine);
        Platform::Resources::SetRoot(std::filesystem::path(BRISA_TEST_FIXTURES) / "runner");
        MorStats::PlayerStats::Initialize(Brisa::Game::PlayerData::Stats());
        Brisa::Runner::RunnerProgression::SetSource(&progression);
    }
    void TearDown() override {
        Brisa::Runner::RunnerProgression::SetSource(nullptr);
        StatsEngineTest::TearDown();
        ResetRunnerStatics();
        Platform::Resources::SetRoot(_previousRoot);
    }

    // The model holders and the pool, as the game scene holds them.
    void LoadRunnerScene() {
        ASSERT_NE(Platform::Resources::LoadIntoScene("Scenes/Runner"), nullptr);
    }
    // A live player car from the fixture template at `position`, before its first frame.
    Brisa::Runner::PlayerController& SpawnPlayer(const Platform::Vector3& position = {0, 0, 0}) {
        Platform::GameObject* original = Platform::Resources::LoadTemplate("Players/Player");
        Platform::GameObject& copy =
            Platform::Instantiate(*original, position, Platform::Quaternion(1, 0, 0, 0));
        return *copy.GetComponent<Brisa::Runner::PlayerController>();
    }
    // Raises GameStarted and steps once, so the car drives and fires.
    void StartRun() {
        Brisa::Runner::InLevelController::GameStarted.Invoke();
        Step();
    }
    // Whole seconds at 1/60 s per frame.
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
    int Errors() const { return log.Count(Platform::LogType::Error); }
    Brisa::Game::PlayerData& Data() { return Brisa::Game::PlayerData::Instance(); }

    FakeProgression progression;

private:
    std::filesystem::path _previousRoot;
};

}  // namespace RunnerTest
