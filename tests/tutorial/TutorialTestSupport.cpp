/*
 * Builds and tears down the worlds the tutorial tests run in: one with just the hand scene, and
 * one with the whole game booted on a data directory. Both remember the resource root, reset the
 * statics, point resources at the tutorial fixture and load the scenes; on the way out they shut
 * the engine down, restore the root and reset the statics again. Tests then drive the engine frame
 * by frame through StepUntil and read state through the accessors, which reach the game's
 * singletons and so work only while such a world is alive.
 */
#include "tutorial/TutorialTestSupport.h"

#include "app/GameBoot.h"
#include "flow/level/LevelTestSupport.h"
#include "navigation/CrossfadeBehaviour.h"
#include "navigation/Nav.h"
#include "navigation/PanelManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/resources/Resources.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Screen.h"
#include "tutorial/focus/BackgroundBlacken.h"
#include "tutorial/focus/SortingOrderUtility.h"
#include "tutorial/presenters/TutorialController.h"
#include "tutorial/presenters/TutorialResources.h"
#include "tutorial/presenters/TutorialUtils.h"

namespace TutorialTestSupport {

using Brisa::Tutorial::TutorialSequenceType;

// Handlers on static events would otherwise survive into the next test and call into objects that
// died with the previous engine.
void ResetStatics() {
    LevelTestSupport::ResetStatics();
    Brisa::Tutorial::TutorialController::ForgetActiveTutorial();
    Brisa::Tutorial::SortingOrderUtility::ResetForTesting();
    Brisa::Tutorial::TutorialUtils::ResetForTesting();
    Brisa::Tutorial::TutorialStepController::SequenceStarted.Clear();
    Brisa::Tutorial::TutorialStepController::SequenceCompleted.Clear();
    Brisa::Tutorial::BackgroundBlacken::Clicked.Clear();
}

std::filesystem::path FixtureRoot() {
    return std::filesystem::path(BRISA_TEST_FIXTURES) / "tutorial";
}

int StepUntil(Platform::Engine& engine, const std::function<bool()>& condition, int limit) {
    // The condition is checked before the first frame and again after the last. With a limit of 2
    // that makes three checks and two frames, and a condition that already holds returns 0 without
    // stepping.
    for (int frames = 0; frames <= limit; ++frames) {
        if (condition())
            return frames;
        if (frames < limit)
            engine.Step(kFrame);
    }
    return -1;
}

// ---- HandTest

HandTest::HandTest() : _previousRoot(Platform::Resources::Root()) {
    ResetStatics();
    Brisa::App::ConnectLevelStarts();
    engine.AddSystem<Platform::EventSystem>(engine.GetScene());
    engine.AddSystem<Platform::TweenSystem>(engine.time());
    Platform::Resources::SetRoot(FixtureRoot());
    _root = Platform::Resources::LoadIntoScene("Scenes/Hand");
    EXPECT_NE(_root, nullptr);
}

HandTest::~HandTest() {
    // The engine member outlives this body, so it is shut down by hand while the fixture root and
    // the statics are still in place for whatever its objects do as they go.
    engine.Shutdown();
    Platform::Resources::SetRoot(_previousRoot);
    ResetStatics();
}

Brisa::Tutorial::TutorialHandBehaviour& HandTest::Hand() {
    return *Brisa::Tutorial::TutorialResources::Instance()->Hand();
}

Platform::GameObject& HandTest::At(const std::string& path) {
    Platform::Transform* found = _root->GetTransform().Find(path);
    EXPECT_NE(found, nullptr) << path;
    return found->GetGameObject();
}

// ---- TutorialSession

TutorialSession::TutorialSession(const std::filesystem::path& dataDir)
    : _previousRoot(Platform::Resources::Root()) {
    // Has to come before the boot, since a reset afterwards would wipe the state that the boot has
    // just set up.
    ResetStatics();
    _flow = Brisa::App::BootGame(engine, dataDir, nullptr, FixtureRoot());
    _hand = Platform::Resources::LoadIntoScene("Scenes/Hand");
    EXPECT_NE(_flow, nullptr);
    EXPECT_NE(_hand, nullptr);
}

TutorialSession::~TutorialSession() {
    engine.Shutdown();
    Platform::Resources::SetRoot(_previousRoot);
    ResetStatics();
}

bool TutorialSession::StepUntilLevelRuns(const std::string& levelTemplate) {
    return StepUntil([&] {
               auto* cover = TillerNavigation::CrossfadeBehaviour::Instance();
               auto* image = cover ? cover->GetComponent<Platform::Image>() : nullptr;
               auto* levels = Brisa::Game::LevelController::Instance();
               auto* panels = TillerNavigation::Nav::Panel();
               // A missing cover or image counts as uncovered; otherwise the fade must have
               // reached an alpha of exactly 0. The in-game panel must be the active one too, so a
               // level that is loaded behind another panel does not count as running.
               return levels->CurrentLevel() && levels->CurrentTemplate() == levelTemplate &&
                      (!image || image->GetColor().a == 0.0f) && panels &&
                      panels->CompareActiveContentType("InGamePanel");
           }) >= 0;
}

Brisa::Tutorial::TutorialStepController& TutorialSession::Controller() {
    return *Brisa::Tutorial::TutorialStepController::Instance();
}

Brisa::Tutorial::TutorialSequence& TutorialSession::Sequence(TutorialSequenceType type) {
    return *Controller().FindSequence(type);
}

Brisa::Tutorial::TutorialHandBehaviour& TutorialSession::Hand() {
    return *Brisa::Tutorial::TutorialResources::Instance()->Hand();
}

Platform::GameObject& TutorialSession::At(const std::string& path) {
    Brisa::Game::LevelBehaviour* level = Brisa::Game::LevelController::Instance()->CurrentLevel();
    // Roots are searched in this order and the first hit wins, so a path present in both the game
    // scene and the level gives the game scene's object. Without a running level its entry is null
    // and is skipped.
    for (Platform::GameObject* root : {_flow, _hand, level ? &level->GetGameObject() : nullptr}) {
        if (Platform::Transform* found = root ? root->GetTransform().Find(path) : nullptr)
            return found->GetGameObject();
    }
    // Fails the test but still returns a real object, so the caller's reference stays usable.
    ADD_FAILURE() << "no object at " << path;
    return *_flow;
}

Brisa::Tutorial::TutorialSaveData TutorialSession::StoredRecord() const {
    // Reads the preference store and not the live sequences, so a test sees only what has really
    // been saved. Before the first save this gives a default record.
    const std::string text = Platform::PlayerPrefs::GetString("TutorialSaveData");
    return text.empty() ? Brisa::Tutorial::TutorialSaveData{}
                        : Brisa::Tutorial::ParseTutorialSaveData(text);
}

void TutorialSession::DragOnce() {
    Platform::EventSystem* events = Platform::EventSystem::Instance();
    const Platform::Vector2 at = Platform::Screen::size() * 0.5f;
    events->PointerDown(0, at);
    // Each pointer event gets a frame of its own, so press, move and release are handled one after
    // another. A whole drag therefore takes three frames.
    Step();
    events->PointerMove(0, at + Platform::Vector2(40.0f, 0.0f));
    Step();
    events->PointerUp(0, at + Platform::Vector2(40.0f, 0.0f));
    Step();
}

}  // namespace TutorialTestSupport
