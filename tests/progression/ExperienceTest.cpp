/*
 * Tests how collected experience becomes a car level and how the experience bar shows it. The
 * fixture pairs an upgrade container, whose Experience table supplies the starting amount, with a
 * controller that holds the level thresholds. A test raises the static level start event, feeds in
 * gains or buys an upgrade, then compares the level, the amount and the levels announced through
 * the static LevelChanged event. Because those events are shared by the whole program, recorders
 * unsubscribe when they go out of scope, and tests that loop over cases destroy each pair before
 * building the next.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "flow/level/LevelBehaviour.h"
#include "progression/ExperienceUI.h"
#include "progression/FieldBinder.h"
#include "progression/LevelExperienceController.h"
#include "progression/ProgressionTestSupport.h"

namespace {

using namespace Brisa::Game;
using ProgressionTestSupport::UpgradeTest;

// Numbers the entries from 1: {10, 30, 60} becomes level 1 with 10, level 2 with 30 and level 3
// with 60. An entry's value is the total at which its level is left, so 12 collected means level
// 2.
std::vector<Level> Thresholds(std::vector<float> values) {
    std::vector<Level> levels;
    for (std::size_t i = 0; i < values.size(); ++i)
        levels.push_back({static_cast<int>(i + 1), values[i]});
    return levels;
}

// Records LevelChanged for the length of a test.
struct LevelRecorder {
    // The handler captures this, so a recorder has to stay where it was built and must not be
    // copied.
    LevelRecorder()
        : token(LevelExperienceController::LevelChanged.Add([this](int l) { seen.push_back(l); })) {
    }
    ~LevelRecorder() { LevelExperienceController::LevelChanged.Remove(token); }
    std::vector<int> seen;
    TillerUtils::EventToken token;
};

class ExperienceTest : public UpgradeTest {
protected:
    // The Experience upgrade's coefficient at level L is startingExperience[L - 1].
    LevelExperienceController& MakeController(std::vector<float> thresholds,
                                              std::vector<float> startingExperience) {
        // All four upgrade types first get a filler table, then the Experience one is replaced by
        // the coefficients under test.
        UpgradeDictionary tables;
        for (int type = 0; type < 4; ++type)
            tables.Add(static_cast<UpgradeType>(type), ProgressionTestSupport::Table(3, 10.0f));
        std::vector<UpgradeStat> experience;
        for (float coef : startingExperience)
            experience.push_back({10.0f, coef});
        tables.Set(UpgradeType::Experience, experience);
        // Container and controller both exist, with their tables and thresholds set, before the
        // first frame runs.
        upgrades = &Create("Upgrades").AddComponent<UpgradeContainer>();
        upgrades->SetUpgradeDictionary(std::move(tables));
        auto& controller = Create("Experience").AddComponent<LevelExperienceController>();
        controller.SetLevels(Thresholds(std::move(thresholds)));
        Step();
        return controller;
    }
    UpgradeContainer* upgrades = nullptr;
};

TEST_F(ExperienceTest, LevelStartClimbsEveryLevelTheStartingExperienceCovers) {
    struct Case {
        float startingExperience;
        int level;
        std::vector<int> raised;
    };
    // 35 passes 10 and 30 but not 60, so the car reaches level 3 and announces 2, then 3. 500
    // passes 60 as well, yet there is no fourth entry to climb to.
    const std::vector<Case> cases = {
        {0.0f, 1, {}},
        {35.0f, 3, {2, 3}},
        {500.0f, 3, {2, 3}},  // three entries: level 3 is the top
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startingExperience);
        auto& controller = MakeController({10, 30, 60}, {c.startingExperience});
        controller.ChangeExperience(100.0f);  // leftovers of a previous level
        // Created after the leftover gain, so the level that gain raises does not end up in the
        // list.
        LevelRecorder recorder;
        LevelBehaviour::Started.Invoke();
        EXPECT_EQ(controller.GetLevel(), c.level);
        EXPECT_FLOAT_EQ(controller.GetExperience(), c.startingExperience);
        EXPECT_EQ(recorder.seen, c.raised);
        // The level start has already climbed as far as the amount allows, so one more attempt
        // finds nothing to do.
        EXPECT_FALSE(controller.HandleLeveling());
        // A controller left alive would answer the next case's level start as well and announce
        // its levels to that case's recorder.
        Platform::Destroy(controller.GetGameObject());
        Platform::Destroy(upgrades->GetGameObject());
        Step();
    }
}

TEST_F(ExperienceTest, BuyingTheExperienceUpgradeRelevelsFromTheNewStart) {
    auto& controller = MakeController({10, 30, 60}, {0.0f, 35.0f, 70.0f});
    LevelBehaviour::Started.Invoke();
    // 12 passes only the first threshold. The upgrade then replaces the 12 with the second
    // coefficient, 35, instead of adding to it, and climbs again from level 1, which is why 2 is
    // announced a second time.
    controller.ChangeExperience(12.0f);
    ASSERT_EQ(controller.GetLevel(), 2);
    Data().SetCurrencyAmount(100);
    LevelRecorder recorder;
    ASSERT_TRUE(upgrades->TryUpgradeByType(UpgradeType::Experience));
    EXPECT_EQ(controller.GetLevel(), 3);
    EXPECT_FLOAT_EQ(controller.GetExperience(), 35.0f);
    EXPECT_EQ(recorder.seen, (std::vector<int>{2, 3}));
    ASSERT_TRUE(upgrades->TryUpgradeByType(UpgradeType::AttackSpeed));
    EXPECT_EQ(recorder.seen.size(), 2u);  // other upgrades leave the car alone
}

TEST_F(ExperienceTest, AGainClimbsAtMostOneLevelAndTheNextGainCatchesUp) {
    auto& controller = MakeController({10, 30, 60}, {0.0f});
    LevelBehaviour::Started.Invoke();
    LevelRecorder recorder;
    // 40 already passes both 10 and 30, but a gain makes a single climb. The gain of 0 adds
    // nothing and only triggers the next check.
    controller.ChangeExperience(40.0f);
    EXPECT_EQ(controller.GetLevel(), 2);
    controller.ChangeExperience(0.0f);
    EXPECT_EQ(controller.GetLevel(), 3);
    EXPECT_EQ(recorder.seen, (std::vector<int>{2, 3}));
}

TEST_F(ExperienceTest, PercentageIsTheShareOfTheWayBetweenThresholds) {
    struct Case {
        std::vector<float> thresholds;
        float collected;
        float expected;
    };
    // The share is (collected - previous threshold) / (own threshold - previous threshold): 250
    // gives 150 / 200 = 0.75, and 500 on the third level gives (500 - 300) / (700 - 300) = 0.5. On
    // the first level the previous threshold counts as 0.
    const std::vector<Case> cases = {
        {{100, 300}, 50.0f, 0.5f},    // level 1: collected / first threshold
        {{100, 300}, 250.0f, 0.75f},  // level 2: three quarters of 100 → 300
        {{100, 300}, 200.0f, 0.5f},   // a multiple of the previous threshold is not 0
        {{100, 300, 700}, 500.0f, 0.5f}, {{100, 300}, 300.0f, 1.0f},  // the top level, full
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.collected);
        auto& controller = MakeController(c.thresholds, {0.0f});
        LevelBehaviour::Started.Invoke();
        controller.SetCollectedExperience(c.collected);
        // Each call climbs at most one level and returns false once the amount is too small or the
        // top is reached, which ends the loop.
        while (controller.HandleLeveling()) {
        }
        EXPECT_NEAR(controller.GetExperiencePercentage(), c.expected, 1e-5f);
        Platform::Destroy(controller.GetGameObject());
        Platform::Destroy(upgrades->GetGameObject());
        Step();
    }
}

TEST_F(ExperienceTest, ExperienceOfALevelBeyondTheTableIs9999AndBelowItNone) {
    auto& controller = MakeController({10, 30, 60}, {0.0f});
    EXPECT_FLOAT_EQ(controller.GetExperienceOfLevel(3), 60.0f);
    EXPECT_FLOAT_EQ(controller.GetExperienceOfLevel(4), 9999.0f);
    // The smallest int is included because subtracting 1 from it to get an index would overflow;
    // the range check has to come first.
    for (int level : {0, -1, std::numeric_limits<int>::min()})
        EXPECT_FLOAT_EQ(controller.GetExperienceOfLevel(level), 0.0f) << level;
}

TEST_F(ExperienceTest, BarFollowsExperienceAndIconsFollowTheCarLevel) {
    // The icons come from the item holders, which therefore have to be loaded before the bar is
    // activated.
    LoadItemHolders();
    auto& controller = MakeController({100, 300, 700}, {0.0f});
    auto& object = Create("ExperienceUI");
    // Kept inactive while its fields are bound, as the very next checks read what activation did:
    // visuals hidden and both icons set.
    object.SetActive(false);
    auto& ui = object.AddComponent<ExperienceUI>();
    auto& visuals = Create("Visuals");
    auto& filler = Create("Filler").AddComponent<Platform::Image>();
    auto& current = Create("Current").AddComponent<Platform::Image>();
    auto& next = Create("Next").AddComponent<Platform::Image>();
    TestSupport::Bind(ui, "_visuals", &visuals);
    TestSupport::Bind(ui, "_experienceFiller", &filler);
    TestSupport::Bind(ui, "_currentCarImage", &current);
    TestSupport::Bind(ui, "_nextCarImage", &next);
    object.SetActive(true);
    EXPECT_FALSE(visuals.ActiveSelf());
    EXPECT_EQ(current.Sprite(), "Icons/Car_1");
    EXPECT_EQ(next.Sprite(), "Icons/Car_2");

    controller.ChangeExperience(50.0f);
    EXPECT_FLOAT_EQ(filler.FillAmount(), 0.5f);
    controller.ChangeExperience(200.0f);  // 250: level 2, 75 % of 100 → 300
    EXPECT_FLOAT_EQ(filler.FillAmount(), 0.75f);
    EXPECT_EQ(current.Sprite(), "Icons/Car_2");
    EXPECT_EQ(next.Sprite(), "Icons/Car_3");
    // 250 + 500 = 750 passes 300, so this one gain lifts the car from level 2 to 3, the last of
    // the three entries.
    controller.ChangeExperience(500.0f);
    EXPECT_EQ(current.Sprite(), "Icons/Car_3");
    EXPECT_EQ(next.Sprite(), "Icons/Car_3");  // the last car for both at the top

    ui.SetVisualsActive(true);
    EXPECT_TRUE(visuals.ActiveSelf());
}

}  // namespace
