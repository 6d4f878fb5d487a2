// Twelve autoplayed levels from a fresh save: the drag race opens at level 10, the autoplay
// takes it through the drag-race button, shifts on the gauge and reports the race; the
// same seed plays it the same way again.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "helpers/RunBinary.h"

using TestSupport::LevelLines;

namespace {

// Both runs at once (each takes a while under the sanitizers); the output of each.
std::vector<std::string> RunSideBySide(const std::vector<std::string>& argumentLists) {
    std::vector<FILE*> pipes;
    // Every child is started before any output is read, so the runs overlap; reading inside this
    // loop would make them take turns. The 2>&1 puts stderr into the same pipe, so a failure
    // message shows both streams.
    for (const std::string& arguments : argumentLists)
        pipes.push_back(
            popen((std::string(BRISA_BINARY) + " " + arguments + " 2>&1").c_str(), "r"));
    std::vector<std::string> outputs;
    // Pipes are drained in start order. A later child that fills its pipe just waits until its
    // turn comes.
    for (FILE* pipe : pipes) {
        std::string output;
        char buffer[4096];
        while (pipe && std::fgets(buffer, sizeof buffer, pipe))
            output += buffer;
        // pclose waits for the child and yields its wait status. A pipe that failed to open gives
        // -1, which WIFEXITED rejects, so it fails the check too.
        const int status = pipe ? pclose(pipe) : -1;
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
        outputs.push_back(output);
    }
    return outputs;
}

}  // namespace

TEST(DragAutoplay, TwelveLevelsFromAFreshSaveRaceAtLevelTenTheSameWayTwice) {
    std::vector<std::filesystem::path> dataDirs;
    std::vector<std::string> arguments;
    for (int run = 0; run < 2; ++run) {
        dataDirs.push_back(std::filesystem::temp_directory_path() /
                           ("brisa-drag-autoplay-" + std::to_string(run)));
        // The directory names are fixed, so leftovers of an earlier run must go or the save would
        // not be fresh.
        std::filesystem::remove_all(dataDirs.back());
        arguments.push_back("--headless --autoplay --levels 12 --seed 3 --data-dir " +
                            dataDirs.back().string());
    }
    std::vector<std::vector<std::string>> runs;
    for (const std::string& output : RunSideBySide(arguments))
        runs.push_back(LevelLines(output));
    // Cleaned up before the first ASSERT, which would leave the test early.
    for (const auto& dataDir : dataDirs)
        std::filesystem::remove_all(dataDir);
    ASSERT_EQ(runs[0].size(), 12u);
    EXPECT_EQ(runs[0], runs[1]);

    static const std::regex race(
        R"(level (\d+), drag race (\d+) \(Levels/DragLevels/Level_\w+\): (won|lost), )"
        R"(reward (\d+) x\d+, currency \d+ -> \d+, upgrades bought: [^;]+; )"
        R"(shifts: Early (\d+), Bad (\d+), Perfect (\d+), Late (\d+); drag level after (\d+))");
    std::vector<std::size_t> races;
    for (std::size_t i = 0; i < runs[0].size(); ++i) {
        if (runs[0][i].find("drag race") != std::string::npos)
            races.push_back(i);
    }
    ASSERT_EQ(races.size(), 1u) << "one race between levels 10 and 12";
    const std::size_t at = races.front();
    // The index is unsigned: at 0, at - 1 would wrap round.
    ASSERT_GE(at, 1u);
    EXPECT_EQ(runs[0][at - 1].rfind("level 9 (", 0), 0u) << "the race follows level 9";
    EXPECT_EQ(runs[0][at + 1].rfind("level 10 (Levels/Level_", 0), 0u)
        << "the player is back at level 10 after the race";
    std::smatch match;
    // regex_match needs the whole line to fit, and the match points into that string, which
    // outlives it.
    ASSERT_TRUE(std::regex_match(runs[0][at], match, race)) << runs[0][at];
    EXPECT_EQ(match[1], "10");
    EXPECT_EQ(match[2], "1");
    const bool won = match[3] == "won";
    EXPECT_EQ(std::stoi(match[4]), won ? 50 * 99 + 50 : 0);
    // Groups 6 to 8 are Bad, Perfect and Late; Early, group 5, is left out. Four gears take three
    // shifts.
    const int shifted = std::stoi(match[6]) + std::stoi(match[7]) + std::stoi(match[8]);
    EXPECT_GE(shifted, 3) << "every car has at least four gears";
    EXPECT_EQ(std::stoi(match[9]), won ? 2 : 1);
}
