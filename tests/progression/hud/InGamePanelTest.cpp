// The in-game panel of the shipped game through a runner level's start screen, its run and
// its end, and through the switch into a drag race.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "flow/level/LevelController.h"
#include "helpers/GameSession.h"
#include "helpers/TempDir.h"
#include "navigation/Nav.h"
#include "navigation/PanelManager.h"
#include "platform/ui/Text.h"
#include "runner/controllers/InLevelController.h"

namespace {

constexpr const char* kPanel = "UiCanvas/Panels/InGame";

std::filesystem::path SaveAt(const TestSupport::TempDir& dir, int playerLevel, int dragLevel) {
    const auto data = dir.Path() / "data";
    std::filesystem::create_directories(data);
    std::ofstream(data / "prefs.json")
        << R"({"format": 1, "entries": {"PlayerLevel": {"int": )" << playerLevel
        << R"(}, "DragLevel": {"int": )" << dragLevel << "}}}";
    return data;
}

class InGamePanel : public ::testing::Test {
protected:
    void Start(int playerLevel, int dragLevel) {
        game = std::make_unique<TestSupport::GameSession>(SaveAt(dir, playerLevel, dragLevel));
        ASSERT_NE(game->Root(), nullptr);
        game->Seconds(1.5f);
        ASSERT_TRUE(TillerNavigation::Nav::Panel()->CompareActiveContentType("InGamePanel"));
    }
    void TearDown() override { game.reset(); }
    bool Shown(const std::string& part) {
        return game->Find(std::string(kPanel) + "/" + part).ActiveInHierarchy();
    }
    std::string LevelLabel() {
        return game->Get<Platform::Text>(std::string(kPanel) + "/Level").text();
    }

    TestSupport::TempDir dir{"brisa-hud"};
    std::unique_ptr<TestSupport::GameSession> game;
};

}  // namespace

// Before the first tap: the level number, the upgrade cards and the drag-race button; the
// experience bar only from the run's start to its end; a won run ends with a compliment.
TEST_F(InGamePanel, TheStartScreenThenTheRunThenItsEnd) {
    Start(7, 1);
    EXPECT_EQ(LevelLabel(), "LEVEL 7");
    EXPECT_TRUE(Shown("RunnerGroup/Upgrades"));
    EXPECT_TRUE(Shown("DragRace"));
    EXPECT_FALSE(Shown("DragGroup"));
    EXPECT_FALSE(Shown("RunnerGroup/Experience/Visuals"));
    EXPECT_FALSE(Shown("Compliment/Word"));

    game->Tap("UiCanvas/Catcher");
    ASSERT_FALSE(Brisa::Runner::InLevelController::Instance()->IsWaitingForFirstTap());
    EXPECT_FALSE(Shown("RunnerGroup/Upgrades"));
    EXPECT_FALSE(Shown("DragRace"));
    EXPECT_TRUE(Shown("RunnerGroup/Experience/Visuals"));
    EXPECT_EQ(LevelLabel(), "LEVEL 7");

    // The finish line's end of a won run (the level itself completes later).
    Brisa::Runner::InLevelController::Instance()->EndGame(true, 60);
    game->Seconds(0.1f);
    EXPECT_FALSE(Shown("RunnerGroup/Experience/Visuals"));
    EXPECT_TRUE(Shown("Compliment/Word"));
    EXPECT_FALSE(
        game->Get<Platform::Text>(std::string(kPanel) + "/Compliment/Word").text().empty());
}

// The race replaces the runner level while the panel stays open (the panel manager does
// not reopen the panel it shows): the panel still lays itself out for the race.
TEST_F(InGamePanel, ADragRaceShowsTheDragLevelAndNeverTheUpgradeArea) {
    Start(30, 3);  // DragLevel 3 opens at level 30
    EXPECT_EQ(LevelLabel(), "LEVEL 30");
    ASSERT_TRUE(Shown("RunnerGroup/Upgrades"));
    game->Tap(std::string(kPanel) + "/DragRace");
    game->Seconds(2.0f);
    ASSERT_TRUE(Brisa::Game::LevelController::Instance()->IsLoadingDragLevel());
    ASSERT_TRUE(TillerNavigation::Nav::Panel()->CompareActiveContentType("InGamePanel"));
    EXPECT_EQ(LevelLabel(), "LEVEL 3");
    EXPECT_FALSE(Shown("RunnerGroup/Upgrades"));
    EXPECT_FALSE(Shown("RunnerGroup/Experience/Visuals"));
    EXPECT_FALSE(Shown("DragRace"));
    EXPECT_TRUE(Shown("DragGroup"));
    EXPECT_FALSE(Shown("Garage/Button"));
}
