#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Options.h"
#include "helpers/RunBinary.h"

using Brisa::App::Options;
using Brisa::App::ParseOptions;
using TestSupport::RunBrisa;

namespace {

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
    EXPECT_EQ(options.speed, 2.5f);
    EXPECT_TRUE(options.reportFrameTimes);
    EXPECT_TRUE(options.console);
}

TEST(ApplicationOptions, SpeedMustBePositive) {
    for (const char* speed : {"0", "-1", "fast"}) {
        Options options;
        auto exit = Parse({"--speed", speed}, options);
        ASSERT_TRUE(exit.has_value()) << speed;
        EXPECT_NE(*exit, 0) << speed;
    }
}

TEST(ApplicationOptions, HeadlessRunsReportFrameTimesAndCannotTakeScreenshots) {
    auto dataDir = std::filesystem::temp_directory_path() / "brisa-app-options-test";
    auto shot = dataDir / "never.png";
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
