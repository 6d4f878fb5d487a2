/*
 * Checks how StatPreferences lays bools and 64-bit integers over a store that has only ints,
 * floats and strings. Values must come back exactly as written, and an entry of the wrong type or
 * form must give the caller's default and not a converted value.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "StatsTestSupport.h"
#include "stats/StatPreferences.h"

using MorStats::StatPreferences;

namespace {
class StatPreferencesTest : public StatsTestSupport::StatsEngineTest {};
}  // namespace

TEST_F(StatPreferencesTest, BoolAndLongRoundTripThroughTheStore) {
    // The largest value would not survive a detour through a double, which would round it up to
    // 2^63.
    for (std::int64_t value :
         {std::numeric_limits<std::int64_t>::min(), std::int64_t{-1}, std::int64_t{0},
          std::int64_t{1} << 53, std::numeric_limits<std::int64_t>::max()}) {
        StatPreferences::SetLong("Long", value);
        EXPECT_EQ(StatPreferences::GetLong("Long"), value);
    }
    StatPreferences::SetBool("Flag", true);
    EXPECT_TRUE(StatPreferences::GetBool("Flag"));
    StatPreferences::SetBool("Flag", false);
    // The default is true, so false can only come from the stored entry.
    EXPECT_FALSE(StatPreferences::GetBool("Flag", true));
    EXPECT_TRUE(StatPreferences::HasEntry("Flag"));
}

TEST_F(StatPreferencesTest, EntriesOfAnotherTypeReadAsTheDefault) {
    Store().SetFloat("Float", 1.0f);
    Store().SetInt("Two", 2);
    Store().SetString("Text", "12abc");
    Store().SetString("Huge", "9223372036854775808");  // one past the largest long
    Store().SetString("Spaced", " 5");
    Store().SetInt("Int", 5);
    // Both bool defaults are tried, so a fixed answer cannot pass.
    for (const char* key : {"Missing", "Float", "Two", "Text", "Huge", "Spaced", "Int"}) {
        EXPECT_TRUE(StatPreferences::GetBool(key, true)) << key;
        EXPECT_FALSE(StatPreferences::GetBool(key, false)) << key;
        EXPECT_EQ(StatPreferences::GetLong(key, -3), -3) << key;
    }
    EXPECT_EQ(StatPreferences::GetInt("Float", 7), 7);
    EXPECT_EQ(StatPreferences::GetString("Int", "d"), "d");
}
