/*
 * Brings up the game inside an engine: it fills in the systems the engine lacks, connects level
 * starts to the floating joystick, sets the asset roots and loads the game scene. BootGame runs
 * these steps in order, with the systems and roots in place before the scene loads. The key
 * handlers are connected separately, as they need a window front end.
 */
#include "app/GameBoot.h"

#include <string>
#include <system_error>

#include "flow/input/FloatingJoystick.h"
#include "flow/level/LevelBehaviour.h"
#include "flow/level/LevelController.h"
#include "navigation/FrameEndActions.h"
#include "navigation/Nav.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/debug/DebugOptions.h"
#include "platform/haptics/Haptics.h"
#include "platform/physics/Physics.h"
#include "platform/prefs/DataDirectory.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/resources/Resources.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/sdl/FrontEnd.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Ui.h"

namespace Brisa::App {
namespace {

// An existing system is returned untouched and `args` go unused, so a second call cannot
// reconfigure it.
template <typename System, typename... Args>
System& AddSystemOnce(Platform::Engine& engine, Args&&... args) {
    if (System* existing = engine.GetSystem<System>())
        return *existing;
    return engine.AddSystem<System>(std::forward<Args>(args)...);
}

std::filesystem::path ChooseAssetsDir(const std::filesystem::path& assetsDir) {
    if (!assetsDir.empty())
        return assetsDir;
    std::error_code error;
    // With the error_code overload a failed check counts as "not a directory" instead of throwing.
    // The result is made absolute so that a later change of working directory does not move the
    // assets.
    if (std::filesystem::is_directory("assets", error))
        return std::filesystem::absolute("assets", error);
    return BRISA_DEFAULT_ASSETS_DIR;
}

// A folder that already exists is no error; a real failure is only logged, and the boot goes on.
void PrepareDataDir(const std::filesystem::path& dataDir) {
    std::error_code error;
    std::filesystem::create_directories(dataDir, error);
    if (error)
        Platform::Debug::LogWarning("BootGame: the data folder " + dataDir.string() +
                                    " could not be created: " + error.message());
}

}  // namespace

void AddGameSystems(Platform::Engine& engine, const std::filesystem::path& dataDir,
                    std::unique_ptr<Platform::AudioBackend> audio) {
    AddSystemOnce<Platform::PreferencesSystem>(engine, dataDir / Platform::kPreferencesFileName);
    AddSystemOnce<Platform::EventSystem>(engine, engine.GetScene());
    Platform::Physics::Install(engine);
    AddSystemOnce<Platform::TweenSystem>(engine, engine.time());
    // If the engine already has an audio system, the backend passed in is not used and is
    // destroyed with this function's parameter.
    AddSystemOnce<Platform::AudioSystem>(engine, std::move(audio));
    AddSystemOnce<Platform::HapticsSystem>(engine);
    AddSystemOnce<Platform::DebugOptionsSystem>(engine);
    // Unlike the constructor arguments above, the directory is set on an SDK that was already
    // there too.
    AddSystemOnce<Platform::PublisherSdk>(engine).SetDataDirectory(dataDir);
    AddSystemOnce<TillerNavigation::FrameEndActions>(engine);
}

namespace {

// F5 in a window: the running level again from disk. The demo scene has nothing to reload,
// and nothing to explain.
bool ReloadRunningLevel() {
    Game::LevelController* levels = Game::LevelController::Instance();
    // Without a level controller this reports success, so the caller sees no failed reload.
    return !levels || levels->ReloadLevel();
}

}  // namespace

void ConnectGameKeys(Platform::Sdl::FrontEnd& frontEnd) {
    frontEnd.SetBackHandler([] { TillerNavigation::Nav::HandleEscapeButton(); });
    frontEnd.SetReloadHandler(ReloadRunningLevel);
}

void ConnectLevelStarts() {
    Game::FloatingJoystick::ListenForLevelStarts(&Game::LevelBehaviour::Started);
}

Platform::GameObject* BootGame(Platform::Engine& engine, const std::filesystem::path& dataDir,
                               std::unique_ptr<Platform::AudioBackend> audio,
                               const std::filesystem::path& assetsDir) {
    PrepareDataDir(dataDir);
    AddGameSystems(engine, dataDir, std::move(audio));
    ConnectLevelStarts();
    Platform::Resources::SetRoot(ChooseAssetsDir(assetsDir));
    // Read back from Resources so that clips and scenes share one root, whichever folder was
    // chosen.
    Platform::AudioClips::SetRoot(Platform::Resources::Root());
    Platform::GameObject* root = Platform::Resources::LoadIntoScene(kGameScenePath);
    if (!root)
        Platform::Debug::LogError(std::string("BootGame: the game scene ") + kGameScenePath +
                                  " could not be loaded from " +
                                  Platform::Resources::Root().string() + " (see the error above)");
    return root;
}

}  // namespace Brisa::App
