// The garage and the scrap pieces through the real game: a player fills the garage and
// merges in it, and after a restart of the binary the window shows the same table; the
// autoplay plays a level that holds the shipped piece, belt and shredder templates and
// reports the experience the pieces paid and the car levels they brought.

#include <gtest/gtest.h>

#include <stb_image.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "assembly/LevelComposer.h"
#include "assembly/merge/GaragePanel.h"
#include "assembly/merge/MergeTableGridsController.h"
#include "helpers/GameSession.h"
#include "helpers/RunBinary.h"
#include "navigation/Nav.h"
#include "navigation/PanelManager.h"
#include "platform/camera/Camera.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "runner/controllers/InLevelController.h"

namespace fs = std::filesystem;
using Brisa::Merge::MergeTableGridsController;
using Brisa::Merge::MergeTableItemBase;

namespace {

const std::string kOffscreen =
    "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0";

// One session of the game in this process, with the garage's own look-ups.
class GameSession : public TestSupport::GameSession {
public:
    using TestSupport::GameSession::GameSession;
    Platform::Vector2 CellOnScreen(const std::string& cell) const {
        auto* camera = Find("Garage/World/GarageCamera").GetComponent<Platform::Camera>();
        const Platform::Vector3 at = camera->WorldToScreenPoint(
            Find("Garage/World/Table/" + cell).GetTransform().Position());
        return {at.x, at.y};
    }
    // A finger drags an item from one cell to another over the garage's touch surface.
    void DragCell(const std::string& from, const std::string& to) {
        const Platform::Vector2 start = CellOnScreen(from), end = CellOnScreen(to);
        Platform::EventSystem& events = *Platform::EventSystem::Instance();
        events.PointerDown(0, start);
        Engine().Step(kFrame);
        for (int i = 1; i <= 10; ++i) {
            events.PointerMove(0, start + (end - start) * (static_cast<float>(i) / 10));
            Engine().Step(kFrame);
        }
        events.PointerUp(0, end);
        Engine().Step(kFrame);
    }
    MergeTableItemBase* ItemIn(const std::string& cell) const {
        MergeTableItemBase* item = nullptr;
        if (auto* grid = MergeTableGridsController::Instance()->FindGrid(cell))
            grid->TryGetTableItemConnectedToGrid(item);
        return item;
    }
};

// The saved table in a data directory's preference file.
std::string SavedTable(const fs::path& dataDir) {
    std::ifstream file(dataDir / "prefs.json");
    auto saved = nlohmann::json::parse(file, nullptr, false);
    if (saved.is_discarded() || !saved["entries"].contains("MergeTableSaveData"))
        return "";
    return saved["entries"]["MergeTableSaveData"]["string"].get<std::string>();
}

struct Shot {
    int width = 0, height = 0;
    unsigned char* pixels = nullptr;
    explicit Shot(const fs::path& file) {
        int channels = 0;
        pixels = stbi_load(file.string().c_str(), &width, &height, &channels, 4);
    }
    ~Shot() { stbi_image_free(pixels); }
    // The mean colour difference from `other` over a square of `half` pixels around (x, y),
    // y counted from the bottom as screen points are.
    double DifferenceAround(const Shot& other, int x, int y, int half) const {
        double sum = 0;
        int count = 0;
        for (int row = height - y - half; row < height - y + half; ++row)
            for (int column = x - half; column < x + half; ++column, ++count)
                for (int c = 0; c < 3; ++c)
                    sum += std::abs(pixels[(row * width + column) * 4 + c] -
                                    other.pixels[(row * width + column) * 4 + c]);
        return sum / (3.0 * count);
    }
};

class EndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("brisa-garage-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path dir;
};

}  // namespace

