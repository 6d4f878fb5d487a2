/*
 * Builds the engine world the level tests run in and polls it frame by frame. The constructor
 * clears the statics, registers the engine systems and points the resource root at the fixture;
 * the destructor undoes this. A test stores any preferences, loads a scene, then steps until a
 * condition holds. The level queries go through Levels(), which dereferences the controller
 * instance unchecked, so a scene holding one must be loaded first.
 */
#include "flow/level/LevelTestSupport.h"

#include "app/GameBoot.h"
#include "navigation/CrossfadeBehaviour.h"
#include "navigation/FrameEndActions.h"
#include "navigation/Nav.h"
#include "navigation/PanelManager.h"
#include "platform/debug/DebugOptions.h"
#include "platform/physics/Physics.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/resources/Resources.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/EventSystem.h"

namespace LevelTestSupport {

// The old root is read before the body replaces it, so the destructor can put it back.
LevelSceneTest::LevelSceneTest() : _previousRoot(Platform::Resources::Root()) {
    ResetStatics();
    Brisa::App::ConnectLevelStarts();
    engine.AddSystem<Platform::PreferencesSystem>(dir.PrefsFile());
    engine.AddSystem<Platform::EventSystem>(engine.GetScene());
    Platform::Physics::Install(engine);
    engine.AddSystem<Platform::TweenSystem>(engine.time());
    engine.AddSystem<Platform::AudioSystem>();
    engine.AddSystem<Platform::HapticsSystem>();
    engine.AddSystem<Platform::DebugOptionsSystem>();
    engine.AddSystem<Platform::PublisherSdk>();
    engine.AddSystem<TillerNavigation::FrameEndActions>();
    Platform::Resources::SetRoot(FixtureRoot());
}

LevelSceneTest::~LevelSceneTest() {
    // Shut down by hand: the engine member is destroyed only after this body, when the root and
    // statics have already been reset.
    engine.Shutdown();
    Platform::Resources::SetRoot(_previousRoot);
    ResetStatics();
}

Platform::GameObject* LevelSceneTest::LoadScene(const std::string& scene) {
    return Platform::Resources::LoadIntoScene("Scenes/" + scene);
}

int LevelSceneTest::StepUntil(const std::function<bool()>& condition, int limit) {
    // The condition is tested before the first step, so 0 means it already held. With limit 2 it
    // is tested three times and two frames are stepped.
    for (int frames = 0; frames <= limit; ++frames) {
        if (condition())
            return frames;
        if (frames < limit)
            Step();
    }
    return -1;
}

bool LevelSceneTest::StepUntilLevelRuns(int limit) {
    return StepUntil(
               [this] {
                   auto* cover = TillerNavigation::CrossfadeBehaviour::Instance();
                   auto* image = cover ? cover->GetComponent<Platform::Image>() : nullptr;
                   // A missing crossfade or image counts as uncovered. The alpha must be exactly
                   // zero, so an unfinished fade keeps the wait going.
                   bool uncovered = !image || image->GetColor().a == 0.0f;
                   Brisa::Game::LevelBehaviour* level = Levels().CurrentLevel();
                   return level && !level->IsCompleted() && uncovered &&
                          ActivePanel() == Brisa::Game::LevelController::InGamePanelType;
               },
               limit) >= 0;
}

std::string LevelSceneTest::RunningLevelName() {
    Brisa::Game::LevelBehaviour* level = Levels().CurrentLevel();
    return level ? level->GetGameObject().name() : "";
}

std::string LevelSceneTest::ActivePanel() {
    TillerNavigation::PanelManager* panels = TillerNavigation::Nav::Panel();
    return panels && panels->ActiveView ? panels->ActiveView->ContentType : "";
}

void LevelSceneTest::StorePlayerLevel(int level) {
    Platform::PlayerPrefs::SetInt("PlayerLevel", level);
}

}  // namespace LevelTestSupport
