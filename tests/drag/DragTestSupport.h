#pragma once
// The drag-race tests' world: an engine with the player data loaded (a fresh save: the
// drag tutorial not done), tweens, physics, audio, counting haptics and the publisher SDK
// stand-in, every component name registered, Resources reading tests/fixtures/drag, and
// every static observer list of the race emptied before and after each test.
//
// Fixtures: Levels/DragLevels/Level_Race (a 30-unit strip with both cars), Scenes/DragHud
// (the gauge with B = 60, G = 70 and a 180 degree scale, and the other drag views),
// Scenes/Holders (drag-car models for car levels 1 and 3).

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "app/GameBoot.h"
#include "assembly/DragCar.h"
#include "assembly/DragCarSO.h"
#include "drag/DragCarController.h"
#include "drag/DragEnemy.h"
#include "drag/DragFinishLine.h"
#include "drag/DragProgressController.h"
#include "drag/RaceController.h"
#include "drag/ShiftController.h"
#include "drag/TransitionButton.h"
#include "flow/input/InputController.h"
#include "flow/level/LevelBehaviour.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/haptics/Haptics.h"
#include "platform/physics/Physics.h"
#include "platform/resources/Instantiate.h"
#include "platform/resources/Resources.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/tween/TweenSystem.h"
#include "stats/PlayerData.h"
#include "stats/PlayerStats.h"
#include "stats/StatsTestSupport.h"

namespace DragTest {

inline void ResetDragStatics() {
    using namespace Brisa::Game;
    RaceController::TimeToStartChanged.Clear();
    RaceController::RaceStarted.Clear();
    RaceController::RaceCompleted.Clear();
    DragFinishLine::PlayerPassedLine.Clear();
    DragCarController::Initialized.Clear();
    DragCarController::CarStarted.Clear();
    ShiftController::ReachedPerfectPercentage.Clear();
    ShiftController::IncreasedGear.Clear();
    ShiftController::ReachedMaxGear.Clear();
    DragProgressController::Initialized.Clear();
    TransitionButton::TransitionStarted.Clear();
    InputController::ResetForTesting();
    LevelBehaviour::ResetForTesting();
}

class DragTest : public StatsTestSupport::StatsEngineTest {
protected:
    void SetUp() override {
        StatsEngineTest::SetUp();
        ResetDragStatics();
        _previousRoot = Platform::Resources::Root();
        engine.AddSystem<Platform::TweenSystem>(engine.time());
        Platform::Physics::Install(engine);
        engine.AddSystem<Platform::AudioSystem>();
        haptics = &engine.AddSystem<Platform::HapticsSystem>(
            std::make_unique<Platform::NullHapticsBackend>());
        engine.AddSystem<Platform::PublisherSdk>();
        Brisa::App::ConnectLevelStarts();
        Platform::Resources::SetRoot(std::filesystem::path(BRISA_TEST_FIXTURES) / "drag");
        MorStats::PlayerStats::Initialize(Brisa::Game::PlayerData::Stats());
    }
    void TearDown() override {
        StatsEngineTest::TearDown();
        ResetDragStatics();
        Platform::Resources::SetRoot(_previousRoot);
    }

    Brisa::Game::PlayerData& Data() { return Brisa::Game::PlayerData::Instance(); }
    void CompleteDragTutorial() {
        Data().TutorialSaveData().Sequences.push_back(
            {Brisa::Tutorial::TutorialSequenceType::DragRaceSequence, true, 0});
    }

    // A data asset made in code, kept for the test's length.
    Brisa::Game::DragCarSO& Asset(float acceleration, std::initializer_list<float> topSpeeds) {
        auto asset = std::make_unique<Brisa::Game::DragCarSO>();
        asset->SetAcceleration(acceleration);
        Brisa::Game::TopSpeedsByGear table;
        int gear = 1;
        for (float top : topSpeeds)
            table.Add(gear++, top);
        asset->SetTopSpeedsByGear(table);
        _assets.push_back(std::move(asset));
        return *_assets.back();
    }
    // The player's car (tag "Player") with a model that uses `asset` (none: a model
    // without data), before its first frame.
    Brisa::Game::DragCarController& MakePlayerCar(Brisa::Game::DragCarSO* asset) {
        Platform::GameObject& root = Create("PlayerCar");
        root.SetTag("Player");
        Platform::GameObject& model = Create("Model", &root.GetTransform());
        auto& car = model.AddComponent<Brisa::Game::DragCar>();
        car.SetDragCarSO(asset);
        auto& controller = root.AddComponent<Brisa::Game::DragCarController>();
        controller.SetCurrentCar(&car);
        return controller;
    }

    Platform::GameObject& LoadHud() {
        Platform::GameObject* hud = Platform::Resources::LoadIntoScene("Scenes/DragHud");
        EXPECT_NE(hud, nullptr);
        return *hud;
    }
    Brisa::Game::LevelBehaviour& LoadRace() {
        Platform::GameObject* original =
            Platform::Resources::LoadTemplate("Levels/DragLevels/Level_Race");
        EXPECT_NE(original, nullptr);
        return *Platform::Instantiate(*original).GetComponent<Brisa::Game::LevelBehaviour>();
    }
    template <typename T>
    T& Find() {
        T* found = engine.GetScene().FindObjectOfType<T>(true);
        EXPECT_NE(found, nullptr);
        return *found;
    }

    void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
    // Frames stepped until `condition` holds; -1 when it did not within `limit`.
    int StepUntil(const std::function<bool()>& condition, int limit = 60 * 60) {
        for (int frames = 0; frames <= limit; ++frames) {
            if (condition())
                return frames;
            Step();
        }
        return -1;
    }
    int Errors() const { return log.Count(Platform::LogType::Error); }
    int Warnings() const { return log.Count(Platform::LogType::Warning); }
    int Haptic(Platform::HapticFeedback kind) const {
        return static_cast<Platform::NullHapticsBackend&>(haptics->Backend()).Count(kind);
    }

    Platform::HapticsSystem* haptics = nullptr;

private:
    std::filesystem::path _previousRoot;
    std::vector<std::unique_ptr<Brisa::Game::DragCarSO>> _assets;
};

}  // namespace DragTest
