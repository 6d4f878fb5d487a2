// Fuzz target: a data asset file, loaded as the game loads its assets (other assets it
// names are the shipped ones) and then used as the game uses it: upgrade tables are sold
// from level 1 to the top, experience thresholds climbed from car level 1 to the last.

#include <cmath>
#include <filesystem>

#include "fuzz/FuzzSupport.h"
#include "platform/core/Engine.h"
#include "platform/resources/Resources.h"
#include "progression/LevelExperienceController.h"
#include "progression/UpgradeContainer.h"
#include "stats/PlayerData.h"
#include "stats/PlayerStats.h"

namespace Brisa::Fuzz {
namespace {

namespace fs = std::filesystem;

// The shipped assets, each top-level folder linked, beside a folder for the input.
const fs::path& AssetRoot() {
    static const fs::path root = [] {
        fs::path made = ScratchDirectory() / "assets";
        fs::create_directories(made / "Fuzz");
        for (const auto& entry : fs::directory_iterator(BRISA_ASSETS_DIR)) {
            std::error_code ignored;
            fs::create_directory_symlink(entry.path(), made / entry.path().filename(), ignored);
        }
        return made;
    }();
    return root;
}

void SellEveryLevel(Platform::Engine& engine, const Game::UpgradeTables& tables) {
    auto& upgrades =
        engine.GetScene().CreateObject("Upgrades").AddComponent<Game::UpgradeContainer>();
    upgrades.SetUpgradeDictionary(tables.Upgrades);
    Game::PlayerData::Instance().SetCurrencyAmount(2147483647);
    for (Game::UpgradeType type : Game::AllUpgradeTypes) {
        const int count = upgrades.GetAmountOfUpgrade(type);
        FuzzCheck(count >= 1, "a loaded table has entries for every type");
        for (int level = 0; level <= count + 1; ++level) {
            FuzzCheck(std::isfinite(upgrades.GetCoefOfUpgradeType(type, level)),
                      "a coefficient is a finite number");
            FuzzCheck(upgrades.GetPriceOfUpgradeType(type, level) >= 0, "a price is not negative");
        }
        int bought = 0;
        while (upgrades.TryUpgradeByType(type))
            ++bought;
        FuzzCheck(bought <= count - 1, "an upgrade is bought at most up to its last level");
    }
}

void ClimbEveryLevel(Platform::Engine& engine, const Game::ExperienceLevels& levels) {
    auto& experience = engine.GetScene()
                           .CreateObject("Experience")
                           .AddComponent<Game::LevelExperienceController>();
    experience.SetLevels(levels.Levels);
    experience.SetInitialExperience();
    for (int step = 0; step <= experience.LevelCount() + 1; ++step) {
        const float percentage = experience.GetExperiencePercentage();
        FuzzCheck(std::isfinite(percentage), "the bar's fill is a finite number");
        // Exactly what the next threshold asks, so the sum never runs beyond float range.
        const float needed =
            experience.GetExperienceOfLevel(experience.GetLevel()) - experience.GetExperience();
        experience.ChangeExperience(needed > 0 ? needed : 0.0f);
        experience.GetExperienceOfLevel(step - 1);
    }
    FuzzCheck(experience.GetLevel() == experience.LevelCount(),
              "enough experience reaches the last car level");
}

}  // namespace

int DataAssetUse(const std::uint8_t* data, std::size_t size) {
    PrepareProcess();
    WriteFile(AssetRoot() / "Fuzz" / "Input.json", AsText(data, size));
    RunInGameEngine("asset-data", AssetRoot(), [](Platform::Engine& engine) {
        MorStats::PlayerStats::Initialize(Game::PlayerData::Stats());
        Platform::DataAsset* asset = Platform::Resources::LoadAsset("Fuzz/Input");
        if (auto* tables = dynamic_cast<Game::UpgradeTables*>(asset))
            SellEveryLevel(engine, *tables);
        if (auto* levels = dynamic_cast<Game::ExperienceLevels*>(asset))
            ClimbEveryLevel(engine, *levels);
        engine.Step(1.0f / 60.0f);
    });
    return 0;
}

}  // namespace Brisa::Fuzz

BRISA_FUZZ_ENTRY(Brisa::Fuzz::DataAssetUse)
