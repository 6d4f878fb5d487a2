/*
 * Checks how a drag car model is chosen by level and how a model reads its data asset. The holder
 * is built from a group of level and model pairs, and lookups that find no model return null and
 * log an error. The model takes acceleration and gear speeds from the asset assigned to it, so a
 * change to the asset shows at the next call.
 */
#include <gtest/gtest.h>

#include <map>

#include "AssemblyTestSupport.h"
#include "assembly/DragCar.h"
#include "assembly/DragCarHolderByLevel.h"
#include "assembly/DragCarSO.h"

using namespace Brisa::Game;

class DragCarHolder : public AssemblyTest::AssemblyTest {};

TEST_F(DragCarHolder, LevelWithoutModelFallsBackToTheNearestLowerOne) {
    DragCar& two = MakeModel<DragCar>(2);
    DragCar& three = MakeModel<DragCar>(3);
    DragCar& five = MakeModel<DragCar>(5);
    DragCarGroup group;
    // The models are added as 5, 2, 3, so the lookup cannot depend on the order of adding.
    group.Add(5, &five);
    group.Add(2, &two);
    group.Add(3, &three);
    DragCarHolderByLevel holder(group);

    struct Case {
        int level;
        DragCar* expected;
    };
    // Level 4 falls back to 3, and levels above 5 keep 5. Below the lowest model there is nothing
    // to fall back to, so 1 and -3 take model 2.
    const Case cases[] = {{2, &two},  {3, &three},  {4, &three}, {5, &five},
                          {6, &five}, {100, &five}, {1, &two},   {-3, &two}};
    for (const Case& c : cases)
        EXPECT_EQ(holder.GetDragCarOfLevel(c.level), c.expected) << c.level;
    EXPECT_EQ(Errors(), 0);
}

TEST_F(DragCarHolder, EmptyGroupOrLostModelGivesNoneAndIsReported) {
    DragCarHolderByLevel empty;
    EXPECT_EQ(empty.GetDragCarOfLevel(1), nullptr);

    DragCarGroup group;
    group.Add(1, nullptr);
    DragCarHolderByLevel lost(group);
    EXPECT_EQ(lost.GetDragCarOfLevel(1), nullptr);
    // One error comes from the empty group and one from the null model.
    EXPECT_EQ(Errors(), 2);
}

TEST_F(DragCarHolder, ModelRefillsItsGearTableFromTheAssetOnEveryCall) {
    DragCarSO asset;
    asset.SetAcceleration(2);
    TopSpeedsByGear speeds;
    speeds.Add(1, 60);
    speeds.Add(2, 90);
    asset.SetTopSpeedsByGear(speeds);
    DragCar& car = MakeModel<DragCar>(1);
    car.SetDragCarSO(&asset);

    EXPECT_EQ(car.GetAcceleration(), 2);
    EXPECT_EQ(car.GetTopSpeedsByGear(), (std::map<int, float>{{1, 60}, {2, 90}}));
    TopSpeedsByGear fewer;
    fewer.Add(1, 50);
    asset.SetTopSpeedsByGear(fewer);
    EXPECT_EQ(car.GetTopSpeedsByGear(), (std::map<int, float>{{1, 50}})) << "old gears are gone";

    car.SetDragCarSO(nullptr);
    EXPECT_EQ(car.GetAcceleration(), 0);
    EXPECT_TRUE(car.GetTopSpeedsByGear().empty());
    EXPECT_TRUE(log.Contains(Platform::LogType::Error, "has no car data asset"));
}
