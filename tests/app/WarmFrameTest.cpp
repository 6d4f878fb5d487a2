// Heap allocations of a warm frame of the shipped game: BootGame on a fresh data directory
// with the real assets, the autoplay driver steering a runner level through the input,
// every frame stepped by hand and counted at malloc.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "AllocationCounter.h"
#include "RunnerPlayback.h"
#include "app/Autoplay.h"
#include "app/GameBoot.h"
#include "flow/level/LevelTestSupport.h"
#include "helpers/ShippedLevelLists.h"
#include "platform/prefs/DataDirectory.h"
#include "platform/resources/Resources.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kLevelFrameLimit = 120 * 60;
constexpr int kFramesBeforeJudging = 90;
// The runner level whose frames are judged: the first level again, once the list has been
// played through and wrapped around, so that it and every pool are warm.
int JudgedRunnerLevel() {
    return static_cast<int>(TestSupport::ShippedRunnerLevels().size()) + 1;
}

class WarmFrame : public ::testing::Test {
protected:
    void SetUp() override {
        _previousRoot = Platform::Resources::Root();
        LevelTestSupport::ResetStatics();
        const std::uint64_t beforeBoot = Bench::AllocationCount();
        ASSERT_NE(Brisa::App::BootGame(engine, dir.Path(), nullptr, BRISA_ASSETS_DIR), nullptr);
        ASSERT_GT(Bench::AllocationCount(), beforeBoot) << "the counter sees no allocation";
        engine.AddSystem<Brisa::App::AutoplayDriver>(Brisa::App::AutoplaySettings{});
    }
    void TearDown() override {
        engine.Shutdown();
        Platform::Resources::SetRoot(_previousRoot);
        LevelTestSupport::ResetStatics();
    }

    // When the saved progress was last written (the save on the frame of a change).
    std::filesystem::file_time_type PrefsWritten() const {
        std::error_code error;
        return std::filesystem::last_write_time(dir.Path() / Platform::kPreferencesFileName, error);
    }

    StatsTestSupport::TempDir dir;
    Platform::ScopedLogCapture log;
    Platform::Engine engine;

private:
    std::filesystem::path _previousRoot;
};

// Once the level list has used every pool, a frame of a level played again that makes
// or removes no object and saves nothing allocates nothing: input and the UI raycast,
// physics and contacts, Update, routines, tweens, animators, text labels and the driver's
// observation and steering all run on kept storage. Frames that instantiate, destroy,
// reparent or save may allocate and are not counted.
TEST_F(WarmFrame, AWarmRunnerFrameAllocatesNothing) {
    ASSERT_TRUE(Bench::StepUntilRunnerLevelDrives(JudgedRunnerLevel(),
                                                  JudgedRunnerLevel() * kLevelFrameLimit,
                                                  [this] { engine.Step(kFrame); }));
    // Past the swerve tutorial's volume near the start, whose hand shows until the next drag.
    for (int i = 0; i < kFramesBeforeJudging; ++i)
        engine.Step(kFrame);

    int counted = 0;
    std::string allocating;
    for (int frame = 0; frame < kLevelFrameLimit && Bench::DrivingRunnerLevel(); ++frame) {
        const std::uint64_t structure = engine.GetScene().StructureVersion();
        const auto written = PrefsWritten();
        const std::uint64_t before = Bench::AllocationCount();
        engine.Step(kFrame);
        const std::uint64_t made = Bench::AllocationCount() - before;
        if (engine.GetScene().StructureVersion() != structure || PrefsWritten() != written)
            continue;
        ++counted;
        if (made > 0)
            allocating += " frame " + std::to_string(frame) + ": " + std::to_string(made) + ";";
    }
    EXPECT_GE(counted, 300) << "too few steady frames to judge";
    EXPECT_EQ(allocating, "") << "heap allocations in steady frames";
}

}  // namespace
