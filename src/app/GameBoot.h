#pragma once
// Starting the game in an engine: the component names for the data files, the engine
// systems the game relies on, and the game scene.
//
//     Platform::Engine engine;
//     Platform::GameObject* game = Brisa::App::BootGame(engine, dataDir);
//     if (!game) return 1;   // the error names the file and field at fault
//     while (!engine.QuitRequested()) engine.Step(1.0f / 60.0f);
//
// BootGame adds, each only when the engine has none yet (so an app that made some of them
// itself keeps its own): the preference store on dataDir / "prefs.json", the UI event
// system, the physics world (Physics::Install), the tween system, audio (`audio`, or a
// null backend), haptics (null backend), the debug options console model, the publisher
// SDK writing its analytics log to dataDir, and the navigation's frame-end actions. It
// connects the level starts (ConnectLevelStarts), points Resources and AudioClips
// at the assets folder and loads "Scenes/Game" into the scene; the first level then loads once the
// SDK reports ready (at the end of the first frame).
//
// The assets folder is `assetsDir`, or when that is empty ./assets if it exists, else the
// source tree's assets. dataDir is created when missing.
//
// ConnectGameKeys hands the window's keys to the game: Escape and the phone's back key go
// to the navigation's back handling (Nav::HandleEscapeButton: the top popup closes), F5
// reloads the running level from disk (LevelController::ReloadLevel).

#include <filesystem>
#include <memory>

#include "platform/audio/AudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace Platform::Sdl {
class FrontEnd;
}  // namespace Platform::Sdl

namespace Brisa::App {

constexpr const char* kGameScenePath = "Scenes/Game";

// The engine systems the game relies on (the list above), each only when the engine has
// none yet; BootGame calls it, and so may anything that builds game objects without the
// game scene.
void AddGameSystems(Platform::Engine& engine, const std::filesystem::path& dataDir,
                    std::unique_ptr<Platform::AudioBackend> audio = nullptr);

// Hands the level-start notification to floating joysticks (component types register
// themselves). Safe to call more than once.
void ConnectLevelStarts();

// The root of the loaded game scene, or null after an error naming what failed.
Platform::GameObject* BootGame(Platform::Engine& engine, const std::filesystem::path& dataDir,
                               std::unique_ptr<Platform::AudioBackend> audio = nullptr,
                               const std::filesystem::path& assetsDir = {});

void ConnectGameKeys(Platform::Sdl::FrontEnd& frontEnd);

}  // namespace Brisa::App
