// Fuzz target: the save file. Any bytes as prefs.json must load (or be set aside), and a
// loaded save must come back unchanged through save and reload. Then the game's own use:
// the player data loads it, the upgrade container clamps its levels, a reward and a
// purchase are written to disk, and a restart reads back exactly what was written.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "helpers/FileText.h"
#include "platform/core/Engine.h"
#include "platform/prefs/DataDirectory.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/resources/Resources.h"
#include "progression/UpgradeContainer.h"
#include "stats/GameStatKeys.h"
#include "stats/PlayerData.h"
#include "stats/PlayerStats.h"
#include "stats/TutorialSaveData.h"

namespace Brisa::Fuzz {
namespace {

namespace fs = std::filesystem;
using Game::PlayerData;

// Every value of the player data, as text, in registry order.
std::vector<std::string> Snapshot() {
    std::vector<std::string> values;
    for (const auto& entry : PlayerData::Stats()) {
        const MorStats::StatType type = entry.Stat->GetStatType();
        if (type == typeid(std::int32_t))
            values.push_back(std::to_string(MorStats::PlayerStats::Get<std::int32_t>(entry.Key)));
        else if (type == typeid(bool))
            values.push_back(MorStats::PlayerStats::Get<bool>(entry.Key) ? "true" : "false");
        else
            values.push_back(MorStats::PlayerStats::Get<std::string>(entry.Key));
    }
    return values;
}

void CheckStoreRoundTrip(const fs::path& file) {
    std::string saved;
    {
        Platform::PreferenceStore store(file);
        if (!fs::exists(file))
            return;  // set aside as unusable: the store starts empty, as it should
        FuzzCheck(store.Save(), "a loaded save can be saved again");
        saved = TestSupport::ReadFileText(file);
    }
    Platform::PreferenceStore again(file);
    FuzzCheck(fs::exists(file), "a save the store wrote loads again");
    FuzzCheck(again.Save(), "a reloaded save can be saved again");
    FuzzCheck(TestSupport::ReadFileText(file) == saved,
              "load, save and reload keep every entry as it was");
}

std::vector<std::string> PlayOnce(const fs::path& file) {
    ResetGameState();
    Platform::Engine engine;
    engine.AddSystem<Platform::PreferencesSystem>(file);
    MorStats::PlayerStats::Initialize(PlayerData::Stats());
    PlayerData& data = PlayerData::Instance();
    data.TutorialSaveData();
    auto& upgrades =
        engine.GetScene().CreateObject("Upgrades").AddComponent<Game::UpgradeContainer>();
    if (auto* tables = Platform::Resources::Load<Game::UpgradeTables>("Progression/UpgradeTables"))
        upgrades.SetUpgradeDictionary(tables->Upgrades);
    for (Game::UpgradeType type : Game::AllUpgradeTypes) {
        upgrades.GetCurrentCoefOfUpgradeType(type);
        upgrades.GetPriceOfUpgradeType(type, upgrades.GetLevelOfUpgrade(type));
    }
    data.EarnCurrency(150);
    upgrades.TryUpgradeByType(Game::UpgradeType::Weapon);
    MorStats::PlayerStats::SaveDirtyStatsToDisk();
    std::vector<std::string> values = Snapshot();
    engine.Shutdown();
    return values;
}

}  // namespace

int SaveRoundTrip(const std::uint8_t* data, std::size_t size) {
    PrepareProcess();
    const fs::path dir = ScratchDirectory() / "save";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / Platform::kPreferencesFileName;
    WriteFile(file, AsText(data, size));

    CheckStoreRoundTrip(file);
    const std::vector<std::string> played = PlayOnce(file);
    ResetGameState();
    {
        Platform::Engine engine;
        engine.AddSystem<Platform::PreferencesSystem>(file);
        MorStats::PlayerStats::Initialize(PlayerData::Stats());
        FuzzCheck(Snapshot() == played, "a restart reads back what the game saved");
        engine.Shutdown();
    }
    ResetGameState();
    return 0;
}

}  // namespace Brisa::Fuzz

BRISA_FUZZ_ENTRY(Brisa::Fuzz::SaveRoundTrip)
