#pragma once
// Shared set-up of the stat store tests: a private data directory, the store's static state
// forgotten before and after every test, and the framework logger switched on so that its
// lines can be checked.

#include <gtest/gtest.h>
#include <filesystem>
#include <string>

#include "framework/log/TilLog.h"
#include "framework/routines/CoroutineController.h"
#include "helpers/EngineFixture.h"
#include "helpers/TempDir.h"
#include "platform/prefs/PlayerPrefs.h"
#include "stats/PlayerData.h"
#include "stats/PlayerStats.h"
#include "stats/TempStats.h"

namespace StatsTestSupport {

// A private data directory with the preference file's place in it.
class TempDir : public TestSupport::TempDir {
public:
    TempDir() : TestSupport::TempDir("brisa-stats") {}
    std::filesystem::path PrefsFile() const { return Path() / "prefs.json"; }
};

// Forgets the registry, the player data, the temp registry and the keyed routines.
inline void ResetStatics() {
    MorStats::PlayerStats::ResetForTesting();
    MorStats::TempStats::ResetForTesting();
    Brisa::Game::PlayerData::ResetForTesting();
    TillerCoroutine::CoroutineController::Reset();
}

// An engine with a preference store in a private directory.
class StatsEngineTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        ResetStatics();
        TillerLog::TilLog::IsDebugModeOn = true;
        _prefs = &engine.AddSystem<Platform::PreferencesSystem>(dir.PrefsFile()).store();
    }
    void TearDown() override {
        // Before the directory goes: shutting down writes the store one last time.
        engine.Shutdown();
        TillerLog::TilLog::IsDebugModeOn = false;
        ResetStatics();
    }

    Platform::PreferenceStore& Store() { return *_prefs; }

    TempDir dir;

private:
    Platform::PreferenceStore* _prefs = nullptr;
};

}  // namespace StatsTestSupport
