/*
 * Turns the command line into a run of the game, from startup to the process exit code. Options
 * are parsed first, and an asset check ends the run before any engine exists. Otherwise the random
 * seed, data directory and resource root are settled before the engine gets its systems and the
 * game is booted. The engine is then stepped by one of two loops, windowed or headless, until a
 * frame limit or a quit request. The frame count and the optional frame times come back from that
 * loop for the closing report.
 */
#include "app/Application.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <thread>

#include "app/AssetCheck.h"
#include "app/Autoplay.h"
#include "app/DemoScene.h"
#include "app/FramePacer.h"
#include "app/FrameTimes.h"
#include "app/GameBoot.h"
#include "app/Options.h"
#include "assembly/merge/GaragePanel.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/debug/DebugOptions.h"
#include "platform/haptics/Haptics.h"
#include "platform/math/Random.h"
#include "platform/prefs/DataDirectory.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/resources/Resources.h"
#include "platform/sdl/FrontEnd.h"
#include "platform/sdl/SdlAudioBackend.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Ui.h"

namespace Brisa::App {
namespace {

// Used for all headless frames, for the first windowed frame, and for the later windowed ones when
// a fixed step is asked for.
constexpr float kFixedFrameStep = 1.0f / 60.0f;

// The app's loop is the one place that reads a clock: it measures each frame and hands
// the engine the step.
using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// An explicit option wins, then an assets folder in the working directory, then the default
// compiled into the program.
std::filesystem::path ResolveAssetsDir(const Options& options) {
    if (!options.assetsDir.empty())
        return options.assetsDir;
    // The error_code overloads report failure instead of throwing, so a folder that is missing or
    // cannot be examined just falls through to the default.
    std::error_code error;
    if (std::filesystem::is_directory("assets", error))
        return std::filesystem::absolute("assets", error);
    return BRISA_DEFAULT_ASSETS_DIR;
}

// The audio pointer may be null, as it is on a headless run, where no backend is opened.
void AddEngineSystems(Platform::Engine& engine, const std::filesystem::path& dataDir,
                      std::unique_ptr<Platform::AudioBackend> audio) {
    engine.AddSystem<Platform::PreferencesSystem>(dataDir / Platform::kPreferencesFileName);
    engine.AddSystem<Platform::EventSystem>(engine.GetScene());
    engine.AddSystem<Platform::AudioSystem>(std::move(audio));
    engine.AddSystem<Platform::HapticsSystem>();
    engine.AddSystem<Platform::DebugOptionsSystem>();
}

// A negative limit means no limit. A quit requested during a step ends the loop after that frame
// has been counted. The recorded times cover the step alone, while the windowed loop records whole
// frames with rendering and waiting.
std::int64_t RunHeadless(Platform::Engine& engine, const Options& options, FrameTimes& times) {
    const std::int64_t frames = HeadlessFrameLimit(options);
    std::int64_t ran = 0;
    for (; (frames < 0 || ran < frames) && !engine.QuitRequested(); ++ran) {
        auto start = Clock::now();
        engine.Step(kFixedFrameStep * options.speed);
        if (options.reportFrameTimes)
            times.Add(SecondsSince(start));
    }
    return ran;
}

void SaveScreenshot(const Platform::Sdl::FrontEnd& frontEnd, const std::filesystem::path& file) {
    if (Platform::Sdl::SavePng(file, frontEnd.CaptureFrame()))
        std::printf("brisa: saved the last frame to %s\n", file.string().c_str());
}

// Sleeps out the rest of the frame when the game asked for a frame rate (-1 leaves the
// pace to vsync, or to nothing at all) and gives the frame's length, deadline to deadline.
double PaceFrame(Platform::Engine& engine, FramePacer& pacer, Clock::time_point origin) {
    // Pacer times are seconds since origin, so wakeAt has to be added back to origin to become a
    // clock time. The cast is needed because a double duration does not convert implicitly to the
    // clock's integer ticks. If wakeAt has already passed, sleep_until returns at once.
    FramePacer::End end = pacer.Finish(SecondsSince(origin), engine.time().targetFrameRate);
    std::this_thread::sleep_until(origin + std::chrono::duration_cast<Clock::duration>(
                                               std::chrono::duration<double>(end.wakeAt)));
    return end.duration;
}

std::int64_t RunWindowed(Platform::Engine& engine, Platform::Sdl::FrontEnd& frontEnd,
                         const Options& options, FrameTimes& times) {
    float step = kFixedFrameStep;  // the first frame has no measured predecessor
    std::int64_t ran = 0;
    const Clock::time_point origin = Clock::now();
    FramePacer pacer;
    // Zero on the pacer's scale is origin itself, the moment the loop begins.
    pacer.Start(0.0);
    while ((options.frames < 0 || ran < options.frames) && !engine.QuitRequested()) {
        frontEnd.PumpEvents();
        engine.Step(step * options.speed);
        frontEnd.Render();
        ++ran;
        // Decided after ran is increased and the step is done, so with a limit of 10 the tenth
        // frame is the last, and so is one whose input or step asked to quit. With a negative
        // limit only a quit can make it true.
        bool last = ran == options.frames || engine.QuitRequested();
        // Captured between Render and Present, while the finished frame is still there to be read.
        if (last && options.screenshot)
            SaveScreenshot(frontEnd, *options.screenshot);
        frontEnd.Present();
        double seconds = PaceFrame(engine, pacer, origin);
        if (options.reportFrameTimes)
            times.Add(seconds);
        // The measured length of this frame drives the next step: after 0.02 s at speed 2 the
        // engine advances by 0.04 s. With fixedStep the step keeps its starting 1/60.
        if (!options.fixedStep)
            step = static_cast<float>(seconds);
    }
    return ran;
}

}  // namespace

int RunApplication(int argc, char** argv) {
    Options options;
    // A value means the run ends here with that exit code, which may be a success; an empty result
    // means carry on.
    if (auto exitCode = ParseOptions(argc, argv, options))
        return *exitCode;

    auto assetsDir = ResolveAssetsDir(options);
    // Returns before the data directory is resolved or checked, so checking assets needs no place
    // to save.
    if (options.checkAssets)
        return RunAssetCheck(assetsDir);
    // Seeded before the engine and the game start, so that random draws made while booting also
    // follow the seed that the closing line prints.
    Platform::Rand::Seed(options.seed);
    auto dataDir = Platform::ResolveDataDirectory(options.dataDir);
    // Checked before anything starts: a game that cannot save would lose every level played.
    if (std::string problem = Platform::CheckDataDirectory(dataDir); !problem.empty()) {
        std::fprintf(stderr, "brisa: cannot use the data directory %s: it %s\n",
                     dataDir.string().c_str(), problem.c_str());
        return 1;
    }
    Platform::Resources::SetRoot(assetsDir);
    ConnectLevelStarts();

    Platform::Engine engine;
    std::unique_ptr<Platform::AudioBackend> audio;
    if (!options.headless)
        audio = Platform::Sdl::SdlAudioBackend::Open();
    AddEngineSystems(engine, dataDir, std::move(audio));
    if (!options.demo && !BootGame(engine, dataDir, nullptr, assetsDir))
        return 1;
    if (options.garage && !options.demo)
        Merge::GaragePanel::OpenAtNextLevelStart();
    // Stays null when autoplay is off or the demo is shown, and the level test after the loop then
    // passes without looking further.
    AutoplayDriver* autoplay = nullptr;
    if (options.autoplay && !options.demo) {
        autoplay = &engine.AddSystem<AutoplayDriver>(AutoplaySettings{options.levels, 12,
                                                                      [](const std::string& line) {
                                                                          std::printf("%s\n",
                                                                                      line.c_str());
                                                                          // Output to a pipe or file is buffered in blocks, so
                                                                          // without the flush progress lines would appear
                                                                          // late.
                                                                          std::fflush(stdout);
                                                                      },
                                                                      options.seed});
    }

    // Declared after the engine it is created with, so it is destroyed before it on the way out.
    std::unique_ptr<Platform::Sdl::FrontEnd> frontEnd;
    if (!options.headless) {
        Platform::Sdl::FrontEndSettings settings;
        settings.assetsDir = assetsDir;
        settings.consoleOpen = options.console;
        frontEnd = Platform::Sdl::FrontEnd::Create(engine, settings);
        // Failing to open a window is not fatal: frontEnd stays null, and the run below takes the
        // headless loop with its own frame limit.
        if (!frontEnd)
            Platform::Debug::LogWarning("No window could be opened: running headless.");
        else
            ConnectGameKeys(*frontEnd);
    }
    if (options.screenshot && !frontEnd)
        Platform::Debug::LogWarning("--screenshot needs a window: no screenshot is taken.");

    FrameTimes times;
    std::int64_t frames = 0;
    std::string where;
    const char* scene = options.demo ? "the demo scene" : "the game";
    if (frontEnd) {
        where = "in a window (" + frontEnd->Description() + ") with " + scene;
        if (options.demo)
            BuildDemoScene();
        frames = RunWindowed(engine, *frontEnd, options, times);
    } else {
        frames = RunHeadless(engine, options, times);
        where = std::string("headless with ") + scene;
    }
    // A level target of zero or less asks for nothing. With a target of 5 and 3 levels finished
    // this is false, and the process exits with 1 even though the run itself ended normally.
    bool levelsReached = !autoplay || options.levels <= 0 ||
                         static_cast<int>(autoplay->FinishedLevels().size()) >= options.levels;
    engine.Shutdown();
    std::printf("brisa: ran %lld frames %s (seed %u, data in %s)\n", static_cast<long long>(frames),
                where.c_str(), options.seed, dataDir.string().c_str());
    if (options.reportFrameTimes)
        std::printf("brisa: %s\n", times.Summary().c_str());
    if (!levelsReached) {
        std::printf("brisa: autoplay finished %zu of %d levels\n",
                    autoplay->FinishedLevels().size(), options.levels);
        return 1;
    }
    return 0;
}

}  // namespace Brisa::App
