// Consistency rules of the shipped upgrade and experience tables (assets/Progression).
// A designer who edits a table and breaks one of these rules is told which one.

#include <gtest/gtest.h>

#include <filesystem>

#include "assembly/CarLevelsByEndReached.h"
#include "platform/resources/Resources.h"
#include "progression/LevelExperienceController.h"
#include "progression/ProgressionTestSupport.h"
#include "progression/UpgradeContainer.h"
#include "runner/model/Constants.h"

namespace {

using namespace Brisa::Game;

// The shipped content has 5 weapon models and 10 car levels.
constexpr int kWeaponModels = 5;
constexpr int kCarLevels = 10;

class ProgressionTablesTest : public ProgressionTestSupport::UpgradeTest {
protected:
    void SetUp() override {
        UpgradeTest::SetUp();
        Platform::Resources::SetRoot(BRISA_ASSETS_DIR);
        tables = Platform::Resources::Load<UpgradeTables>("Progression/UpgradeTables");
        levels = Platform::Resources::Load<ExperienceLevels>("Progression/ExperienceLevels");
        ASSERT_NE(tables, nullptr);
        ASSERT_NE(levels, nullptr);
    }
    const std::vector<UpgradeStat>& TableOf(UpgradeType type) { return tables->Upgrades[type]; }
    UpgradeTables* tables = nullptr;
    ExperienceLevels* levels = nullptr;
};

TEST_F(ProgressionTablesTest, EveryUpgradeHasAGrowingPriceAndANonFallingEffect) {
    for (int type = 0; type < 4; ++type) {
        SCOPED_TRACE("upgrade type " + std::to_string(type));
        ASSERT_TRUE(tables->Upgrades.ContainsKey(static_cast<UpgradeType>(type)));
        const auto& table = TableOf(static_cast<UpgradeType>(type));
        ASSERT_GE(table.size(), 2u);
        // A new player has the starter 50 plus one level's reward of 50 to spend.
        EXPECT_LE(table.front().Price, 100.0f) << "first upgrade not affordable after a level";
        for (std::size_t i = 1; i < table.size(); ++i) {
            EXPECT_GT(table[i].Price, table[i - 1].Price) << "price must grow at level " << i + 1;
            EXPECT_GE(table[i].Coef, table[i - 1].Coef) << "effect falls at level " << i + 1;
        }
    }
}

TEST_F(ProgressionTablesTest, AttackSpeedStartsTheGunAtOneShotPerSecondOrFaster) {
    // The coefficient is the gun's shots per second before any fire-rate gate: a start
    // below 1 leaves a new player unable to shoot down anything in time.
    EXPECT_GE(TableOf(UpgradeType::AttackSpeed).front().Coef, 1.0f);
}

TEST_F(ProgressionTablesTest, WeaponTableCoversTheLevelsTheShootingRulesReach) {
    const int required =
        (kWeaponModels + kCarLevels) * Brisa::Runner::Constants::WeaponLevelPerModel - 1;
    EXPECT_GE(static_cast<int>(TableOf(UpgradeType::Weapon).size()), required);
}

TEST_F(ProgressionTablesTest, ExperienceTableCoversTheCarUpgradeLevelEveryFinishGrants) {
    // The finish line raises the Experience upgrade level to the reached-end table's value;
    // the upgrade's look-ups must know that level (the table's last entry serves every
    // later count).
    for (int endReached : {0, 1, 2, 3, 10}) {
        EXPECT_GE(static_cast<int>(TableOf(UpgradeType::Experience).size()),
                  Brisa::Game::CarLevelsByEndReached::GetUpgradeLevelByEndReached(endReached))
            << "after " << endReached << " finishes";
    }
}

// The car row (the Experience upgrade) at every stage a player meets it: each popup can
// take it one level further, and the finish line lifts it to the reached-end value before
// the popup shows (to 25 at the first finish, level 1 at the earliest; to 45 at the second,
// level 2 at the earliest). The price shown at the earliest popup of a stage must be payable
// from at most three levels' rewards, that level's and the next two (50 × the level number
// each, before the gauge multiplies it).
TEST_F(ProgressionTablesTest, CarRowStaysWithinThreeLevelsRewardsAtEveryStage) {
    const auto& table = TableOf(UpgradeType::Experience);
    const int firstFinish = CarLevelsByEndReached::GetUpgradeLevelByEndReached(0);
    const int secondFinish = CarLevelsByEndReached::GetUpgradeLevelByEndReached(1);
    for (int stage = 1; stage < static_cast<int>(table.size()); ++stage) {
        int earliestLevel = stage;
        if (stage >= secondFinish)
            earliestLevel = 2 + (stage - secondFinish);
        else if (stage >= firstFinish)
            earliestLevel = 1 + (stage - firstFinish);
        const float threeRewards = 50.0f * static_cast<float>(3 * earliestLevel + 3);
        EXPECT_LE(table[stage - 1].Price, threeRewards)
            << "car-upgrade level " << stage << ", first shown after level " << earliestLevel;
    }
}

TEST_F(ProgressionTablesTest, ExperienceTableHasOneThresholdPerCarLevelRisingStrictly) {
    ASSERT_EQ(static_cast<int>(levels->Levels.size()), kCarLevels);
    for (std::size_t i = 1; i < levels->Levels.size(); ++i)
        EXPECT_GT(levels->Levels[i].requiredExperienceToNextLevel,
                  levels->Levels[i - 1].requiredExperienceToNextLevel);
}

TEST_F(ProgressionTablesTest, ExperienceUpgradeStartsTheCarAtLevelOverFivePlusOne) {
    const auto& table = TableOf(UpgradeType::Experience);
    const auto& thresholds = levels->Levels;
    for (int upgradeLevel = 1; upgradeLevel <= static_cast<int>(table.size()); ++upgradeLevel) {
        SCOPED_TRACE("Experience upgrade level " + std::to_string(upgradeLevel));
        const int target = upgradeLevel / Brisa::Runner::Constants::CarLevelPerModel + 1;
        ASSERT_LE(target, static_cast<int>(thresholds.size()));
        const float start = table[upgradeLevel - 1].Coef;
        if (target > 1) {
            EXPECT_GE(start, thresholds[target - 2].requiredExperienceToNextLevel);
        }
        if (target < static_cast<int>(thresholds.size())) {
            EXPECT_LT(start, thresholds[target - 1].requiredExperienceToNextLevel)
                << "starts beyond car level " << target;
        }
    }
}

}  // namespace
