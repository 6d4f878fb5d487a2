#include "app/Application.h"

#include <cstdio>
#include <string>

#include "app/Options.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/math/Random.h"
#include "platform/prefs/DataDirectory.h"
#include "platform/prefs/PlayerPrefs.h"

namespace Brisa::App {
namespace {

constexpr float kFixedFrameStep = 1.0f / 60.0f;
constexpr int kDefaultHeadlessFrames = 300;

int RunHeadless(Platform::Engine& engine, const Options& options) {
    int frames = options.frames >= 0 ? options.frames : kDefaultHeadlessFrames;
    int ran = 0;
    for (; ran < frames && !engine.QuitRequested(); ++ran)
        engine.Step(kFixedFrameStep);
    return ran;
}

}  // namespace

int RunApplication(int argc, char** argv) {
    Options options;
    if (auto exitCode = ParseOptions(argc, argv, options))
        return *exitCode;

    Platform::Rand::Seed(options.seed);
    auto dataDir = Platform::ResolveDataDirectory(options.dataDir);

    Platform::Engine engine;
    engine.AddSystem<Platform::PreferencesSystem>(dataDir / Platform::kPreferencesFileName);
    if (!options.headless) {
        Platform::Debug::LogWarning("No window backend is built yet: running headless.");
    }
    int frames = RunHeadless(engine, options);
    engine.Shutdown();
    std::printf("brisa: ran %d frames headless with an empty scene (seed %u, data in %s)\n", frames,
                options.seed, dataDir.string().c_str());
    return 0;
}

}  // namespace Brisa::App
