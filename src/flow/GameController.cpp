/*
 * Brings the game up in a fixed order and saves its state when the app pauses or quits.
 * OnSingletonAwake loads the stats first because the grants and settings that follow read them,
 * and it opens the gate last. The Switch methods both apply a setting and store it, so start-up
 * and later changes take the same path. The gate is a marker system held by the engine instead of
 * a static flag, which is why its state goes away with that engine.
 */
#include "flow/GameController.h"

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "flow/SoundController.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/haptics/Haptics.h"
#include "platform/prefs/PlayerPrefs.h"
#include "stats/PlayerData.h"
#include "stats/PlayerStats.h"

namespace Brisa::Game {
namespace {

// Present in an engine once its start-up has opened the initialization gate.
class InitializedMarker : public Platform::EngineSystem {};

void LogFailure(const std::string& what, const std::exception& error) {
    Platform::Debug::LogException("GameController: " + what + ": " + error.what());
}

}  // namespace

bool GameController::IsInitialized() {
    // TryCurrent allows for there being no engine, so the question can be asked that early and the
    // answer is false.
    Platform::Engine* engine = Platform::Engine::TryCurrent();
    return engine && engine->GetSystem<InitializedMarker>() != nullptr;
}

void GameController::DoAfterInitialized(std::function<void()> action) {
    if (IsInitialized()) {
        action();
        return;
    }
    // The handler needs its own token to remove itself, but the token exists only after Add
    // returns. The shared holder is captured first and filled afterwards, and the handler reads
    // the filled value when it runs.
    auto token = std::make_shared<TillerUtils::EventToken>(0);
    *token = Initialized.Add([action = std::move(action), token] {
        action();
        Initialized.Remove(*token);
    });
}

void GameController::OnSingletonAwake() {
    try {
        MorStats::PlayerStats::Initialize(PlayerData::Stats());
    } catch (const std::exception& error) {
        LogFailure("start-up stopped, the stat store could not initialize", error);
        return;
    }
    GrantStarterRewards();
    PlayerData& data = PlayerData::Instance();
    SwitchSound(data.SoundEnabled());
    SwitchVibration(data.VibrationEnabled());
    SwitchBatterySaver(data.BatterySaverEnabled());
    Initialize();
}

void GameController::GrantStarterRewards() {
    PlayerData& data = PlayerData::Instance();
    // The two grants are independent: a player whose currency flag is set but whose gem flag is
    // not gets just the 100 gems.
    if (!data.IsStartCurrencyAdded()) {
        data.EarnCurrency(StarterCurrency);
        data.SetIsStartCurrencyAdded(true);
    }
    if (!data.StarterGemProvided()) {
        data.EarnGem(StarterGems);
        data.SetStarterGemProvided(true);
    }
}

void GameController::SwitchSound(bool isOn) {
    if (SoundController* player = SoundPlayer())
        player->SetIsOn(isOn);
    PlayerData::Instance().SetSoundEnabled(isOn);
}

void GameController::SwitchVibration(bool isOn) {
    Platform::Haptics::SetEnabled(isOn);
    PlayerData::Instance().SetVibrationEnabled(isOn);
}

void GameController::SwitchBatterySaver(bool isOn) {
    Platform::Time::SetTargetFrameRate(isOn ? BatterySaverFrameRate : TargetFrameRate);
    PlayerData::Instance().SetBatterySaverEnabled(isOn);
}

SoundController* GameController::SoundPlayer() {
    // A scene's hierarchy reads active before its first Awake, so the scene's own sound
    // controller is found here even when it comes after this one in the file.
    return SoundController::Instance();
}

void GameController::Initialize() {
    if (IsInitialized())
        return;
    // The marker goes in before the event is raised, so a handler that calls DoAfterInitialized
    // finds the gate open and its action runs at once instead of waiting for an event that is not
    // raised again.
    Platform::Engine::Instance().AddSystem<InitializedMarker>();
    Initialized.Invoke();
}

void GameController::OnApplicationPause(bool paused) {
    if (!paused)
        return;
    // The stats are saved first so that the disk write which follows includes what they put into
    // the preference store.
    SaveProgress();
    WritePreferencesNow();
}

void GameController::OnApplicationQuit() {
    Singleton<GameController>::OnApplicationQuit();
    SaveProgress();
}

void GameController::SaveProgress() {
    // The exception is caught here so that, on a pause, the preference write still runs after a
    // failed stats save.
    try {
        MorStats::PlayerStats::SaveDirtyStats();
    } catch (const std::exception& error) {
        LogFailure("saving the player data failed", error);
    }
}

void GameController::WritePreferencesNow() {
    if (auto* preferences = Platform::Engine::Instance().GetSystem<Platform::PreferencesSystem>())
        preferences->store().SaveIfDirty();
}

void GameController::ResetForTesting() {
    Initialized.Clear();
    InsufficientFundOccured.Clear();
}

}  // namespace Brisa::Game
