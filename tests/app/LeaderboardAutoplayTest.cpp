// The leaderboard in the shipped game as the autoplay plays it: the gates of levels 2 and 3
// open the table during the runs, the runs' distance raises the score, and the player
// climbs the first league.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "helpers/RunBinary.h"
#include "helpers/TempDir.h"

TEST(LeaderboardAutoplay, TheGatesShowTheTableAndThePlayerClimbsWithTheDistanceDriven) {
    TestSupport::TempDir dir("brisa-leaderboard-autoplay");
    auto result =
        TestSupport::RunBrisa("--headless --autoplay --levels 3 --data-dir " + dir.Path().string());
    ASSERT_EQ(result.exitCode, 0) << result.output;
    ASSERT_EQ(TestSupport::LevelLines(result.output).size(), 3u) << result.output;
    int shown = 0;
    for (std::size_t at = 0;
         (at = result.output.find("Opening Leaderboard Popup", at)) != std::string::npos; ++at)
        ++shown;
    EXPECT_EQ(shown, 2) << "the gates of levels 2 and 3";

    std::ifstream file(dir.Path() / "prefs.json");
    auto saved = nlohmann::json::parse(file, nullptr, false);
    ASSERT_FALSE(saved.is_discarded());
    auto stored = [&](const char* key) { return saved["entries"][key]["int"].get<int>(); };
    EXPECT_EQ(stored("LeaderboardLeagueTypeIndex"), 0) << "the first league";
    EXPECT_GT(stored("LeaderboardScore"), 3 * 150) << "three runs of some 200 m";
    // 50 drivers at 30 m a place: each showing climbs what the run before it earned (levels
    // 1 and 2); what level 3 earned waits for the next showing.
    EXPECT_LT(stored("LeaderboardPosition"), 50 - 8);
    EXPECT_GE(stored("LeaderboardPlacesToClimb"), 1);
}
