// Kills the real game with SIGKILL while it plays itself and checks, after every kill,
// that the save still loads and holds everything finished before it: the level of each
// line the game printed, the reward that line reports and every upgrade bought before it.
//
// The kill moments are moments of real time (the game is a real process), so these tests
// are the one place that waits on a clock. Each restart plays on from the save the last
// kill left, as a player would.
//
// Environment, for a longer soak:
//   BRISA_KILL_TEST_KILLS  kills at random moments (default 12)
//   BRISA_KILL_TEST_SEED   seed of the kill moments (default 20240307)

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "helpers/ChildProcess.h"
#include "platform/core/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "stats/StatsTestSupport.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using TestSupport::ChildProcess;

const char* const kUpgradeKeys[] = {"AttackSpeedLevel", "WeaponLevel", "ExperienceLevel",
                                    "IncomeLevel"};
const char* const kUpgradeNames[] = {"AttackSpeed", "Weapon", "Experience", "Income"};

long EnvironmentNumber(const char* name, long fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtol(text, nullptr, 10) : fallback;
}

// What the player has for sure: the save after the last kill, raised by every line printed
// since.
struct Progress {
    int playerLevel = 1;
    int currency = 0;
    std::map<std::string, int> upgradeLevels;  // by stat key
};

// One "level N (...): ..., currency A -> B, upgrades bought: Weapon 2, ...; ..." line, or a
// drag race's "level N, drag race D (...): ..." line.
struct RunLine {
    int level = 0;
    int nextLevel = 0;  // the level played after it: a drag race goes back to the same one
    int currencyAfter = 0;
    std::map<std::string, int> bought;  // by stat key, the highest level bought
};

std::optional<RunLine> ParseRunLine(const std::string& line) {
    static const std::regex pattern(
        R"(^level (\d+)[ ,].*?, currency \d+ -> (\d+), upgrades bought: ([^;]*)(;|$))");
    std::smatch match;
    if (!std::regex_search(line, match, pattern))
        return std::nullopt;
    RunLine run;
    run.level = std::stoi(match[1]);
    const bool dragRace = line.find(", drag race ") != std::string::npos;
    run.nextLevel = dragRace ? run.level : run.level + 1;
    run.currencyAfter = std::stoi(match[2]);
    static const std::regex purchase(R"((\w+) (\d+))");
    const std::string purchases = match[3];
    for (auto it = std::sregex_iterator(purchases.begin(), purchases.end(), purchase);
         it != std::sregex_iterator(); ++it) {
        for (int type = 0; type < 4; ++type) {
            if ((*it)[1] == kUpgradeNames[type]) {
                int& level = run.bought[kUpgradeKeys[type]];
                level = std::max(level, std::stoi((*it)[2]));
            }
        }
    }
    return run;
}

// The shipped prices, to work out what upgrades bought after the last printed line cost.
std::map<std::string, std::vector<int>> LoadPrices() {
    std::ifstream file(fs::path(BRISA_ASSETS_DIR) / "Progression" / "UpgradeTables.json");
    const nlohmann::json tables = nlohmann::json::parse(file)["fields"]["_upgradeDictionary"];
    std::map<std::string, std::vector<int>> prices;
    for (std::size_t i = 0; i < tables["m_keys"].size(); ++i) {
        std::vector<int>& list = prices[kUpgradeKeys[tables["m_keys"][i].get<int>()]];
        for (const nlohmann::json& entry : tables["m_values"][i]["data"])
            list.push_back(static_cast<int>(entry["Price"].get<double>()));
    }
    return prices;
}

class AutoplayKillTest : public testing::Test {
protected:
    std::unique_ptr<ChildProcess> Start() {
        return std::make_unique<ChildProcess>(
            std::vector<std::string>{"--headless", "--autoplay", "--seed", "11", "--data-dir",
                                     dir.Path().string()},
            errorFile);
    }

    // Kills the game, takes the lines it still printed and checks the save against them.
    // Returns the lines of this run.
    std::vector<RunLine> KillAndCheck(ChildProcess& game, std::vector<std::string> lines,
                                      const std::string& when) {
        const bool killed = game.Kill();
        EXPECT_TRUE(killed) << when << ": the game ended by itself\n" << game.ErrorOutput();
        for (const std::string& line : game.DrainLines())
            lines.push_back(line);
        std::vector<RunLine> runs;
        for (const std::string& line : lines) {
            if (std::optional<RunLine> run = ParseRunLine(line)) {
                runs.push_back(*run);
                Raise(*run);
            }
        }
        CheckSave(when);
        return runs;
    }

