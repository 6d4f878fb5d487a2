// The shipped settings menu through a player's hands: toggles pressed, the menu closed and
// opened again, the game restarted (the binary itself in between), and the stored states
// back on the players and on the toggles.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "flow/SoundController.h"
#include "helpers/GameSession.h"
#include "helpers/RunBinary.h"
#include "helpers/TempDir.h"
#include "platform/core/Time.h"
#include "platform/ui/Graphic.h"

namespace {

constexpr const char* kMenu = "UiCanvas/Panels/InGame/Settings/Menu";

std::string Face(TestSupport::GameSession& game, const std::string& row) {
    return game.Get<Platform::Image>(std::string(kMenu) + "/" + row + "/Toggle").Sprite();
}

int Stored(const std::filesystem::path& data, const char* key) {
    std::ifstream file(data / "prefs.json");
    auto saved = nlohmann::json::parse(file, nullptr, false);
    return saved.is_discarded() ? -1 : saved["entries"][key]["int"].get<int>();
}

}  // namespace

TEST(SettingsMenu, PressesAreShownWhenReopenedAndComeBackAfterARestartOfTheBinary) {
    TestSupport::TempDir dir("brisa-settings");
    const auto data = dir.Path() / "data";
    const std::string gear = "UiCanvas/Panels/InGame/Settings/Gear";
    {
        TestSupport::GameSession game(data);
        ASSERT_NE(game.Root(), nullptr);
        game.Seconds(1.5f);
        EXPECT_EQ(Platform::Time::TargetFrameRate(), 60);
        game.Tap(gear);
        ASSERT_TRUE(game.Find(kMenu).ActiveSelf());
        EXPECT_EQ(Face(game, "Sound"), "Icons/SoundOn") << "first launch: on";
        EXPECT_EQ(Face(game, "BatterySaver"), "Icons/BatteryOff");
        game.Tap(std::string(kMenu) + "/Sound/Toggle");
        game.Tap(std::string(kMenu) + "/BatterySaver/Toggle");
        EXPECT_FALSE(Brisa::Game::SoundController::Instance()->IsOn());
        EXPECT_EQ(Platform::Time::TargetFrameRate(), 30) << "the battery saver caps the frames";
        game.Tap(gear);
        EXPECT_FALSE(game.Find(kMenu).ActiveSelf());
        game.Tap(gear);
        EXPECT_EQ(Face(game, "Sound"), "Icons/SoundOff") << "reopened: the stored state";
        EXPECT_EQ(Face(game, "Vibration"), "Icons/VibrationOn");
        EXPECT_EQ(Face(game, "BatterySaver"), "Icons/BatteryOn");
        game.Engine().SetApplicationPaused(true);  // a phone app saves as it goes away
    }
    // The binary starts on that save and quits: it applies the states and keeps them.
    auto result = TestSupport::RunBrisa("--headless --frames 30 --data-dir " + data.string());
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(Stored(data, "SoundEnabled"), 0);
    EXPECT_EQ(Stored(data, "BatterySaverEnabled"), 1);

    TestSupport::GameSession game(data);
    ASSERT_NE(game.Root(), nullptr);
    game.Seconds(1.5f);
    EXPECT_EQ(Platform::Time::TargetFrameRate(), 30);
    EXPECT_FALSE(Brisa::Game::SoundController::Instance()->IsOn());
    game.Tap(gear);
    EXPECT_EQ(Face(game, "Sound"), "Icons/SoundOff");
    EXPECT_EQ(Face(game, "Vibration"), "Icons/VibrationOn");
    EXPECT_EQ(Face(game, "BatterySaver"), "Icons/BatteryOn");
}
