/*
 * Checks how row healths become block healths: building repeats a row's value three times, and the
 * end-reached count then picks one of the four built lists, held to the first and the last.
 */
#include <gtest/gtest.h>

#include <vector>

#include "runner/controllers/endgame/EnvironmentHealthLists.h"

using Brisa::Runner::EnvironmentHealthLists;

TEST(EnvironmentHealthLists, EveryRowValueStandsForThreeBlocks) {
    EnvironmentHealthLists lists;
    lists.firstEnvironmentHealthList = {40, 60};
    lists.BuildEnvironmentLists();
    EXPECT_EQ(lists.GetCurrentList(0), (std::vector<int>{40, 40, 40, 60, 60, 60}));
}

// Counts 0 to 3 have a list each; beyond them the last list holds, below them the first.
TEST(EnvironmentHealthLists, TheEndReachedCountChoosesTheList) {
    EnvironmentHealthLists lists;
    lists.firstEnvironmentHealthList = {1};
    lists.secondEnvironmentHealthList = {2};
    lists.thirdEnvironmentHealthList = {3};
    lists.forthEnvironmentHealthList = {4};
    EXPECT_TRUE(lists.GetCurrentList(0).empty()) << "not built yet";
    // Row values alone give an empty list; the lists have to be built before a count can select
    // one.
    lists.Initialize();
    const struct {
        int count;
        int health;
    } cases[] = {{-1, 1}, {0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 4}, {25, 4}};
    for (const auto& c : cases)
        EXPECT_EQ(lists.GetCurrentList(c.count), (std::vector<int>{c.health, c.health, c.health}))
            << "count " << c.count;
}
