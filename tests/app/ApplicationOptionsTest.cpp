/*
 * Checks the command line at two levels. Parsing tests call ParseOptions in the test process,
 * where an empty result means the game may go on and a value is the exit code to stop with. The
 * other tests start the real binary through RunBrisa and judge its exit code and output, because
 * messages and refusals at start show up there. HeadlessFrameLimit is called directly, as its
 * large results could not be played out.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "app/Options.h"
#include "helpers/RunBinary.h"

using Brisa::App::Options;
using Brisa::App::ParseOptions;
using TestSupport::RunBrisa;

namespace {

// Builds an argv as main would get it, with the program name in front. The name is inserted before
// the pointers are taken, because an insertion may move the strings. The pointers lead into the
// by-value `words`, so they are valid until this function returns.
std::optional<int> Parse(std::vector<std::string> words, Options& options) {
    words.insert(words.begin(), "brisa");
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    return ParseOptions(static_cast<int>(argv.size()), argv.data(), options);
}

}  // namespace

TEST(ApplicationOptions, FrontEndOptionsAndTheirDefaults) {
    Options defaults;
    ASSERT_FALSE(Parse({}, defaults).has_value());
    EXPECT_FALSE(defaults.screenshot.has_value());
    EXPECT_EQ(defaults.speed, 1.0f);
    EXPECT_FALSE(defaults.reportFrameTimes);
    EXPECT_FALSE(defaults.console);

    Options options;
    ASSERT_FALSE(
        Parse({"--screenshot", "out.png", "--speed", "2.5", "--report-frame-times", "--console"},
              options)
            .has_value());
    EXPECT_EQ(options.screenshot, std::filesystem::path("out.png"));
    // Exact comparison works because 2.5 has an exact binary representation.
    EXPECT_EQ(options.speed, 2.5f);
    EXPECT_TRUE(options.reportFrameTimes);
    EXPECT_TRUE(options.console);
}

TEST(ApplicationOptions, SpeedMustBePositive) {
    // Zero is the boundary, -1 lies below it and "fast" is no number at all.
    for (const char* speed : {"0", "-1", "fast"}) {
        Options options;
        auto exit = Parse({"--speed", speed}, options);
        ASSERT_TRUE(exit.has_value()) << speed;
        EXPECT_NE(*exit, 0) << speed;
    }
}

// Each unusable command line stops the real binary at once with one short line that names
// the option, and a non-zero exit code.
TEST(ApplicationOptions, UnusableValuesStopWithAShortMessage) {
    struct Case {
        std::string arguments;
        std::string message;
    };
    // 1e39 is a valid number but beyond the float range, which ends near 3.4e38. 4294967296 is
    // 2^32, one past the largest accepted seed. Other rows cover a missing value, an empty one and
    // options that need or exclude another.
    const Case cases[] = {
        {"--speed nan", "--speed: expects a number above 0 and at most 1000, not 'nan'"},
        {"--speed 1e39", "--speed: expects a number above 0 and at most 1000, not '1e39'"},
        {"--speed inf", "--speed: expects a number above 0 and at most 1000, not 'inf'"},
        {"--frames -3", "--frames: expects a whole number from 0 to 2147483647, not '-3'"},
        {"--frames --headless", "--frames: needs a value, not the option --headless"},
        {"--data-dir ''", "--data-dir: expects a directory, not an empty value"},
        {"--levels 2", "--levels requires --autoplay"},
        {"--console --headless", "--headless excludes --console"},
        {"--autoplay --levels 99999999999",
         "--levels: expects a whole number from 0 to 2147483647, not '99999999999'"},
        {"--seed 4294967296", "--seed: expects a whole number from 0 to 4294967295"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        // The extra option asks for a one-frame run, in case a bad value is accepted after all.
        auto result = RunBrisa(c.arguments + " --frames 1");
        EXPECT_NE(result.exitCode, 0);
        // rfind with position 0 matches at the very start or not at all, so nothing may be printed
        // ahead of the message. Text after it is allowed, which is why the seed row can leave out
        // the ending.
        EXPECT_EQ(result.output.rfind(c.message, 0), 0u) << result.output;
        EXPECT_LT(result.output.size(), 200u) << result.output;
    }
}

TEST(ApplicationOptions, TheHeadlessFrameBudgetDoesNotOverflow) {
    Options options;
    options.autoplay = true;
    options.levels = 596524;  // 596524 × 3600 is beyond the int range
    // 596524 is the smallest level count whose product leaves the int range: 596523 × 3600 =
    // 2147482800 still fits below 2147483647, while one more level gives 2147486400.
    EXPECT_EQ(Brisa::App::HeadlessFrameLimit(options), 2147486400);
    options.levels = std::numeric_limits<int>::max();
    EXPECT_GT(Brisa::App::HeadlessFrameLimit(options), 0);
    // An explicit frame count wins over the budget worked out from the levels.
    options.frames = 5;
    EXPECT_EQ(Brisa::App::HeadlessFrameLimit(options), 5);
}

// A data directory the game cannot write stops it at start, naming the directory, instead
// of playing on and losing every level.
TEST(ApplicationOptions, AnUnusableDataDirectoryStopsTheStart) {
    // The process id keeps test processes running at the same time out of each other's directory.
    const auto scratch = std::filesystem::temp_directory_path() /
                         ("brisa-app-datadir-" + std::to_string(::getpid()));
    std::filesystem::create_directories(scratch);
    std::ofstream(scratch / "file") << "not a directory";
    // The cases fail at different stages: the path is a regular file, its parent is a regular
    // file, and /proc/self is an existing directory that takes no new files.
    const std::pair<std::filesystem::path, std::string> cases[] = {
        {scratch / "file", "it is not a directory"},
        {scratch / "file" / "sub", "it cannot be created: Not a directory"},
        {"/proc/self", "it cannot be written"},
    };
    for (const auto& [directory, problem] : cases) {
        SCOPED_TRACE(directory);
        auto result = RunBrisa("--headless --frames 5 --data-dir " + directory.string());
        EXPECT_NE(result.exitCode, 0);
        EXPECT_EQ(
            result.output.rfind(
                "brisa: cannot use the data directory " + directory.string() + ": " + problem, 0),
            0u)
            << result.output;
        // The closing "ran N frames" line must be absent, which shows that the game stopped before
        // playing.
        EXPECT_EQ(result.output.find("ran "), std::string::npos) << result.output;
    }
    std::filesystem::remove_all(scratch);
}

TEST(ApplicationOptions, HeadlessRunsReportFrameTimesAndCannotTakeScreenshots) {
    auto dataDir = std::filesystem::temp_directory_path() / "brisa-app-options-test";
    auto shot = dataDir / "never.png";
    // A screenshot request without a window is reported but does not fail the run: the exit code
    // stays 0 and no file appears.
    auto result = RunBrisa("--headless --frames 20 --speed 3 --report-frame-times --screenshot " +
                           shot.string() + " --data-dir " + dataDir.string());
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("frame times over 20 frames: median"), std::string::npos)
        << result.output;
    EXPECT_NE(result.output.find("--screenshot needs a window"), std::string::npos)
        << result.output;
    EXPECT_FALSE(std::filesystem::exists(shot));
    std::filesystem::remove_all(dataDir);
}
