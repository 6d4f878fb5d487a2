/*
 * Checks the numbers the runner reads through RunnerProgression::Instance(): weapon level and
 * coefficient, attack speed and car level. One test asks with no controllers in the scene and
 * expects usable defaults. The other fills an UpgradeContainer and a LevelExperienceController
 * with short tables and expects their values, while the player's own levels come from Data() in
 * both.
 */
#include <gtest/gtest.h>

#include <vector>

#include "progression/LevelExperienceController.h"
#include "progression/UpgradeContainer.h"
#include "runner/RunnerTestSupport.h"
#include "runner/controllers/RunnerProgression.h"

using namespace Brisa::Game;
using Brisa::Runner::RunnerProgression;

namespace {

class RunnerProgressionTest : public RunnerTest::RunnerTest {
protected:
    void SetUp() override {
        RunnerTest::SetUp();
        // Comes after the base SetUp, so that a source set there does not stay in use.
        RunnerProgression::SetSource(nullptr);  // the game's own source
    }
    // The position in the list is the level, counted from 1: the first coefficient belongs to
    // level 1. The 50 is the same throughout because nothing here checks it.
    static std::vector<UpgradeStat> Coefs(std::vector<float> coefs) {
        std::vector<UpgradeStat> table;
        for (float coef : coefs)
            table.push_back({50.0f, coef});
        return table;
    }
};

}  // namespace

TEST_F(RunnerProgressionTest, WithoutTheControllersTheRunnerStillHasNumbers) {
    Data().SetWeaponLevel(6);
    const auto& source = RunnerProgression::Instance();
    EXPECT_EQ(source.GetWeaponUpgradeLevel(), 6);
    EXPECT_EQ(source.GetWeaponCoefOfLevel(7), 8);
    EXPECT_EQ(source.GetCurrentAttackSpeedCoef(), 1);
    EXPECT_EQ(source.GetCurrentCarLevel(), 1);
    // Asking for numbers must not create the missing container as a side effect.
    EXPECT_EQ(engine.GetScene().FindObjectOfType<UpgradeContainer>(), nullptr) << "none was made";
}

TEST_F(RunnerProgressionTest, ReadsTheUpgradeTablesAndKeepsWeaponLevelsInsideTheTable) {
    UpgradeDictionary tables;
    tables.Add(UpgradeType::AttackSpeed, Coefs({1.0f, 1.05f}));
    tables.Add(UpgradeType::Weapon, Coefs({10, 12, 14}));
    tables.Add(UpgradeType::Experience, Coefs({0}));
    tables.Add(UpgradeType::Income, Coefs({1}));
    Create("Upgrades").AddComponent<UpgradeContainer>().SetUpgradeDictionary(std::move(tables));
    auto& experience = Create("Experience").AddComponent<LevelExperienceController>();
    experience.SetLevels({{1, 10}, {2, 30}});
    Data().SetWeaponLevel(3);
    Data().SetAttackSpeedLevel(2);
    // 12 passes the 10 of level 1 but not the 30 of level 2, hence the car level 2 below.
    experience.ChangeExperience(12);

    const auto& source = RunnerProgression::Instance();
    EXPECT_EQ(source.GetWeaponUpgradeLevel(), 3);
    EXPECT_EQ(source.GetCurrentAttackSpeedCoef(), 1.05f);
    EXPECT_EQ(source.GetCurrentCarLevel(), 2);
    struct Case {
        int level;
        float coef;
    };
    // Levels 2 and 3 read their own entries. Level 11 is held at the last entry, 14, and level 0
    // at the first, 10.
    for (Case c : {Case{2, 12}, Case{3, 14}, Case{11, 14}, Case{0, 10}})
        EXPECT_EQ(source.GetWeaponCoefOfLevel(c.level), c.coef) << c.level;
}
