/*
 * Loads a small game scene from a temporary asset folder and checks that start-up finds the sound
 * player the scene itself provides. The fixture writes the scene file and moves the resource root
 * there; the test then opens a session, stores a preference, loads the scene and steps one frame.
 * The resource root is static state, so the fixture puts the old one back afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "FlowTestSupport.h"
#include "platform/core/Log.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/Resources.h"

using Brisa::Game::GameController;
using Brisa::Game::SoundController;
using Platform::LogType;

namespace {

// The bootstrap comes first and the sound player sits further down, so start-up runs
// before the sound player's object is active.
constexpr const char* kGameScene = R"({
  "name": "Game",
  "components": [{"type": "GameController"}],
  "children": [
    {"name": "Managers", "children": [
      {"name": "Sound", "components": [{"type": "AudioSource", "fields": {"playOnAwake": false}},
                                       {"type": "SoundController"}]}
    ]}
  ]
})";

class FlowComponentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(dir.Path() / "assets/Scenes");
        std::ofstream(dir.Path() / "assets/Scenes/Game.json") << kGameScene;
        Platform::Resources::SetRoot(dir.Path() / "assets");
    }
    void TearDown() override { Platform::Resources::SetRoot(_oldRoot); }

    StatsTestSupport::TempDir dir;
    Platform::ScopedLogCapture log;

private:
    // Read while the fixture is constructed, before SetUp moves the root; read any later, it would
    // hold the temporary folder.
    std::filesystem::path _oldRoot = Platform::Resources::Root();
};

}  // namespace

TEST_F(FlowComponentsTest, GameSceneStartsWithTheScenesOwnSoundPlayerWhateverItsPlace) {
    auto& registry = Platform::ComponentRegistry::Instance();
    EXPECT_NE(dynamic_cast<GameController*>(registry.Create("GameController").get()), nullptr);
    EXPECT_NE(dynamic_cast<SoundController*>(registry.Create("SoundController").get()), nullptr);

    FlowTestSupport::GameSession game(dir.PrefsFile());
    // Stored before the scene loads, so finding the player off below shows that start-up passed
    // the switch on to it.
    game.Store().SetInt("SoundEnabled", 0);
    ASSERT_NE(Platform::Resources::LoadIntoScene("Scenes/Game"), nullptr);
    game.Step();

    EXPECT_TRUE(GameController::IsInitialized());
    auto players = game.engine.GetScene().FindObjectsOfType<SoundController>();
    ASSERT_EQ(players.size(), 1u);
    EXPECT_EQ(players[0]->GetGameObject().name(), "Sound");
    EXPECT_EQ(SoundController::Instance(), players[0]);
    EXPECT_FALSE(players[0]->IsOn());
    EXPECT_EQ(log.Count(LogType::Error) + log.Count(LogType::Exception), 0);

    // A switched-off player starts nothing, so it goes on first. Had it missed the scene's source,
    // playing would add another and the count would be 2.
    players[0]->SetIsOn(true);
    Platform::AudioClip beep("Beep", 6, 1, 60);
    players[0]->PlayAudio(&beep, 1, false);
    EXPECT_EQ(players[0]->GetGameObject().GetComponents<Platform::AudioSource>().size(), 1u)
        << "the scene's audio source is the first of the set";
}
