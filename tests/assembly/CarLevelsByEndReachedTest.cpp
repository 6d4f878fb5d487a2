/*
 * Checks a lookup from a count of reached ends to a car level and an upgrade level, with both
 * getters run over one table of cases.
 */
#include <gtest/gtest.h>

#include <climits>

#include "assembly/CarLevelsByEndReached.h"

using Brisa::Game::CarLevelsByEndReached;

TEST(CarLevelsByEndReached, CountsBeyondTheTableKeepItsLastEntry) {
    struct Case {
        int endReachedCount, carLevel, upgradeLevel;
    };
    // Count 1 already gives the last entry, 10 and 45; negative counts give the first, 6 and 25.
    const Case cases[] = {{0, 6, 25},        {1, 10, 45}, {2, 10, 45},
                          {3, 10, 45},       {4, 10, 45}, {50, 10, 45},
                          {INT_MAX, 10, 45}, {-1, 6, 25}, {INT_MIN, 6, 25}};
    for (const Case& c : cases) {
        EXPECT_EQ(CarLevelsByEndReached::GetCarLevelByEndReached(c.endReachedCount), c.carLevel)
            << c.endReachedCount;
        EXPECT_EQ(CarLevelsByEndReached::GetUpgradeLevelByEndReached(c.endReachedCount),
                  c.upgradeLevel)
            << c.endReachedCount;
    }
}
