/*
 * Runs the static PlayerPrefs calls through two engines, one after the other, over the same file.
 * The first engine must be destroyed before the second is built, because the last value set
 * reaches the file at shutdown.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "helpers/EngineFixture.h"
#include "platform/prefs/PlayerPrefs.h"

using namespace Platform;

TEST(PlayerPrefs, ChangesReachTheFileAtTheEndOfTheFrameAndSurviveARestart) {
    auto file = std::filesystem::temp_directory_path() / "brisa-playerprefs-test" / "prefs.json";
    std::filesystem::remove_all(file.parent_path());
    {
        Engine engine;
        engine.AddSystem<PreferencesSystem>(file);
        PlayerPrefs::SetInt("PlayerLevel", 4);
        PlayerPrefs::SetString("Name", "Brisa");
        EXPECT_EQ(PlayerPrefs::GetInt("PlayerLevel"), 4);
        // The setters have changed memory alone so far, and the value is already readable; the
        // step below triggers the write.
        EXPECT_FALSE(std::filesystem::exists(file));
        engine.Step(1.0f / 60);
        EXPECT_TRUE(std::filesystem::exists(file));
        PlayerPrefs::SetFloat("Volume", 0.25f);  // saved at shutdown
    }
    {
        Engine engine;
        engine.AddSystem<PreferencesSystem>(file);
        EXPECT_EQ(PlayerPrefs::GetInt("PlayerLevel"), 4);
        EXPECT_EQ(PlayerPrefs::GetString("Name"), "Brisa");
        EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Volume"), 0.25f);
        PlayerPrefs::DeleteAll();
        EXPECT_FALSE(PlayerPrefs::HasKey("PlayerLevel"));
    }
    std::filesystem::remove_all(file.parent_path());
}
