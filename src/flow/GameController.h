#pragma once
// GameController: the game's start-up and application-lifecycle component, a scene
// singleton on the first scene. Its object comes first in the scene file, because its
// creation step must run before any other component reads player data.
//
// Creation (only for the accepted instance; a second GameController is removed by the
// singleton base and does none of this):
//   1. PlayerStats::Initialize(PlayerData::Stats()): every stat is loaded or seeded and the
//      15-second save routine starts (its first batch goes out on the next frame).
//   2. The one-time starter grants, each guarded by its persisted flag: 50 currency
//      (IsStartCurrencyAdded) and 100 gems (StarterGemProvided). Stored currency keeps its
//      value; the 50 are added on top of it.
//   3. SwitchSound(SoundEnabled), SwitchVibration(VibrationEnabled): the stored switches
//      reach the sound player and the haptics switch (writing them back changes nothing).
//   4. SwitchBatterySaver(BatterySaverEnabled): the target frame rate, 60, or 30 with the
//      battery saver on.
//   5. Initialize(): the initialization gate opens (see below).
// When the stat store cannot initialize (an unknown stat kind), its exception is logged as
// an engine exception and the remaining steps do not run: no grants, no switches, and the
// gate stays closed.
//
// The initialization gate. IsInitialized turns true, and Initialized is raised once, when
// Initialize runs, which is the last step of a successful creation: "initialized" means
// the player data is loaded and the start-up settings are applied, so DoAfterInitialized
// lets any component wait for exactly that whatever its place in the scene. The gate
// belongs to the engine it opened in (a later engine, as after a restart, starts closed)
// and never closes within it. Initialize has nothing to release or collect here: resources
// are freed by their owners when no longer needed, and there is no garbage collector.
//
// Lifecycle: a pause (paused = true) saves the dirty stats and puts the preference store on
// disk at once, because a paused phone app may be killed without another frame; a resume
// does nothing. At quit the singleton base marks the application as quitting, then the
// dirty stats are saved; the preference system writes the file as the engine shuts down.
// A failing save is logged as an engine exception and the game goes on.
//
// The sound player is the scene's SoundController. When start-up runs before that
// controller's object has been brought to life (it comes later in the scene file), it is
// still that controller that gets the switch; only a scene without one gets a new one.

#include <functional>

#include "framework/utils/Event.h"
#include "framework/utils/Singleton.h"
#include "platform/resources/ComponentRegistry.h"

namespace Brisa::Game {

class SoundController;

class GameController : public TillerUtils::Singleton<GameController> {
public:
    static constexpr int StarterCurrency = 50;
    static constexpr int StarterGems = 100;
    static constexpr int TargetFrameRate = 60;
    // The cap while the battery saver is on: half the frames, about half the drawing work.
    static constexpr int BatterySaverFrameRate = 30;

    // Raised once, when the gate opens.
    static inline TillerUtils::Event<> Initialized;
    // Raised by StateInsufficientFunds; the currency display shakes.
    static inline TillerUtils::Event<> InsufficientFundOccured;

    // True once the current engine's start-up has opened the gate.
    static bool IsInitialized();
    // Runs `action` now when the gate is open; otherwise once, when it opens. Each call
    // registers its own one-shot handler; handlers run in the order of the calls.
    static void DoAfterInitialized(std::function<void()> action);

    // Sets the sound player's switch and stores SoundEnabled.
    void SwitchSound(bool isOn);
    // Sets the haptics switch and stores VibrationEnabled.
    void SwitchVibration(bool isOn);
    // Caps the frame rate at BatterySaverFrameRate (on) or TargetFrameRate (off) and
    // stores BatterySaverEnabled.
    void SwitchBatterySaver(bool isOn);
    void StateInsufficientFunds() { InsufficientFundOccured.Invoke(); }

    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // For tests: drops every observer of both lists, as at the start of a run.
    static void ResetForTesting();

protected:
    void OnSingletonAwake() override;

private:
    static void GrantStarterRewards();
    static void SaveProgress();
    static void WritePreferencesNow();
    static SoundController* SoundPlayer();
    void Initialize();
};

inline const Platform::ComponentType<GameController> kGameControllerComponentType{"GameController"};

}  // namespace Brisa::Game
