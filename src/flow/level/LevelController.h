#pragma once
// LevelController: the scene singleton that runs the level loop. It picks the level
// template for the player's progress, builds it behind the screen crossfade, and runs the
// end-of-level sequence that leads through the upgrade popup to the game over panel.
//
// Start-up (the accepted singleton only): it listens for the publisher SDK's ready
// notification and initializes the SDK; when the SDK is ready it logs "velto init" and
// loads the level stored as PlayerLevel. Until the first level is initialized the
// LoadingPanel covers the screen.
//
// Templates. Runner level n is "Levels/Level_" + _levelList[(n − 1) mod count], so the
// numbers wrap around the list; a drag race is "Levels/DragLevels/Level_" + a name of
// _dragLevelList picked the same way by DragLevel. Numbers below 1 (a stored 0 or a
// negative value) are read as 1.
//
// A template that cannot be built (a missing or broken file, which the resource loader
// reports naming the file and field, or a root without a LevelBehaviour) is reported with
// an error naming the template, and the next name of the same list is tried, once round
// the list. PlayerLevel is never changed by this: the player keeps the level number, only
// its layout is another one. When no drag race can be built, the runner level of
// PlayerLevel is built instead; when no runner level can be built (or the list is empty),
// an error says so and the screen stays covered. Nothing is thrown.
//
// The transition. LoadLevel(n) stores PlayerLevel = n and covers the screen with the
// crossfade; once it is covered the running level (if one is still alive) is destroyed,
// the new one is instantiated and initialized (Started, the SDK's level start, input on),
// the loading panel closes, the panel changes to "InGamePanel" (closing the game over
// panel) and the cover fades out. The panel changes behind the same cover rather than
// through PanelManager::ChangePanel: that call runs a crossfade of its own, which would
// complete this one's fade-in at once and show the new level before the screen is covered.
// Without a crossfade in the scene everything happens at once.
// SwitchToDragVariant() switches the input off, marks the level as a drag race and runs
// the same transition, destroying the runner level behind the cover and switching the
// input on again at the end. IsLoadingDragLevel stays true until the next LoadLevel.
//
// The end of a level. When the running level raises LevelBehaviour::Completed(isSuccess),
// the reward is fixed from the kind of level that ended and PlayerLevel at that moment:
//   runner level, won or lost     50 × PlayerLevel
//   drag race won                 50 × GetLevelRequirementForDrag(PlayerLevel) + 50
//   drag race lost                0
// (saturated to the int range). After 1 s of scaled game time the line "GameoverPanel" is
// logged and the upgrade popup "UpgradePopup" is registered (Queue, not forced, with its
// background); its close callback changes the panel to the game over panel with
// GameOverPanelParams(isSuccess, reward). The sequence runs as a routine on this
// component; it is dropped when the level was replaced during the wait. Without a popup
// manager the game over panel follows at once.
//
// Durable saves: the player data goes to disk at once (PlayerStats::SaveDirtyStatsToDisk)
// when a level completes and when LoadLevel stores the next PlayerLevel, so a crash right
// after a level never loses it.
//
// Dispose() calls the running level's Dispose hook and destroys its object; CurrentLevel
// then reads null. ChangeLevelTo(n) is Dispose() then LoadLevel(max(n, 1)).
//
// ReloadLevel() is for people editing levels (F5 in a window, and the debug console): it
// reads the running level's template again from disk, with every template and data asset
// it reaches, and replaces the running level by a fresh copy in place, at once and
// without the crossfade. The copy starts as any new level does (Started, the SDK's level
// start, input on, the in-game panel); PlayerLevel, DragLevel, the currency and every
// other stored value stay as they are, and a drag race stays a drag race. The old level is
// switched off before the copy is made, so that nothing finds two levels. When the files
// do not load, or the root has no LevelBehaviour, the running level goes on untouched and
// the message is logged. LastReloadMessage says what the last reload did, for the console.
//
// Editor fields: "_levelList", "_dragLevelList" (lists of names).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "flow/level/LevelBehaviour.h"
#include "framework/utils/Event.h"
#include "framework/utils/Singleton.h"
#include "platform/core/Object.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/routines/Routine.h"
#include "platform/sdk/PublisherSdk.h"

namespace Brisa::Game {

class LevelController : public TillerUtils::Singleton<LevelController> {
public:
    static constexpr const char* RunnerTemplatePrefix = "Levels/Level_";
    static constexpr const char* DragTemplatePrefix = "Levels/DragLevels/Level_";
    static constexpr const char* InGamePanelType = "InGamePanel";
    static constexpr const char* UpgradePopupType = "UpgradePopup";
    static constexpr float EndOfLevelWait = 1.0f;
    static constexpr int CoinsPerLevel = 50;

    LevelBehaviour* CurrentLevel() const { return _currentLevel.Get(); }
    // The resource path of the running level's template; empty when none runs.
    const std::string& CurrentTemplate() const { return _currentTemplate; }
    bool IsLoadingDragLevel() const { return _isLoadingDragLevel; }
    const std::vector<std::string>& Levels() const { return _levelList; }
    const std::vector<std::string>& DragLevels() const { return _dragLevelList; }
    // For scenes built in code; a scene file sets both as editor fields.
    void SetLevelLists(std::vector<std::string> levels, std::vector<std::string> dragLevels);

    void LoadLevel(int levelNo);
    void ChangeLevelTo(int levelNo);
    void Dispose();
    void SwitchToDragVariant();
    // False when the running level stays as it was (see above).
    bool ReloadLevel();
    const std::string& LastReloadMessage() const { return _lastReload; }

    // The template path of runner level `playerLevel` / of drag race `dragLevel`; empty
    // when the list is empty.
    std::string GetLevelToLoad(int playerLevel) const;
    std::string GetDragLevelToLoad(int dragLevel) const;
    // The reward the game over panel is opened with (table above).
    static int EndOfLevelReward(bool wasDragLevel, bool isSuccess, int playerLevel);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

protected:
    void OnSingletonAwake() override;

private:
    static std::string TemplatePath(std::string_view prefix, const std::vector<std::string>& names,
                                    int number, int offset = 0);

    void OnPublisherSdkReady();
    void OnLevelCompleted(bool isSuccess);
    Platform::Routine EndOfLevelSequence(bool isSuccess, int reward,
                                         Platform::Ref<LevelBehaviour> endedLevel);
    void RunTransition(bool disposeRunningLevel, bool switchInputOnAfter);
    void Initialize(std::function<void()> callback);
    LevelBehaviour* BuildLevel();
    LevelBehaviour* InstantiateFromList(std::string_view prefix,
                                        const std::vector<std::string>& names, int number);
    LevelBehaviour* InstantiateTemplate(const std::string& path);
    static void ShowInGamePanel();
    static void CloseLoadingPanel();

    Platform::Ref<LevelBehaviour> _currentLevel;
    std::string _currentTemplate;
    std::string _lastReload;
    std::vector<std::string> _levelList;
    std::vector<std::string> _dragLevelList;
    bool _isLoadingDragLevel = false;
    bool _isAccepted = false;
    TillerUtils::EventToken _completedToken = 0;
    Platform::PublisherSdk::ListenerId _readyListener = 0;
};

inline const Platform::ComponentType<LevelController> kLevelControllerComponentType{
    "LevelController"};

}  // namespace Brisa::Game
