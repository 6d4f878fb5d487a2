/*
 * Pins down the arithmetic of unit statistics: which entries add a change to their value and which
 * replace it, when the range is applied, and when Changed is raised. The UnitStats tests go
 * through a whole block addressed by StatType, while the StatEntries tests drive ChangingStat and
 * SettingStat directly with bounds of their own. Each test builds its own block or entry, so no
 * state passes between them.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "runner/model/ChangingStat.h"
#include "runner/model/SettingStat.h"
#include "runner/model/UnitStats.h"

using namespace Brisa::Runner;

namespace {

constexpr float kIntMinAsFloat = -2147483648.0f;
// The largest int, 2147483647, has no exact float; converted, it rounds up to 2147483648, which is
// the value the entries report.
constexpr float kIntMaxAsFloat = 2147483648.0f;
// As a bound in SetStatRange this value means "leave this bound as it is".
constexpr float kUnchanged = static_cast<float>(UnitStats::invalidNumber);

// The order must match kPlayerValues and the constructor arguments in PlayerBlock, because the
// tests pair them by index. AttackDamage is left out since the block has no entry for it.
const StatType kTypesWithEntries[] = {StatType::MovementSpeed, StatType::AttackSpeed,
                                      StatType::AttackRange, StatType::WeaponLevel,
                                      StatType::CarLevel};
// What PlayerBlock() holds for each of them.
const float kPlayerValues[] = {14, 0, 40, 3, 1};

// Counts the Changed raises of one entry of a block.
struct ChangedCounter {
    // The listener keeps a pointer to this counter, so the counter must not be copied or moved,
    // and the entry must not be changed after the counter is gone.
    ChangedCounter(UnitStats& stats, StatType type) {
        stats.GetStat(type).Changed().Add([this] { ++raises; });
    }
    int raises = 0;
};

UnitStats PlayerBlock() {
    return UnitStats(14, 0, 40, 3, 1);
}

}  // namespace

TEST(UnitStats, FreshBlockHoldsTheGivenValuesWithinTheIntRange) {
    UnitStats stats = PlayerBlock();
    for (int i = 0; i < 5; ++i) {
        StatType type = kTypesWithEntries[i];
        EXPECT_EQ(stats.GetStatByType(type), kPlayerValues[i]) << ToString(type);
        EXPECT_EQ(stats.GetStat(type).MinValue(), kIntMinAsFloat) << ToString(type);
        EXPECT_EQ(stats.GetStat(type).MaxValue(), kIntMaxAsFloat) << ToString(type);
    }
}

TEST(UnitStats, ChangesAddToChangingStatsAndReplaceSettingStats) {
    struct Case {
        StatType type;
        float start;
        float change;
        float expected;
    };
    // An adding entry gives 40 + -20 = 20, while a replacing one goes from 1 to 7, not to 8. The
    // AttackSpeed row changes nothing and still has to raise once.
    const Case cases[] = {
        {StatType::MovementSpeed, 14, 3, 17}, {StatType::AttackSpeed, 0, 0, 0},
        {StatType::AttackRange, 40, -20, 20}, {StatType::WeaponLevel, 1, 7, 7},
        {StatType::CarLevel, 5, 2, 2},
    };
    for (const Case& c : cases) {
        UnitStats stats = PlayerBlock();
        stats.SetStatByType(c.type, c.start);
        ChangedCounter changed(stats, c.type);

        stats.ChangeStatByType(c.type, c.change);

        EXPECT_EQ(stats.GetStatByType(c.type), c.expected) << ToString(c.type);
        EXPECT_EQ(changed.raises, 1) << ToString(c.type) << ": raised on every change";
    }
}

TEST(UnitStats, RangeBoundsLaterChangesButNeverTheStoredValue) {
    UnitStats stats = PlayerBlock();
    ChangedCounter changed(stats, StatType::AttackRange);

    stats.SetStatRange(StatType::AttackRange, 30, kUnchanged);
    EXPECT_EQ(stats.GetStat(StatType::AttackRange).MinValue(), 30);
    EXPECT_EQ(stats.GetStat(StatType::AttackRange).MaxValue(), kIntMaxAsFloat);
    // 40 - 20 = 20 falls below the new minimum, so 30 is stored.
    stats.ChangeStatByType(StatType::AttackRange, -20);
    EXPECT_EQ(stats.GetStatByType(StatType::AttackRange), 30);

    // Direct writes and new bounds leave an out-of-range value alone until the next change.
    stats.SetStatByType(StatType::AttackRange, 10);
    stats.SetStatRange(StatType::AttackRange, 35, kUnchanged);
    EXPECT_EQ(stats.GetStatByType(StatType::AttackRange), 10);
    EXPECT_EQ(changed.raises, 1) << "neither SetStatByType nor SetStatRange raises Changed";
    // A change of 0 is enough to apply the range: 10 + 0 is below 35 and becomes 35.
    stats.ChangeStatByType(StatType::AttackRange, 0);
    EXPECT_EQ(stats.GetStatByType(StatType::AttackRange), 35);
}

TEST(UnitStats, MinusFourFiftyFourMarksABoundToKeep) {
    struct Case {
        float minValue, maxValue, expectedMin, expectedMax;
    };
    // The last row uses values half a unit to either side of the marker. They must be taken as
    // ordinary bounds, so the comparison with the marker may not round or truncate.
    const Case cases[] = {
        {kUnchanged, 50, kIntMinAsFloat, 50},
        {-10, kUnchanged, -10, kIntMaxAsFloat},
        {kUnchanged, kUnchanged, kIntMinAsFloat, kIntMaxAsFloat},
        {-454.5f, -453.5f, -454.5f, -453.5f},
    };
    for (const Case& c : cases) {
        UnitStats stats = PlayerBlock();
        stats.SetStatRange(StatType::WeaponLevel, c.minValue, c.maxValue);
        EXPECT_EQ(stats.GetStat(StatType::WeaponLevel).MinValue(), c.expectedMin);
        EXPECT_EQ(stats.GetStat(StatType::WeaponLevel).MaxValue(), c.expectedMax);
    }
}

TEST(UnitStats, AttackDamageHasNoEntryAndEveryOperationOnItThrows) {
    UnitStats stats = PlayerBlock();
    EXPECT_THROW(stats.GetStatByType(StatType::AttackDamage), std::out_of_range);
    EXPECT_THROW(stats.SetStatByType(StatType::AttackDamage, 1), std::out_of_range);
    EXPECT_THROW(stats.ChangeStatByType(StatType::AttackDamage, 1), std::out_of_range);
    EXPECT_THROW(stats.SetStatRange(StatType::AttackDamage, 0, 1), std::out_of_range);
    // The failed calls must leave the five existing entries as they were.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(stats.GetStatByType(kTypesWithEntries[i]), kPlayerValues[i]);
}

TEST(StatEntries, ConstructorStoresValuesUncheckedAndClampingTestsTheLowerBoundFirst) {
    ChangingStat unchecked(100, 0, 10);
    EXPECT_EQ(unchecked.StatAmount(), 100);

    // With the bounds crossed (min 10 > max 5) everything below 10 gives 10, the rest 5.
    struct Case {
        float value, expected;
    };
    // 7 lies above the maximum of 5 but below the minimum of 10, and the minimum wins. Testing the
    // upper bound first would give 5 instead.
    const Case cases[] = {{3, 10}, {7, 10}, {10, 5}, {12, 5}};
    for (const Case& c : cases) {
        SettingStat setting(0, 10, 5);
        setting.AffectStat(c.value);
        EXPECT_EQ(setting.StatAmount(), c.expected) << "AffectStat(" << c.value << ")";
        ChangingStat changing(0, 10, 5);
        changing.SetStat(c.value);
        EXPECT_EQ(changing.StatAmount(), c.expected) << "SetStat(" << c.value << ")";
    }
}

TEST(StatEntries, ChangingStatAddsBeforeClampingAndRaisesEvenWhenNothingChanged) {
    ChangingStat stat(8, 0, 10);
    int raises = 0;
    stat.Changed().Add([&] { ++raises; });

    // The sum is clamped before it is stored and the excess is lost: 8 + 5 = 13 becomes 10,
    // another 5 stays at 10 but still raises, and -4 then gives 6.
    stat.AffectStat(5);
    EXPECT_EQ(stat.StatAmount(), 10);
    stat.AffectStat(5);
    EXPECT_EQ(stat.StatAmount(), 10);
    stat.AffectStat(-4);
    EXPECT_EQ(stat.StatAmount(), 6);
    // -3 is below both the old minimum of 0 and the new one of -1, yet neither setter pulls it
    // into range.
    stat.SetStatAmount(-3);
    stat.SetMinValue(-1);
    stat.SetMaxValue(20);
    EXPECT_EQ(stat.StatAmount(), -3);
    EXPECT_EQ(raises, 3) << "only AffectStat and SetStat raise Changed";
}
