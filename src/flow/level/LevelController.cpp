/*
 * Drives the level loop from SDK readiness through loading and play to the end-of-level popup.
 * LoadLevel and SwitchToDragVariant set the stored level or the drag flag, then RunTransition
 * covers the screen and calls Initialize, which gets a level from BuildLevel and starts it.
 * _currentLevel and _currentTemplate describe the same running level, so they change as a pair.
 * _isLoadingDragLevel must be settled before the transition, because the choice of template and
 * later the reward both read it. A completion leads through OnLevelCompleted to a delayed routine.
 */
#include "flow/level/LevelController.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <limits>
#include <memory>

#include "flow/input/InputController.h"
#include "flow/level/DragLevelUnlockLevels.h"
#include "flow/level/GameOverPanelParams.h"
#include "flow/level/LevelBehaviour.h"
#include "flow/level/LoadingPanel.h"
#include "flow/level/UpgradePopupParams.h"
#include "navigation/CrossfadeBehaviour.h"
#include "navigation/Nav.h"
#include "navigation/PanelManager.h"
#include "navigation/PopupManager.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/resources/Instantiate.h"
#include "platform/resources/Resources.h"
#include "stats/PlayerData.h"
#include "stats/PlayerStats.h"

namespace Brisa::Game {
namespace {

using Platform::Debug;
using TillerNavigation::Nav;

void LogError(const std::string& message) {
    Debug::LogError("LevelController: " + message);
}

}  // namespace

void LevelController::OnSingletonAwake() {
    // OnEnable subscribes only when this is set, so an instance for which this hook has not run
    // never reacts to completed levels.
    _isAccepted = true;
    Platform::PublisherSdk& sdk = Platform::PublisherSdk::Instance();
    Platform::Ref<LevelController> self(this);
    _readyListener = sdk.AddOnReadyListener([self] {
        if (self)
            self->OnPublisherSdkReady();
    });
    // Comes last, so that a ready notification raised from inside this call already finds the
    // listener.
    sdk.Initialize();
}

void LevelController::OnEnable() {
    // A zero token stands for no subscription. Without this test a second enable would add a
    // second handler, and one completion would start two end-of-level sequences.
    if (_isAccepted && _completedToken == 0)
        _completedToken =
            LevelBehaviour::Completed.Add([this](bool isSuccess) { OnLevelCompleted(isSuccess); });
}

void LevelController::OnDisable() {
    LevelBehaviour::Completed.Remove(_completedToken);
    // Back to zero, or the next OnEnable would take the old token for a live subscription and not
    // add the handler.
    _completedToken = 0;
}

void LevelController::OnDestroy() {
    if (Platform::PublisherSdk* sdk = Platform::PublisherSdk::TryCurrent())
        sdk->RemoveOnReadyListener(_readyListener);
}

void LevelController::SetLevelLists(std::vector<std::string> levels,
                                    std::vector<std::string> dragLevels) {
    _levelList = std::move(levels);
    _dragLevelList = std::move(dragLevels);
}

void LevelController::OnPublisherSdkReady() {
    Debug::Log("velto init");
    // A standard exception from reading the player data or loading the level stops here and is
    // logged, so it does not escape into the SDK's notification.
    try {
        LoadLevel(PlayerData::Instance().PlayerLevel());
    } catch (const std::exception& error) {
        LogError(std::string("the first level cannot load without the player data: ") +
                 error.what());
    }
}

// Does not run the old level's Dispose hook: a level still alive is only destroyed later, in
// Initialize. A caller that needs the hook calls Dispose first, as ChangeLevelTo does.
void LevelController::LoadLevel(int levelNo) {
    PlayerData::Instance().SetPlayerLevel(std::max(levelNo, 1));
    MorStats::PlayerStats::SaveDirtyStatsToDisk();  // the level just finished is on disk now
    // Cleared before the transition because BuildLevel reads it; left true after a race, it would
    // build another race.
    _isLoadingDragLevel = false;
    RunTransition(false, false);
}

void LevelController::ChangeLevelTo(int levelNo) {
    Dispose();
    LoadLevel(levelNo < 2 ? 1 : levelNo);
}

// The level's own hook runs before its object is handed to Destroy. The reference and path are
// cleared even when nothing was running, so a second call changes nothing.
void LevelController::Dispose() {
    if (LevelBehaviour* level = _currentLevel.Get()) {
        level->Dispose();
        Platform::Destroy(level->GetGameObject());
    }
    _currentLevel.Reset();
    _currentTemplate.clear();
}

void LevelController::SwitchToDragVariant() {
    // Off before the fade begins, so that taps made during it are not played in the level about to
    // be destroyed.
    InputController::Instance()->Toggle(false);
    _isLoadingDragLevel = true;
    RunTransition(true, true);
}

bool LevelController::ReloadLevel() {
    // A copy, because Dispose clears _currentTemplate and the path is needed again afterwards.
    const std::string path = _currentTemplate;
    LevelBehaviour* running = _currentLevel.Get();
    if (!running || path.empty()) {
        _lastReload = "no level is running, so none was reloaded";
        return false;
    }
    // Loaded before the running level is touched, so that a failure can return with that level
    // intact.
    Platform::LoadResult<Platform::GameObject> loaded = Platform::Resources::ReloadTemplate(path);
    if (!loaded.value || !loaded.value->GetComponent<LevelBehaviour>()) {
        _lastReload = path + " was not reloaded: " +
                      (loaded.value ? "its root object has no LevelBehaviour" : loaded.error);
        if (loaded.value)
            LogError(_lastReload);
        return false;
    }
    running->GetGameObject().SetActive(false);
    Dispose();
    Platform::GameObject& copy = Platform::Instantiate(*loaded.value);
    _currentLevel = copy.GetComponent<LevelBehaviour>();
    _currentTemplate = path;
    _lastReload = "reloaded " + path;
    Debug::Log("LevelController: " + _lastReload);
    ShowInGamePanel();
    // Passes only the closing of the loading panel: no crossfade was begun here, so there is none
    // to end.
    _currentLevel->Initialize(CloseLoadingPanel);
    return true;
}

// Chains two steps: covered replaces the level, and uncover travels through Initialize as the
// callback of the new level. A crossfade calls covered when it is ready; without one it runs
// before this method returns.
void LevelController::RunTransition(bool disposeRunningLevel, bool switchInputOnAfter) {
    Platform::Ref<LevelController> self(this);
    // Captures no controller: it uses static calls and looks the crossfade up again, so it does
    // not depend on this object still being alive.
    auto uncover = [switchInputOnAfter] {
        ShowInGamePanel();
        if (auto* crossfade = TillerNavigation::CrossfadeBehaviour::Instance())
            crossfade->EndTransition(nullptr);
        if (switchInputOnAfter)
            InputController::Instance()->Toggle(true);
    };
    auto covered = [self, disposeRunningLevel, uncover] {
        if (!self)
            return;
        if (disposeRunningLevel)
            self->Dispose();
        self->Initialize(uncover);
    };
    if (auto* crossfade = TillerNavigation::CrossfadeBehaviour::Instance())
        crossfade->BeginTransition(covered);
    else
        covered();
}

void LevelController::Initialize(std::function<void()> callback) {
    // A level that was not disposed beforehand is destroyed here, before its successor is built.
    if (LevelBehaviour* stillRunning = _currentLevel.Get())
        Platform::Destroy(stillRunning->GetGameObject());
    _currentLevel.Reset();
    _currentTemplate.clear();
    LevelBehaviour* level = BuildLevel();
    // The callback is dropped with no level to start, so the crossfade is not ended and the
    // loading panel is not closed.
    if (!level)
        return;
    // Set before the level is initialized, so that code reacting to its start already sees it as
    // CurrentLevel.
    _currentLevel = level;
    level->Initialize([callback = std::move(callback)] {
        if (callback)
            callback();
        CloseLoadingPanel();
    });
}

LevelBehaviour* LevelController::BuildLevel() {
    PlayerData& data = PlayerData::Instance();
    if (_isLoadingDragLevel) {
        if (LevelBehaviour* race =
                InstantiateFromList(DragTemplatePrefix, _dragLevelList, data.DragLevel()))
            return race;
        LogError("no drag race could be built for drag level " + std::to_string(data.DragLevel()) +
                 "; runner level " + std::to_string(data.PlayerLevel()) + " is built instead");
        // What follows is a runner level, so the flag must drop: the reward, the HUD and the game
        // over panel's next step all depend on it.
        _isLoadingDragLevel = false;
    }
    if (LevelBehaviour* level =
            InstantiateFromList(RunnerTemplatePrefix, _levelList, data.PlayerLevel()))
        return level;
    LogError("no level could be built for level " + std::to_string(data.PlayerLevel()) +
             "; the screen stays covered");
    return nullptr;
}

// Walks the list once, starting at the entry for number and wrapping at the end. With 3 names and
// number 5 the indices tried are 1, 2 and 0.
LevelBehaviour* LevelController::InstantiateFromList(std::string_view prefix,
                                                     const std::vector<std::string>& names,
                                                     int number) {
    if (names.empty()) {
        LogError("the list of level names for " + std::string(prefix) + " is empty");
        return nullptr;
    }
    const int count = static_cast<int>(names.size());
    for (int attempt = 0; attempt < count; ++attempt) {
        std::string path = TemplatePath(prefix, names, number, attempt);
        if (LevelBehaviour* level = InstantiateTemplate(path))
            return level;
        if (attempt + 1 < count)
            LogError("trying the next level template after " + path);
    }
    return nullptr;
}

LevelBehaviour* LevelController::InstantiateTemplate(const std::string& path) {
    Platform::GameObject* levelTemplate = Platform::Resources::LoadTemplate(path);
    if (!levelTemplate) {
        LogError("level template " + path + " could not be loaded");
        return nullptr;
    }
    Platform::GameObject& copy = Platform::Instantiate(*levelTemplate);
    auto* level = copy.GetComponent<LevelBehaviour>();
    if (!level) {
        LogError("level template " + path + " has no LevelBehaviour on its root object");
        // The component was looked for on the copy, so a rejected copy must be removed again or it
        // would stay in the scene.
        Platform::Destroy(copy);
        return nullptr;
    }
    // Recorded only for an accepted copy, so the path never names a template that was turned down.
    _currentTemplate = path;
    return level;
}

std::string LevelController::TemplatePath(std::string_view prefix,
                                          const std::vector<std::string>& names, int number,
                                          int offset) {
    if (names.empty())
        return {};
    // In 64 bits the sum cannot overflow: number 2147483647 with offset 2 gives 2147483648, one
    // more than a 32-bit int holds. Raising number to at least 1 keeps the sum from going
    // negative, where % would give a negative index. Number 7 with 3 names gives 6 % 3 = 0, the
    // first name.
    const std::int64_t count = static_cast<std::int64_t>(names.size());
    const std::int64_t index =
        (static_cast<std::int64_t>(std::max(number, 1)) - 1 + offset) % count;
    return std::string(prefix) + names[static_cast<std::size_t>(index)];
}

// Names the first choice only. When that template fails, BuildLevel moves on to another, and
// CurrentTemplate tells which one was used.
std::string LevelController::GetLevelToLoad(int playerLevel) const {
    return TemplatePath(RunnerTemplatePrefix, _levelList, playerLevel);
}

std::string LevelController::GetDragLevelToLoad(int dragLevel) const {
    return TemplatePath(DragTemplatePrefix, _dragLevelList, dragLevel);
}

void LevelController::ShowInGamePanel() {
    TillerNavigation::PanelManager* panels = Nav::Panel();
    if (!panels || panels->CompareActiveContentType(InGamePanelType))
        return;
    // Checked before Close, so that an undefined panel type leaves the present panel open.
    if (!panels->Definitions().Find(InGamePanelType)) {
        Debug::LogWarning("LevelController: no \"InGamePanel\" is defined on the panel manager");
        return;
    }
    panels->Close();
    panels->Open(InGamePanelType);
}

void LevelController::CloseLoadingPanel() {
    Platform::Engine& engine = Platform::Engine::Instance();
    if (LoadingPanel* loading = engine.GetScene().FindObjectOfType<LoadingPanel>())
        loading->Close();
}

// Runner level 3 pays 3 × 50 = 150. For a won race, a requirement of 10 would pay 10 × 50 + 50 =
// 550. The product is formed in 64 bits because from level 42949673 on it exceeds a 32-bit int;
// the clamp then caps it, and turns a negative result into 0.
int LevelController::EndOfLevelReward(bool wasDragLevel, bool isSuccess, int playerLevel) {
    std::int64_t reward = 0;
    if (!wasDragLevel)
        reward = static_cast<std::int64_t>(playerLevel) * CoinsPerLevel;
    else if (isSuccess)
        reward = static_cast<std::int64_t>(
                     DragLevelUnlockLevels::GetLevelRequirementForDrag(playerLevel)) *
                     CoinsPerLevel +
                 CoinsPerLevel;
    return static_cast<int>(std::clamp<std::int64_t>(reward, 0, std::numeric_limits<int>::max()));
}

void LevelController::OnLevelCompleted(bool isSuccess) {
    MorStats::PlayerStats::SaveDirtyStatsToDisk();  // what the run earned, before the popup
    int reward =
        EndOfLevelReward(_isLoadingDragLevel, isSuccess, PlayerData::Instance().PlayerLevel());
    // The level that ended is passed along, so that the routine can compare it with the current
    // one after its wait.
    StartCoroutine(EndOfLevelSequence(isSuccess, reward, _currentLevel));
}

Platform::Routine LevelController::EndOfLevelSequence(bool isSuccess, int reward,
                                                      Platform::Ref<LevelBehaviour> endedLevel) {
    co_yield Platform::WaitForSeconds{EndOfLevelWait};
    // The first test is needed besides the comparison: after Dispose both references read null and
    // would compare equal, and the popup would open for a level that is gone.
    if (!endedLevel || endedLevel.Get() != _currentLevel.Get())
        co_return;
    // Holds copies of the result and reward and asks for the panel manager afresh, since it may
    // run after this routine has ended.
    auto showGameOver = [isSuccess, reward](bool) {
        if (TillerNavigation::PanelManager* panels = Nav::Panel())
            panels->ChangePanel(std::make_shared<GameOverPanelParams>(isSuccess, reward));
    };
    Debug::Log("GameoverPanel");
    TillerNavigation::PopupManager* popups = Nav::Popup();
    if (!popups) {
        Debug::LogWarning("LevelController: no popup manager; the game over panel opens at once");
        showGameOver(true);
        co_return;
    }
    popups->Register(std::make_shared<UpgradePopupParams>(
        UpgradePopupType, showGameOver, TillerNavigation::NavigationType::Queue, false, true));
}

void LevelController::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_levelList", _levelList);
    Platform::Field(visitor, "_dragLevelList", _dragLevelList);
}

}  // namespace Brisa::Game
