/*
 * Checks how the level-keyed holders of car and weapon models build their tables and answer
 * lookups. Each test makes groups of model and icon through Groups, hands them to a holder and
 * calls InitializeDictionaries before the first lookup. A lookup clamps the level it is given to
 * the range from 1 to the number of entries, and the weapon lookup first turns an upgrade level
 * into a model number. Unusable groups and missing entries are expected to end in an empty answer
 * and a logged error.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "AssemblyTestSupport.h"
#include "assembly/Car.h"
#include "assembly/HolderByLevel.h"
#include "assembly/Weapon.h"

using namespace Brisa::Game;

namespace {

// The icon path carries the model's own level, so the icon a lookup returns tells which entry it
// came from.
std::string IconOf(const LeveledItemBase& model) {
    return "Icons/" + std::to_string(model.Level());
}

}  // namespace

class ModelHolders : public AssemblyTest::AssemblyTest {
protected:
    // Groups of models of kind T with these levels, in this order, each with its icon.
    template <typename T>
    std::vector<LeveledGroup> Groups(const std::vector<int>& levels) {
        std::vector<LeveledGroup> groups;
        for (int level : levels) {
            // The group stores a pointer to this model, which lets tests compare a lookup's answer
            // by identity.
            T& model = MakeModel<T>(level);
            groups.push_back({&model, IconOf(model)});
        }
        return groups;
    }
};

TEST_F(ModelHolders, LevelsAreClampedToTheNumberOfEntries) {
    // Listed out of level order: the tables go by each model's own level.
    CarHolderByLevel holder(Groups<Car>({3, 1, 4, 2}));
    ASSERT_TRUE(holder.InitializeDictionaries());
    ASSERT_TRUE(holder.InitializeDictionaries()) << "building again starts afresh";

    struct Case {
        int level, expected;
    };
    // With four entries, 5 and INT_MAX both end at 4, while 0 and INT_MIN both end at 1.
    const Case cases[] = {{INT_MIN, 1}, {-5, 1}, {0, 1}, {1, 1},   {2, 2},
                          {4, 4},       {5, 4},  {9, 4}, {100, 4}, {INT_MAX, 4}};
    for (const Case& c : cases) {
        Car* car = holder.GetCarByLevel(c.level);
        ASSERT_NE(car, nullptr) << c.level;
        EXPECT_EQ(car->Level(), c.expected) << c.level;
        EXPECT_EQ(holder.GetIconOfLevel(c.level), "Icons/" + std::to_string(c.expected)) << c.level;
    }
    EXPECT_EQ(Errors(), 0);
}

TEST_F(ModelHolders, WeaponModelIsTheUpgradeLevelOverFourPlusOne) {
    WeaponHolderByLevel holder(Groups<Weapon>({1, 2, 3}));
    ASSERT_TRUE(holder.InitializeDictionaries());

    struct Case {
        int upgradeLevel, expectedModel;
    };
    // For example 7 / 4 + 1 = 2 and 8 / 4 + 1 = 3, while 40 gives 11, which is clamped to the
    // third and last model. Negative levels end at model 1, and INT_MAX does not overflow because
    // the division comes before the addition.
    const Case cases[] = {{-8, 1}, {-1, 1}, {0, 1},  {3, 1},  {4, 2},
                          {7, 2},  {8, 3},  {11, 3}, {40, 3}, {INT_MAX, 3}};
    for (const Case& c : cases) {
        Weapon* weapon = holder.GetWeaponOfLevel(c.upgradeLevel);
        ASSERT_NE(weapon, nullptr) << c.upgradeLevel;
        EXPECT_EQ(weapon->Level(), c.expectedModel) << c.upgradeLevel;
    }
    EXPECT_EQ(holder.GetIconOfLevel(3), "Icons/3") << "icons go by model number";
}

TEST_F(ModelHolders, ModelOfTheWrongKindGivesNoneAndIsReported) {
    // Both holders get the same two groups, a Car of level 1 and a Weapon of level 2. Building
    // succeeds for both, as the kind of a model is only found wrong when it is looked up.
    std::vector<LeveledGroup> groups = Groups<Car>({1});
    std::vector<LeveledGroup> weapons = Groups<Weapon>({2});
    groups.push_back(weapons.front());
    CarHolderByLevel cars(groups);
    WeaponHolderByLevel mixed(groups);
    ASSERT_TRUE(cars.InitializeDictionaries());
    ASSERT_TRUE(mixed.InitializeDictionaries());

    EXPECT_NE(cars.GetCarByLevel(1), nullptr);
    EXPECT_EQ(cars.GetCarByLevel(2), nullptr);
    EXPECT_TRUE(log.Contains(Platform::LogType::Error, "level 2 is not a Car"));
    EXPECT_EQ(cars.GetIconOfLevel(2), "Icons/2") << "the icon is still there";
    // Upgrade level 0 means model 1, which is the Car here.
    EXPECT_EQ(mixed.GetWeaponOfLevel(0), nullptr);
    EXPECT_TRUE(log.Contains(Platform::LogType::Error, "level 1 is not a Weapon"));
}

TEST_F(ModelHolders, RepeatedLevelCutsTheTablesShortAndIsReported) {
    std::vector<LeveledGroup> groups = Groups<Car>({1, 2, 2, 3});
    CarHolderByLevel holder(groups);

    EXPECT_FALSE(holder.InitializeDictionaries());
    EXPECT_TRUE(log.Contains(Platform::LogType::Error, "a second model has level 2"));
    // Levels 1 and 2 were taken, the first model of level 2 among them; 3 was not.
    EXPECT_EQ(holder.GetCarByLevel(2), groups[1].leveledItem.Get());
    // Building stopped at the repeat with two entries, so level 3 is clamped to 2.
    EXPECT_EQ(holder.GetCarByLevel(3), groups[1].leveledItem.Get());
    EXPECT_EQ(holder.GetIconOfLevel(3), "Icons/2");
}

TEST_F(ModelHolders, GroupWithoutModelIsLeftOutWithItsIcon) {
    std::vector<LeveledGroup> groups = Groups<Car>({1, 2});
    // The orphan goes between the two models, at index 1, which is the number the error names,
    // counted from 0.
    groups.insert(groups.begin() + 1, LeveledGroup{nullptr, "Icons/Orphan"});
    CarHolderByLevel holder(groups);

    EXPECT_TRUE(holder.InitializeDictionaries());
    EXPECT_TRUE(log.Contains(Platform::LogType::Error, "item group 1 has no model"));
    EXPECT_EQ(holder.GetIconOfLevel(5), "Icons/2") << "two entries, so 5 is clamped to 2";
    EXPECT_EQ(holder.GetCarByLevel(5)->Level(), 2);
}

TEST_F(ModelHolders, EmptyOrGappedTablesGiveNoneAndReportIt) {
    CarHolderByLevel empty;
    empty.InitializeDictionaries();
    EXPECT_EQ(empty.GetCarByLevel(1), nullptr);
    EXPECT_EQ(empty.GetIconOfLevel(0), "");

    // Levels 1 and 5: two entries, so level 2 is looked up and is missing.
    CarHolderByLevel gapped(Groups<Car>({1, 5}));
    ASSERT_TRUE(gapped.InitializeDictionaries());
    // Cleared so that the count below covers the two failed lookups alone: one error for the car
    // and one for the icon.
    log.Clear();
    EXPECT_EQ(gapped.GetCarByLevel(9), nullptr);
    EXPECT_EQ(gapped.GetIconOfLevel(9), "");
    EXPECT_EQ(Errors(), 2);
}
