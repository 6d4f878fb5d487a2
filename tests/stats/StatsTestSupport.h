#pragma once
// Shared set-up of the stat store tests: a private data directory, the store's static state
// forgotten before and after every test, and the framework logger switched on so that its
// lines can be checked.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "framework/log/TilLog.h"
#include "framework/routines/CoroutineController.h"
#include "helpers/EngineFixture.h"
#include "platform/prefs/PlayerPrefs.h"
#include "stats/PlayerData.h"
#include "stats/PlayerStats.h"
#include "stats/TempStats.h"

namespace StatsTestSupport {

// A fresh directory under the system's temp directory, removed with everything in it.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "brisa-stats-XXXXXX");
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        _path = pattern;
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path PrefsFile() const { return _path / "prefs.json"; }

private:
    std::filesystem::path _path;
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
