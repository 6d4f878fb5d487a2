/*
 * Isolates fuzz inputs that share one process, so that one input's outcome does not depend on
 * those before it. RunInGameEngine does the main work: it prepares the process once, empties the
 * data folder, and brackets the engine's lifetime with ResetGameState. Failed checks go through a
 * replaceable handler.
 */
#include "fuzz/FuzzSupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "app/GameBoot.h"
#include "flow/GameController.h"
#include "framework/routines/CoroutineController.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"
#include "stats/PlayerData.h"
#include "stats/PlayerStats.h"
#include "stats/TempStats.h"

namespace Brisa::Fuzz {
namespace {

// An empty handler means the default of printing and aborting, which passing nullptr to
// SetFailureHandler restores.
FailureHandler& Handler() {
    static FailureHandler handler;
    return handler;
}

}  // namespace

void SetFailureHandler(FailureHandler handler) {
    Handler() = std::move(handler);
}

void FuzzCheck(bool condition, std::string_view message) {
    if (condition)
        return;
    if (Handler()) {
        // With a handler set, control returns to the target, which carries on past the failed
        // check.
        Handler()(std::string(message));
        return;
    }
    std::fprintf(stderr, "fuzz check failed: %.*s\n", static_cast<int>(message.size()),
                 message.data());
    std::abort();
}

const std::filesystem::path& ScratchDirectory() {
    static const std::filesystem::path directory = [] {
        std::filesystem::path base = std::filesystem::exists("/dev/shm")
                                         ? std::filesystem::path("/dev/shm")
                                         : std::filesystem::temp_directory_path();
        std::filesystem::path made = base / ("brisa-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(made);
        return made;
    }();
    return directory;
}

void PrepareProcess() {
    static bool prepared = false;
    if (prepared)
        return;
    prepared = true;
    // Only the variable's presence counts, so BRISA_FUZZ_LOG=0 also turns printing on.
    Platform::Debug::SetPrinting(std::getenv("BRISA_FUZZ_LOG") != nullptr);
    App::ConnectLevelStarts();
}

void ResetGameState() {
    MorStats::PlayerStats::ResetForTesting();
    MorStats::TempStats::ResetForTesting();
    Game::PlayerData::ResetForTesting();
    TillerCoroutine::CoroutineController::Reset();
    Game::GameController::ResetForTesting();
}

void RunInGameEngine(std::string_view name, const std::filesystem::path& assetRoot,
                     const std::function<void(Platform::Engine&)>& body) {
    PrepareProcess();
    // The name must be relative: joining an absolute path would discard the scratch directory, and
    // remove_all would then empty that other folder.
    const std::filesystem::path dataDir = ScratchDirectory() / name;
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    ResetGameState();
    {
        // The inner scope destroys the engine before the static state is reset a second time.
        Platform::Engine engine;
        App::AddGameSystems(engine, dataDir);
        Platform::Resources::SetRoot(assetRoot);
        body(engine);
        engine.Shutdown();
    }
    ResetGameState();
}

void WriteFile(const std::filesystem::path& file, std::string_view text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace Brisa::Fuzz
