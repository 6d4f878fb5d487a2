// The real game started on damaged saves and content: it starts, says what it set right
// and plays on, and nothing of the player's progress is lost.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "helpers/ChildProcess.h"
#include "helpers/FileText.h"
#include "helpers/RunBinary.h"
#include "platform/prefs/PreferenceStore.h"
#include "stats/StatsTestSupport.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using TestSupport::RunBrisa;

void WriteSave(const fs::path& dir, const std::string& entries) {
    std::ofstream(dir / "prefs.json") << R"({"format": 1, "entries": {)" << entries << "}}";
}

std::string PlayOneLevel(const fs::path& dir, const std::string& more = "") {
    auto result = RunBrisa("--headless --autoplay --levels 1 --data-dir " + dir.string() + more);
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(result.output.find("runtime error"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("\nlevel "), std::string::npos) << result.output;
    return result.output;
}

}  // namespace

// Levels its tables do not hold used to end every start with std::out_of_range.
TEST(DamagedData, UpgradeLevelsOutsideTheirTablesAreClamped) {
    StatsTestSupport::TempDir dir;
    WriteSave(dir.Path(), R"("AttackSpeedLevel": {"int": 0}, "WeaponLevel": {"int": -3},
        "ExperienceLevel": {"int": 1000}, "IncomeLevel": {"int": 2147483647})");
    const std::string output = PlayOneLevel(dir.Path());
    for (const char* warning : {"the saved AttackSpeedLevel 0 is outside its table (1 to ",
                                "the saved WeaponLevel -3 is outside its table",
                                "the saved ExperienceLevel 1000 is outside its table",
                                "the saved IncomeLevel 2147483647 is outside its table"})
        EXPECT_NE(output.find(warning), std::string::npos) << warning;
    Platform::PreferenceStore saved(dir.PrefsFile());
    for (const char* key : {"AttackSpeedLevel", "WeaponLevel", "ExperienceLevel", "IncomeLevel"}) {
        EXPECT_GE(saved.GetInt(key), 1) << key;
        EXPECT_LT(saved.GetInt(key), 100) << key;
    }
}

// Entries of another type used to be reset silently and overwritten at the next save.
TEST(DamagedData, EntriesOfAnotherTypeAreNamedAndTheOldFileIsKept) {
    StatsTestSupport::TempDir dir;
    WriteSave(dir.Path(), R"("CurrencyAmount": {"string": "lots"}, "PlayerLevel": {"float": 3.5},
        "DragLevel": {"int": 3})");
    const std::string original = TestSupport::ReadFileText(dir.PrefsFile());
    const std::string output = PlayOneLevel(dir.Path());
    EXPECT_NE(output.find("the saved CurrencyAmount held the string \"lots\" where an int was "
                          "expected; reset to 0"),
              std::string::npos)
        << output;
    EXPECT_NE(output.find("the saved PlayerLevel held the float 3.5 where an int was expected"),
              std::string::npos)
        << output;
    EXPECT_EQ(TestSupport::ReadFileText(dir.Path() / "prefs.json.bad-1"), original);
    // A value the runner level leaves alone is kept as it was.
    EXPECT_EQ(Platform::PreferenceStore(dir.PrefsFile()).GetInt("DragLevel"), 3);
}

// A FIFO used to block the start for ever, /dev/zero to be read until memory ran out.
TEST(DamagedData, ASaveThatIsNotARegularFileIsSetAsideUnread) {
    for (const char* kind : {"fifo", "device"}) {
        SCOPED_TRACE(kind);
        StatsTestSupport::TempDir dir;
        if (std::string(kind) == "fifo")
            ASSERT_EQ(::mkfifo(dir.PrefsFile().c_str(), 0600), 0);
        else
            fs::create_symlink("/dev/zero", dir.PrefsFile());
        TestSupport::ChildProcess game(
            {"--headless", "--frames", "30", "--data-dir", dir.Path().string()},
            dir.Path() / "stderr.txt");
        std::optional<std::string> line;
        while ((line = game.ReadLine(60s)) && line->rfind("brisa: ran 30 frames", 0) != 0) {
        }
        EXPECT_TRUE(line) << "the game did not finish its 30 frames\n" << game.ErrorOutput();
        EXPECT_NE(game.ErrorOutput().find("is not a regular file"), std::string::npos)
            << game.ErrorOutput();
        EXPECT_TRUE(fs::exists(fs::symlink_status(dir.Path() / "prefs.json.bad-1")));
        EXPECT_TRUE(fs::is_regular_file(dir.PrefsFile()));
    }
}

// The reward of the last level number used to overflow, and the next level to wrap to 1.
TEST(DamagedData, TheLastLevelNumberSaturatesInsteadOfWrapping) {
    StatsTestSupport::TempDir dir;
    WriteSave(dir.Path(), R"("PlayerLevel": {"int": 2147483647},
        "CurrencyAmount": {"int": 2147483000})");
    const std::string output = PlayOneLevel(dir.Path());
    EXPECT_NE(output.find("level 2147483647"), std::string::npos) << output;
    EXPECT_NE(output.find("reward 2147483647 "), std::string::npos) << output;
    Platform::PreferenceStore saved(dir.PrefsFile());
    EXPECT_EQ(saved.GetInt("PlayerLevel"), 2147483647);
    EXPECT_EQ(saved.GetInt("CurrencyAmount"), 2147483647);
}

// A number no double holds used to abort the game; now the level file is a content error
// with its position, and the next layout is played.
TEST(DamagedData, ALevelFileWithANumberBeyondDoubleIsReportedAndSkipped) {
    StatsTestSupport::TempDir data;
    StatsTestSupport::TempDir assets;
    fs::copy(BRISA_ASSETS_DIR, assets.Path(), fs::copy_options::recursive);
    const fs::path level = assets.Path() / "Levels" / "Level_Avenue.json";
    std::string text = TestSupport::ReadFileText(level);
    text.insert(text.find("\"components\""), "\"x\": 1e999, ");
    std::ofstream(level) << text;
    const std::string output = PlayOneLevel(data.Path(), " --assets " + assets.Path().string());
    EXPECT_NE(output.find("Levels/Level_Avenue.json: not valid JSON: parse error at line "),
              std::string::npos)
        << output;
    EXPECT_NE(output.find("number overflow parsing '1e999'"), std::string::npos) << output;
    EXPECT_NE(output.find("level 1 (Levels/Level_Harbor)"), std::string::npos) << output;
}
