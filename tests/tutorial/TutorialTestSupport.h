#pragma once
// The tutorial tests' worlds.
//
// HandTest: an engine with the event system and the tweens, and Scenes/Hand of the tutorial
// fixture (tests/fixtures/tutorial): TutorialResources with the hand, the free-standing
// text and the two focus screens. For the presenters and the focus kit.
//
// TutorialSession: one launch of the game on the tutorial fixture, booted as the game boots
// (its Scenes/Game holds the level loop and the tutorial sequences) on a given data
// directory, with Scenes/Hand loaded beside it, and every static of the game forgotten
// before and after, as between two launches of the app. Two sessions on one directory are
// a restart of the game.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "helpers/EngineFixture.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/math/Math.h"
#include "stats/StatsTestSupport.h"
#include "stats/TutorialSaveData.h"
#include "tutorial/presenters/TutorialHandBehaviour.h"
#include "tutorial/steps/TutorialSequence.h"
#include "tutorial/steps/TutorialStepController.h"

namespace TutorialTestSupport {

constexpr float kFrame = 1.0f / 60.0f;

void ResetStatics();
std::filesystem::path FixtureRoot();

// Frames stepped until `condition` holds; -1 when it did not within `limit`.
int StepUntil(Platform::Engine& engine, const std::function<bool()>& condition, int limit = 1200);

class HandTest : public TestSupport::EngineTest {
protected:
    HandTest();
    ~HandTest() override;

    Brisa::Tutorial::TutorialHandBehaviour& Hand();
    // The object at a path below the loaded scene's root ("TutorialCanvas/Hand").
    Platform::GameObject& At(const std::string& path);
    int StepUntil(const std::function<bool()>& condition, int limit = 1200) {
        return TutorialTestSupport::StepUntil(engine, condition, limit);
    }

private:
    std::filesystem::path _previousRoot;
    Platform::GameObject* _root = nullptr;
};

class TutorialSession {
public:
    explicit TutorialSession(const std::filesystem::path& dataDir);
    ~TutorialSession();
    TutorialSession(const TutorialSession&) = delete;
    TutorialSession& operator=(const TutorialSession&) = delete;

    void Step(int frames = 1) { engine.StepFrames(frames, kFrame); }
    int StepUntil(const std::function<bool()>& condition, int limit = 1200) {
        return TutorialTestSupport::StepUntil(engine, condition, limit);
    }
    static constexpr const char* RunnerLevel = "Levels/Level_Runner";
    static constexpr const char* DragRace = "Levels/DragLevels/Level_Race";

    // Steps until the level of that template runs with the screen uncovered; false when it
    // did not.
    bool StepUntilLevelRuns(const std::string& levelTemplate = RunnerLevel);

    Brisa::Tutorial::TutorialStepController& Controller();
    Brisa::Tutorial::TutorialSequence& Sequence(Brisa::Tutorial::TutorialSequenceType type);
    Brisa::Tutorial::TutorialHandBehaviour& Hand();
    // The object at a path below a scene file's root or the running level's root.
    Platform::GameObject& At(const std::string& path);
    // The tutorial record as the preference store holds it right now.
    Brisa::Tutorial::TutorialSaveData StoredRecord() const;
    // A finger put down on the input catcher, moved 40 pixels (a drag begins) and lifted.
    void DragOnce();

    Platform::Engine engine;

private:
    std::filesystem::path _previousRoot;
    Platform::GameObject* _flow = nullptr;
    Platform::GameObject* _hand = nullptr;
};

}  // namespace TutorialTestSupport
