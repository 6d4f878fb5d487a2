// The whole game as a player runs it: BootGame on a fresh data directory with the real
// assets, the autoplay driver pressing through the level loop, and the progress read back
// from the preference file a next launch would read.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "app/GameBoot.h"
#include "flow/level/LevelTestSupport.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/resources/Resources.h"

namespace {

using testing::ElementsAre;

constexpr float kFrame = 1.0f / 60.0f;
// Three placeholder levels take about 25 s of play; a minute is the bound.
constexpr int kMaxFrames = 60 * 60;

TEST(AutoplayLoop, ThreeLevelsAreFinishedThroughTheInputAndTheFourthIsSaved) {
    StatsTestSupport::TempDir dir;
    const std::filesystem::path previousRoot = Platform::Resources::Root();
    LevelTestSupport::ResetStatics();
    std::vector<std::string> lines;
    int frames = 0;
    {
        Platform::ScopedLogCapture log;
        Platform::Engine engine;
        ASSERT_NE(Brisa::App::BootGame(engine, dir.Path(), nullptr, BRISA_ASSETS_DIR), nullptr)
            << (log.Entries().empty() ? "" : log.Entries().back().message);
        Brisa::App::AutoplaySettings settings;
        settings.levels = 3;
        settings.printLine = [&](const std::string& line) { lines.push_back(line); };
        engine.AddSystem<Brisa::App::AutoplayDriver>(settings);
        for (; frames < kMaxFrames && !engine.QuitRequested(); ++frames)
            engine.Step(kFrame);
        EXPECT_TRUE(engine.QuitRequested()) << "stopped after " << frames << " frames";
        EXPECT_EQ(log.Count(Platform::LogType::Error), 0);
        engine.Shutdown();
    }
    Platform::Resources::SetRoot(previousRoot);
    LevelTestSupport::ResetStatics();

    EXPECT_THAT(lines,
                ElementsAre("level 1 (Levels/Level_1): won, reward 50, currency 50 -> 100",
                            "level 2 (Levels/Level_2): won, reward 100, currency 100 -> 200",
                            "level 3 (Levels/Level_3): lost, reward 150, currency 200 -> 350"));
    Platform::PreferenceStore saved(dir.PrefsFile());
    EXPECT_EQ(saved.GetInt("PlayerLevel"), 4);
    EXPECT_EQ(saved.GetInt("CurrencyAmount"), 350);
}

}  // namespace