    void Raise(const RunLine& run) {
        known.playerLevel = std::max(known.playerLevel, run.nextLevel);
        known.currency = run.currencyAfter;
        for (const auto& [key, level] : run.bought)
            known.upgradeLevels[key] = std::max(known.upgradeLevels[key], level);
        ++levelsFinished;
    }

    // The save loads cleanly and holds at least what is known; its coins are at least the
    // known ones less the price of upgrades it holds beyond the known ones (bought after
    // the last line, in the level being played).
    void CheckSave(const std::string& when) {
        Platform::ScopedLogCapture log;
        Platform::PreferenceStore store(dir.PrefsFile());
        ASSERT_EQ(log.Count(Platform::LogType::Error), 0)
            << when << ": " << log.Entries().front().message;
        Progress saved;
        saved.playerLevel = store.GetInt("PlayerLevel", 1);
        saved.currency = store.GetInt("CurrencyAmount", 0);
        int unprintedCost = 0;
        for (const char* key : kUpgradeKeys) {
            const int level = store.GetInt(key, 1);
            const int knownLevel = std::max(known.upgradeLevels[key], 1);
            EXPECT_GE(level, knownLevel) << when << ": " << key << " was lost";
            for (int from = knownLevel; from < level; ++from)
                unprintedCost += prices.at(key).at(static_cast<std::size_t>(from - 1));
            saved.upgradeLevels[key] = level;
        }
        EXPECT_GE(saved.playerLevel, known.playerLevel) << when << ": a finished level was lost";
        EXPECT_GE(saved.currency, known.currency - unprintedCost)
            << when << ": coins were lost (" << unprintedCost << " spent since the last line)";
        for (const auto& entry : fs::directory_iterator(dir.Path()))
            EXPECT_EQ(entry.path().filename().string().find(".bad-"), std::string::npos)
                << when << ": " << entry.path();
        known = saved;
    }

    StatsTestSupport::TempDir dir;
    fs::path errorFile = dir.Path() / "stderr.txt";
    std::map<std::string, std::vector<int>> prices = LoadPrices();
    Progress known;
    int levelsFinished = 0;
};

}  // namespace

// Right after a level's line the next level has only just started: the save must already
// hold the finished level, exactly its reward and its purchases.
TEST_F(AutoplayKillTest, KilledRightAfterEachOfTheFirstFiveRunLines) {
    for (int run = 1; run <= 5; ++run) {
        const std::string when = "kill after line " + std::to_string(run);
        auto game = Start();
        ASSERT_TRUE(game->Started());
        std::optional<std::string> line;
        while ((line = game->ReadLine(120s)) && !ParseRunLine(*line)) {
        }
        ASSERT_TRUE(line) << when << ": no level line\n" << game->ErrorOutput();
        const RunLine printed = *ParseRunLine(*line);
        std::vector<RunLine> runs = KillAndCheck(*game, {*line}, when);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(printed.level, run);
        if (runs.size() == 1) {  // nothing else finished between the line and the kill
            EXPECT_EQ(known.playerLevel, run + 1) << when;
            EXPECT_EQ(known.currency, printed.currencyAfter) << when;
        }
    }
}

TEST_F(AutoplayKillTest, KilledAtRandomMomentsKeepsEveryFinishedLevel) {
    const long kills = EnvironmentNumber("BRISA_KILL_TEST_KILLS", 12);
    std::mt19937_64 random(
        static_cast<std::uint64_t>(EnvironmentNumber("BRISA_KILL_TEST_SEED", 20240307)));
    int afterLineKills = 0;
    for (long kill = 0; kill < kills; ++kill) {
        const std::string when = "kill " + std::to_string(kill);
        auto game = Start();
        ASSERT_TRUE(game->Started());
        std::vector<std::string> lines;
        if (random() % 2 == 0) {
            // Soon after a level's line, where a finished level used to be lost.
            std::optional<std::string> line;
            while ((line = game->ReadLine(120s)) && !ParseRunLine(*line))
                lines.push_back(*line);
            ASSERT_TRUE(line) << when << ": no level line\n" << game->ErrorOutput();
            lines.push_back(*line);
            game->Run(std::chrono::milliseconds(random() % 30));
            ++afterLineKills;
        } else {
            game->Run(std::chrono::milliseconds(random() % 3000));
        }
        KillAndCheck(*game, lines, when);
        ASSERT_FALSE(HasFatalFailure());
    }
    EXPECT_GT(levelsFinished, 0) << "no kill came after a finished level";
    RecordProperty("kills", static_cast<int>(kills));
    RecordProperty("levelsFinished", levelsFinished);
    std::printf(
        "[   INFO   ] %ld kills (%d soon after a level's line), %d levels finished, "
        "saved level %d\n",
        kills, afterLineKills, levelsFinished, known.playerLevel);
}
