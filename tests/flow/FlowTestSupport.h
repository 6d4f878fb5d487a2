#pragma once
// One run of the game for the flow tests: an engine with a preference store on a given
// file, an audio system and a haptics system, with every static of the stat store, the
// player data, the keyed routines and the game controller forgotten before and after, as
// between two launches of the app. Sessions must not overlap: one engine at a time.

#include <filesystem>

#include "flow/GameController.h"
#include "flow/SoundController.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/haptics/Haptics.h"
#include "platform/prefs/PlayerPrefs.h"
#include "stats/PlayerData.h"
#include "stats/StatsTestSupport.h"

namespace FlowTestSupport {

inline void ResetStatics() {
    StatsTestSupport::ResetStatics();
    Brisa::Game::GameController::ResetForTesting();
}

class GameSession {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit GameSession(const std::filesystem::path& prefsFile) {
        ResetStatics();
        _prefs = &engine.AddSystem<Platform::PreferencesSystem>(prefsFile).store();
        engine.AddSystem<Platform::AudioSystem>();
        engine.AddSystem<Platform::HapticsSystem>();
    }
    ~GameSession() {
        engine.Shutdown();
        ResetStatics();
    }
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // The scene's sound player, then the bootstrap, as the game scene lists them.
    Brisa::Game::GameController& Start() {
        sound =
            &engine.GetScene().CreateObject("Sound").AddComponent<Brisa::Game::SoundController>();
        return engine.GetScene().CreateObject("Game").AddComponent<Brisa::Game::GameController>();
    }
    void Step(int frames = 1) { engine.StepFrames(frames, kFrame); }

    Platform::PreferenceStore& Store() { return *_prefs; }
    Brisa::Game::PlayerData& Data() { return Brisa::Game::PlayerData::Instance(); }

    Platform::Engine engine;
    Brisa::Game::SoundController* sound = nullptr;

private:
    Platform::PreferenceStore* _prefs = nullptr;
};

}  // namespace FlowTestSupport
