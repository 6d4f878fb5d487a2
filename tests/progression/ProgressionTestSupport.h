#pragma once
// An engine with an initialised player-data store, as the progression components expect.

#include "flow/GameController.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "stats/PlayerData.h"
#include "stats/PlayerStats.h"
#include "stats/StatsTestSupport.h"

namespace ProgressionTestSupport {

class ProgressionTest : public StatsTestSupport::StatsEngineTest {
protected:
    void SetUp() override {
        StatsEngineTest::SetUp();
        MorStats::PlayerStats::Initialize(Brisa::Game::PlayerData::Stats());
    }
    Brisa::Game::PlayerData& Data() { return Brisa::Game::PlayerData::Instance(); }
    Platform::Text& MakeText(const std::string& name = "Text") {
        return Create(name).AddComponent<Platform::Text>();
    }
    // Steps whole seconds of scaled time at 1/60 s.
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
};

}  // namespace ProgressionTestSupport

#include <filesystem>
#include <vector>

#include "platform/resources/Resources.h"
#include "progression/UpgradeContainer.h"

namespace ProgressionTestSupport {

// A table of `count` entries with the given price and coefficient = level.
inline std::vector<Brisa::Game::UpgradeStat> Table(int count, float price) {
    std::vector<Brisa::Game::UpgradeStat> table;
    for (int level = 1; level <= count; ++level)
        table.push_back({price, static_cast<float>(level)});
    return table;
}

// The upgrade container with a table per type, and item holders from the assembly
// fixtures (three cars, three weapons, icons "Icons/Car_<n>", "Icons/Weapon_<n>").
class UpgradeTest : public ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        _previousRoot = Platform::Resources::Root();
    }
    void TearDown() override {
        Platform::Resources::SetRoot(_previousRoot);
        ProgressionTest::TearDown();
    }
    Brisa::Game::UpgradeContainer& MakeContainer(float price = 100.0f, int count = 10) {
        Brisa::Game::UpgradeDictionary tables;
        for (int type = 0; type < 4; ++type)
            tables.Add(static_cast<Brisa::Game::UpgradeType>(type), Table(count, price));
        auto& container = Create("UpgradeContainer").AddComponent<Brisa::Game::UpgradeContainer>();
        container.SetUpgradeDictionary(std::move(tables));
        return container;
    }
    void LoadItemHolders() {
        Platform::Resources::SetRoot(std::filesystem::path(BRISA_TEST_FIXTURES) / "assembly");
        ASSERT_NE(Platform::Resources::LoadIntoScene("ItemHolders"), nullptr);
    }

private:
    std::filesystem::path _previousRoot;
};

}  // namespace ProgressionTestSupport
