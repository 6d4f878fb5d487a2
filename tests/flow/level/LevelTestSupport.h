#pragma once
// The level tests' world.
//
// LevelSceneTest: one run of the game on the level fixture (tests/fixtures/flow/level):
// its scene file Scenes/LevelTest.json holds the bootstrap, the input, the navigation
// managers with the three views of the level loop, the loading panel, the crossfade and a
// LevelController listing the fixture templates. The engine has the systems the game boots
// with, a preference store in a private directory, and every static of the game forgotten
// before and after, as between two launches of the app.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "flow/FlowTestSupport.h"
#include "flow/input/InputController.h"
#include "flow/level/LevelBehaviour.h"
#include "flow/level/LevelController.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "stats/StatsTestSupport.h"

namespace LevelTestSupport {

inline void ResetStatics() {
    FlowTestSupport::ResetStatics();
    Brisa::Game::LevelBehaviour::ResetForTesting();
    Brisa::Game::InputController::ResetForTesting();
}

inline std::filesystem::path FixtureRoot() {
    return std::filesystem::path(BRISA_TEST_FIXTURES) / "flow" / "level";
}

class LevelSceneTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    LevelSceneTest();
    ~LevelSceneTest() override;

    // Loads Scenes/<scene> of the fixture (the level controller starts with it).
    Platform::GameObject* LoadScene(const std::string& scene = "LevelTest");
    void Step(int frames = 1) { engine.StepFrames(frames, kFrame); }
    // Frames stepped until `condition` holds; -1 when it did not within `limit`.
    int StepUntil(const std::function<bool()>& condition, int limit = 1200);
    // Steps until a level runs and the screen is uncovered; false when it did not happen.
    bool StepUntilLevelRuns(int limit = 1200);

    Brisa::Game::LevelController& Levels() { return *Brisa::Game::LevelController::Instance(); }
    Brisa::Game::PlayerData& Data() { return Brisa::Game::PlayerData::Instance(); }
    // The name of the running level's root object ("" when none runs).
    std::string RunningLevelName();
    // The active panel's content type ("" when none).
    std::string ActivePanel();
    // Prefs written before the scene loads, as a previous run left them.
    void StorePlayerLevel(int level);

    StatsTestSupport::TempDir dir;
    Platform::ScopedLogCapture log;
    Platform::Engine engine;

private:
    std::filesystem::path _previousRoot;
};

}  // namespace LevelTestSupport