TEST_F(EndToEnd, TheGarageComesBackAfterARestartOfTheBinaryAndIsDrawnWithItsItems) {
    const fs::path data = dir / "data";
    const char* merged = "Cell_0_0";
    Platform::Vector2 mergedCell, emptyCell, wheelCell;
    {
        GameSession game(data);
        ASSERT_NE(game.Root(), nullptr);
        game.Seconds(2);  // the first level is up, waiting for its first tap
        game.Tap("UiCanvas/Panels/InGame/Garage/Button");
        game.Seconds(1);
        ASSERT_TRUE(TillerNavigation::Nav::Panel()->CompareActiveContentType(
            Brisa::Merge::GaragePanel::ContentType));
        for (const char* kind : {"Engine", "Engine", "Wheel", "Turbo"})
            game.Tap(std::string("UiCanvas/Panels/Garage/Spawns/Spawn") + kind);
        ASSERT_NE(game.ItemIn("Cell_1_0"), nullptr) << "four items in the first four cells";
        game.DragCell("Cell_0_1", merged);
        game.Seconds(1);
        ASSERT_NE(game.ItemIn(merged), nullptr);
        EXPECT_EQ(game.ItemIn(merged)->GetTableItemLevel(), 2);
        EXPECT_EQ(game.ItemIn("Cell_0_1"), nullptr);
        mergedCell = game.CellOnScreen(merged);
        wheelCell = game.CellOnScreen("Cell_0_2");
        emptyCell = game.CellOnScreen("Cell_3_1");
        // The garage's taps and drags never reached the run waiting behind it.
        EXPECT_TRUE(Brisa::Runner::InLevelController::Instance()->IsWaitingForFirstTap());
        game.Tap("UiCanvas/Panels/Garage/Back");
        game.Seconds(1);
        EXPECT_TRUE(TillerNavigation::Nav::Panel()->CompareActiveContentType("InGamePanel"));
        EXPECT_FALSE(game.Find("Garage/World").ActiveSelf()) << "the table is off again";
        EXPECT_TRUE(game.Find("UiCanvas/Panels/InGame/Garage/Button").ActiveInHierarchy());
        game.Tap("UiCanvas/Catcher");  // the run starts: the way into the garage closes
        EXPECT_FALSE(game.Find("UiCanvas/Panels/InGame/Garage/Button").ActiveInHierarchy());
    }
    const std::string saved = SavedTable(data);
    EXPECT_NE(saved.find(R"({"Cell":"Cell_0_0","ItemID":1,"ItemLevel":2})"), std::string::npos)
        << saved;

    // The binary, started again on the same data, opens the garage and draws its table.
    auto result =
        TestSupport::RunBrisa("--garage --frames 120 --fixed-step --screenshot " +
                                  (dir / "table.png").string() + " --data-dir " + data.string(),
                              kOffscreen);
    ASSERT_EQ(result.exitCode, 0) << result.output;
    result = TestSupport::RunBrisa("--garage --frames 120 --fixed-step --screenshot " +
                                       (dir / "empty.png").string() + " --data-dir " +
                                       (dir / "fresh").string(),
                                   kOffscreen);
    ASSERT_EQ(result.exitCode, 0) << result.output;
    Shot table(dir / "table.png"), empty(dir / "empty.png");
    ASSERT_NE(table.pixels, nullptr);
    ASSERT_NE(empty.pixels, nullptr);
    ASSERT_EQ(table.width, 720);
    auto at = [](const Platform::Vector2& point) {
        return std::pair{static_cast<int>(point.x), static_cast<int>(point.y)};
    };
    const auto [mx, my] = at(mergedCell);
    const auto [wx, wy] = at(wheelCell);
    const auto [ex, ey] = at(emptyCell);
    EXPECT_GT(table.DifferenceAround(empty, mx, my + 20, 25), 20) << "the merged engine is drawn";
    EXPECT_GT(table.DifferenceAround(empty, wx, wy + 20, 25), 20) << "the wheel is drawn";
    EXPECT_LT(table.DifferenceAround(empty, ex, ey, 25), 3) << "an empty cell stays empty";
    EXPECT_EQ(SavedTable(data), saved) << "the restart kept the table as it was";
}

TEST_F(EndToEnd, TheAutoplayReportsTheExperienceOfPiecesAndTheCarLevelsTheyBrought) {
    // An assets folder that is the shipped one but for the level list: the piece level only.
    const fs::path assets = dir / "assets";
    fs::create_directories(assets / "Levels");
    fs::create_directories(assets / "Scenes");
    for (const auto& entry : fs::directory_iterator(BRISA_ASSETS_DIR)) {
        const std::string name = entry.path().filename().string();
        if (name != "Levels" && name != "Scenes")
            fs::create_directory_symlink(entry.path(), assets / name);
    }
    std::ofstream(assets / "Levels/Level_PieceRun.json") << LevelComposer::ComposeLevel(
        fs::path(BRISA_TEST_FIXTURES) / "assembly/Levels/PieceRun.json", BRISA_ASSETS_DIR);
    LevelComposer::Json scene =
        LevelComposer::ReadJson(fs::path(BRISA_ASSETS_DIR) / "Scenes/Game.json");
    for (auto& node : scene["children"]) {
        if (!node.contains("components"))
            continue;
        for (auto& component : node["components"]) {
            if (component["type"] == "LevelController")
                component["fields"]["_levelList"] = {"PieceRun"};
        }
    }
    std::ofstream(assets / "Scenes/Game.json") << scene.dump(1);

    auto result = TestSupport::RunBrisa("--headless --autoplay --levels 1 --assets " +
                                        assets.string() + " --data-dir " + (dir / "data").string());
    ASSERT_EQ(result.exitCode, 0) << result.output;
    std::smatch line;
    ASSERT_TRUE(std::regex_search(
        result.output, line,
        std::regex(R"(level 1 \(Levels/Level_PieceRun\): won, .*; pieces: experience \+(\d+), )"
                   R"(car level-ups ([\d, ]+); final stats: )")))
        << result.output;
    EXPECT_GT(std::stoi(line[1]), 100) << line[0];
    // A new player's car starts at level 1: the pieces took it up level by level.
    std::istringstream levels(line[2].str());
    int expected = 2;
    for (std::string level; std::getline(levels, level, ',');)
        EXPECT_EQ(std::stoi(level), expected++) << line[0];
    EXPECT_GE(expected, 4) << "at least two level-ups: " << line[0];
}
