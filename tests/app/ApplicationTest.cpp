/*
 * Plays the real binary without a window and judges it by its exit code, its printed lines and the
 * save it leaves. The runs that play get a data directory of their own, emptied beforehand, since
 * a save left by an earlier run would change the starting level.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "helpers/RunBinary.h"

using TestSupport::LevelLines;
using TestSupport::RunBrisa;

TEST(Application, HeadlessRunStopsAfterTheAskedFramesAndSaysSo) {
    auto dataDir = std::filesystem::temp_directory_path() / "brisa-app-test";
    std::filesystem::remove_all(dataDir);
    auto result = RunBrisa("--headless --frames 12 --seed 7 --data-dir " + dataDir.string());
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("ran 12 frames headless"), std::string::npos) << result.output;
    std::filesystem::remove_all(dataDir);
}

TEST(Application, HelpAndBadOptions) {
    auto help = RunBrisa("--help");
    EXPECT_EQ(help.exitCode, 0);
    for (const char* option : {"--headless", "--frames", "--data-dir", "--seed"}) {
        EXPECT_NE(help.output.find(option), std::string::npos) << option;
    }
    // A negative count must be refused with a message that names the option.
    auto bad = RunBrisa("--frames -3");
    EXPECT_NE(bad.exitCode, 0);
    EXPECT_NE(bad.output.find("--frames"), std::string::npos) << bad.output;
}

TEST(Application, HeadlessAutoplayPlaysThreeLevelsAndSavesTheFourthAsNext) {
    auto dataDir = std::filesystem::temp_directory_path() / "brisa-app-autoplay-test";
    std::filesystem::remove_all(dataDir);
    auto result = RunBrisa("--headless --autoplay --levels 3 --data-dir " + dataDir.string());
    EXPECT_EQ(result.exitCode, 0) << result.output;
    for (const char* line : {"level 1 (Levels/Level_Avenue): ", "level 2 (Levels/Level_Harbor): ",
                             "level 3 (Levels/Level_Canyon): "}) {
        EXPECT_NE(result.output.find(line), std::string::npos) << line << "\n" << result.output;
    }
    std::ifstream file(dataDir / "prefs.json");
    // With exceptions turned off, a missing or malformed file yields a discarded value, which the
    // assertion below turns into a plain test failure.
    auto saved = nlohmann::json::parse(file, nullptr, false);
    ASSERT_FALSE(saved.is_discarded());
    // The save holds the level to play next, so finishing levels 1 to 3 leaves 4.
    EXPECT_EQ(saved["entries"]["PlayerLevel"]["int"], 4);
    std::filesystem::remove_all(dataDir);
}

// Five runner levels from a fresh save, twice with one seed: the same lines both times,
// each with its coins and blocks.
TEST(Application, TheSameSeedPlaysTheSameFiveLevels) {
    std::vector<std::vector<std::string>> runs;
    for (int run = 0; run < 2; ++run) {
        // Separate directories let both runs start at level 1; with a shared save the second would
        // go on where the first ended.
        auto dataDir = std::filesystem::temp_directory_path() /
                       ("brisa-app-determinism-" + std::to_string(run));
        std::filesystem::remove_all(dataDir);
        auto result =
            RunBrisa("--headless --autoplay --levels 5 --seed 11 --data-dir " + dataDir.string());
        EXPECT_EQ(result.exitCode, 0) << result.output;
        runs.push_back(LevelLines(result.output));
        std::filesystem::remove_all(dataDir);
    }
    // The size is checked first because two empty lists would also compare equal, and a run that
    // printed no level lines would then pass.
    ASSERT_EQ(runs[0].size(), 5u);
    EXPECT_EQ(runs[0], runs[1]);
    for (const std::string& line : runs[0])
        EXPECT_NE(line.find("coins picked up "), std::string::npos) << line;
}
