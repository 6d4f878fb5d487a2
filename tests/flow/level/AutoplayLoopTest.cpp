// The whole game as a player runs it: BootGame on a fresh data directory with the real
// assets, the autoplay driver pressing through the level loop, and the progress read back
// from the preference file a next launch would read.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "app/GameBoot.h"
#include "flow/level/LevelTestSupport.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/resources/Resources.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// A runner level takes 20 to 45 s of play and the screens between levels a few more; four
// minutes are the bound for three levels.
constexpr int kMaxFrames = 240 * 60;

struct ReportedLevel {
    int level = 0;
    std::string track;
    bool won = false;
    int reward = 0, multiplier = 0, before = 0, after = 0;
    std::string upgrades, gates;
    int coins = 0, currencyFromCoins = 0;
    double runSeconds = 0;
};

// Reads one autoplay line; an unreadable line fails the test that reads it.
ReportedLevel ParseLine(const std::string& line) {
    static const std::regex pattern(
        R"(level (\d+) \(Levels/Level_(\w+)\): (won|lost), reward (\d+) x(\d+), )"
        R"(currency (\d+) -> (\d+), upgrades bought: ([^;]+); gates: ([^;]+); )"
        R"(coins picked up (\d+), currency from coins (\d+), blocks destroyed \d+; )"
        R"(pieces: experience \+\d+, car level-ups (?:none|\d+(?:, \d+)*); )"
        R"(final stats: speed \d+, range \d+, weapon \d+, car \d+; run time (\d+\.\d) s)");
    std::smatch match;
    ReportedLevel level;
    if (!std::regex_match(line, match, pattern)) {
        ADD_FAILURE() << "unexpected line: " << line;
        return level;
    }
    level.level = std::stoi(match[1]);
    level.track = match[2];
    level.won = match[3] == "won";
    level.reward = std::stoi(match[4]);
    level.multiplier = std::stoi(match[5]);
    level.before = std::stoi(match[6]);
    level.after = std::stoi(match[7]);
    level.upgrades = match[8];
    level.gates = match[9];
    level.coins = std::stoi(match[10]);
    level.currencyFromCoins = std::stoi(match[11]);
    level.runSeconds = std::stod(match[12]);
    return level;
}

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

    ASSERT_EQ(lines.size(), 3u);
    const std::vector<std::string> tracks = {"Avenue", "Harbor", "Canyon"};
    int currency = 0;
    int incomeLevel = 1;
    const std::regex incomeBought(R"(Income (\d+))");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        const ReportedLevel level = ParseLine(lines[i]);
        EXPECT_EQ(level.level, static_cast<int>(i) + 1);
        EXPECT_EQ(level.track, tracks[i]);
        EXPECT_EQ(level.reward, 50 * level.level);
        EXPECT_GE(level.multiplier, 1);
        EXPECT_EQ(level.after - level.before, level.reward * level.multiplier);
        EXPECT_NE(level.gates, "none") << "the car was steered through no gate";
        // A coin pays the Income coefficient, which is the Income level, bought between runs.
        EXPECT_EQ(level.currencyFromCoins, level.coins * incomeLevel);
        if (level.won) {
            EXPECT_GT(level.coins, 0) << "a won run drives over the coins of the blocks it shot";
        }
        EXPECT_GT(level.runSeconds, 10.0);
        for (std::sregex_iterator it(level.upgrades.begin(), level.upgrades.end(), incomeBought);
             it != std::sregex_iterator(); ++it)
            incomeLevel = std::stoi((*it)[1]);
        if (i > 0) {
            EXPECT_LE(level.before, currency) << "upgrades only ever cost";
        }
        currency = level.after;
    }
    Platform::PreferenceStore saved(dir.PrefsFile());
    EXPECT_EQ(saved.GetInt("PlayerLevel"), 4);
    EXPECT_EQ(saved.GetInt("CurrencyAmount"), currency);
}

// A designer's reload in the middle of a shipped runner level: the level starts again
// from disk and is played to its end as any other.
TEST(AutoplayLoop, ARunnerLevelReloadedMidRunIsPlayedToTheEnd) {
    StatsTestSupport::TempDir dir;
    const std::filesystem::path previousRoot = Platform::Resources::Root();
    LevelTestSupport::ResetStatics();
    std::vector<std::string> lines;
    {
        Platform::ScopedLogCapture log;
        Platform::Engine engine;
        ASSERT_NE(Brisa::App::BootGame(engine, dir.Path(), nullptr, BRISA_ASSETS_DIR), nullptr);
        Brisa::App::AutoplaySettings settings;
        settings.levels = 1;
        settings.printLine = [&](const std::string& line) { lines.push_back(line); };
        engine.AddSystem<Brisa::App::AutoplayDriver>(settings);
        engine.StepFrames(8 * 60, kFrame);  // well into the first level
        auto* levels = Brisa::Game::LevelController::Instance();
        ASSERT_TRUE(lines.empty());
        ASSERT_TRUE(levels->ReloadLevel()) << levels->LastReloadMessage();
        for (int frames = 0; frames < kMaxFrames && !engine.QuitRequested(); ++frames)
            engine.Step(kFrame);
        EXPECT_TRUE(engine.QuitRequested());
        EXPECT_EQ(log.Count(Platform::LogType::Error), 0)
            << (log.Entries().empty() ? "" : log.Entries().back().message);
        engine.Shutdown();
    }
    Platform::Resources::SetRoot(previousRoot);
    LevelTestSupport::ResetStatics();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(ParseLine(lines[0]).track, "Avenue");
}

}  // namespace
