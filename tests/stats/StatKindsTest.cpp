/*
 * Tests the stat kinds on their own, without a registry or a store. A stat takes its starting
 * value as given; from then on Set clamps the new value, compares it with the current one and,
 * only if they differ, stores it, marks the stat dirty and raises Changed. The clamping tests feed
 * tables of cases through one shared template, and the rest cover refused floats, dates,
 * notifications and the exact type each kind answers to.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "stats/CollectionStats.h"
#include "stats/ScalarStats.h"

using namespace MorStats;

namespace {

constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kLongMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kLongMax = std::numeric_limits<std::int64_t>::max();

// Counts the Changed notifications of one stat.
struct ChangeCounter {
    // The callback keeps this object's address, so the counter must not be copied or moved, and
    // the stat must not change after the counter is gone.
    explicit ChangeCounter(BaseStat& stat) {
        stat.Changed.Add([this] { ++count; });
    }
    int count = 0;
};

// The first three values build the stat and the fourth is passed to Set; the last two fields are
// what must come out.
template <typename T>
struct ClampCase {
    T min, max, current, value;
    T expected;
    bool changed;
};

// Every case starts from a clean stat; a change must be flagged and announced exactly once,
// an unchanged value neither.
template <typename Stat, typename T>
void ExpectClamping(const std::vector<ClampCase<T>>& cases) {
    for (const ClampCase<T>& c : cases) {
        SCOPED_TRACE(::testing::Message() << "min " << c.min << " max " << c.max << " current "
                                          << c.current << " set " << c.value);
        Stat stat(c.min, c.max, c.current);
        ChangeCounter changes(stat);
        // The template keyword is required because the type of stat depends on a parameter;
        // without it the < would be read as a comparison.
        EXPECT_EQ(stat.template Set<T>(c.value), c.changed);
        EXPECT_EQ(stat.Current(), c.expected);
        EXPECT_EQ(stat.IsDirty(), c.changed);
        EXPECT_EQ(changes.count, c.changed ? 1 : 0);
    }
}

}  // namespace

TEST(StatKinds, ConstructionKeepsValuesAsGivenAndStaysClean) {
    // The constructor does not clamp, which lets a saved value outside the bounds be loaded
    // unchanged.
    IntStat outOfBounds(0, 10, 50);
    EXPECT_EQ(outOfBounds.Current(), 50);
    EXPECT_FALSE(outOfBounds.IsDirty());
    // Without a starting value a stat begins at its minimum, not at zero.
    EXPECT_EQ(IntStat(3, 9).Current(), 3);
    EXPECT_EQ(FloatStat(0.5f, 2.f).Current(), 0.5f);
    EXPECT_EQ(LongStat(-7, 9).Current(), -7);

    DateStat date;
    EXPECT_EQ(date.Min(), 0);
    EXPECT_EQ(date.Max(), 3155378975999999999);
    EXPECT_EQ(date.Current(), date.Min());
    EXPECT_EQ(DateStat(42).Current(), 42);
}

TEST(StatKinds, IntStatClampsIntoItsBounds) {
    // Whether something changed is judged after clamping: setting -5 on a stat already at 0 gives
    // 0 again and counts as no change. With inverted bounds 10 and 0, the value 20 is not below
    // 10, so it is cut to 0, while 3 is raised to 10 and not checked against the maximum
    // afterwards.
    ExpectClamping<IntStat, std::int32_t>({
        {0, kIntMax, 10, -5, 0, true},
        {0, kIntMax, 0, -5, 0, false},
        {0, 100, 10, 250, 100, true},
        {0, 100, 100, 250, 100, false},
        {0, 100, 10, 10, 10, false},
        {0, 100, 10, 11, 11, true},
        {0, 100, 500, 300, 100, true},  // loaded outside the bounds: the next Set clamps
        {10, 0, 5, 20, 0, true},        // inverted bounds: below min wins first
        {10, 0, 5, 3, 10, true},
    });
}

TEST(StatKinds, LongStatClampsWithMinThenMax) {
    // Both bounds are applied in turn, unlike in IntStat. With bounds 10 and 0, the value 3 is
    // first raised to 10 and then cut to 0, where IntStat would stop at 10.
    ExpectClamping<LongStat, std::int64_t>({
        {kLongMin, kLongMax, 0, kLongMax, kLongMax, true},
        {0, 1'000'000'000'000, 5, -1, 0, true},
        {0, 1'000'000'000'000, 5, 2'000'000'000'000, 1'000'000'000'000, true},
        {0, 10, 10, 11, 10, false},
        {10, 0, 5, 3, 0, true},  // inverted bounds: the upper bound is applied last
    });
}

TEST(StatKinds, FloatStatClampsAndComparesExactly) {
    const float next = std::nextafter(0.5f, 1.f);
    // Infinity is accepted here because the clamp has already turned it into 1; the check for
    // values that cannot be saved looks at the clamped result.
    ExpectClamping<FloatStat, float>({
        {0.f, 1.f, 0.5f, 2.f, 1.f, true},
        {0.f, 1.f, 0.5f, -2.f, 0.f, true},
        {0.f, 1.f, 0.5f, 0.5f, 0.5f, false},
        {0.f, 1.f, 0.5f, next, next, true},  // one ulp apart is a change
        {0.f, 1.f, 0.5f, std::numeric_limits<float>::infinity(), 1.f, true},
    });
}

TEST(StatKinds, FloatStatRefusesValuesThePreferenceStoreCannotSave) {
    Platform::ScopedLogCapture log;
    const float inf = std::numeric_limits<float>::infinity();
    for (float value : {std::nanf(""), inf, -inf}) {
        // Infinite bounds let infinity through the clamp, so the refusal itself is reached. A
        // refused value leaves the stat as it was and logs one error.
        FloatStat stat(-inf, inf, 0.25f);
        EXPECT_FALSE(stat.Set<float>(value));
        EXPECT_EQ(stat.Current(), 0.25f);
        EXPECT_FALSE(stat.IsDirty());
    }
    EXPECT_EQ(log.Count(Platform::LogType::Error), 3);
}

TEST(StatKinds, DateStatClampsTicksAndReadsAsDate) {
    DateStat stat(100);
    EXPECT_TRUE(stat.Set<DateTime>(DateTime{-5}));
    EXPECT_EQ(stat.Current(), 0);
    // The earlier -5 was clamped to 0, so setting 0 now is no change.
    EXPECT_FALSE(stat.Set<DateTime>(DateTime{0}));
    auto calendar = Platform::TextFormat::DateTime{2024, 3, 7, 9, 5, 1};
    EXPECT_TRUE(stat.Set<DateTime>(DateTime::FromCalendar(calendar)));
    // The text form puts the month before the day.
    EXPECT_EQ(stat.Get<DateTime>().ToInvariantText(), "03/07/2024 09:05:01");
    EXPECT_EQ(stat.Current(), Platform::TextFormat::ToTicks(calendar));
}

TEST(StatKinds, BoolAndStringAnnounceOnlyRealChanges) {
    BoolStat flag(false);
    ChangeCounter flagChanges(flag);
    EXPECT_TRUE(flag.Set<bool>(true));
    EXPECT_FALSE(flag.Set<bool>(true));
    EXPECT_EQ(flagChanges.count, 1);

    StringStat text("a");
    ChangeCounter textChanges(text);
    EXPECT_TRUE(text.Set<std::string>("b"));
    EXPECT_FALSE(text.Set<std::string>("b"));
    EXPECT_EQ(textChanges.count, 1);
    EXPECT_EQ(text.Get<std::string>(), "b");
}

TEST(StatKinds, DirtyFlagRaisesChangedOnlyWhenSet) {
    IntStat stat(0, 10, 0);
    ChangeCounter changes(stat);
    stat.Set<std::int32_t>(1);
    stat.Set<std::int32_t>(2);  // each real change is announced, dirty or not
    EXPECT_EQ(changes.count, 2);
    // Clearing the flag is silent; only a change of value notifies.
    stat.SetIsDirty(false);
    EXPECT_FALSE(stat.IsDirty());
    EXPECT_EQ(changes.count, 2);
}

TEST(StatKinds, TypedAccessRequiresTheKindsExactType) {
    IntStat number(0, 10, 5);
    BoolStat flag(true);
    DateStat date;
    ListStat<int> list("");
    EXPECT_THROW(number.Get<float>(), InvalidStatCastException);
    EXPECT_THROW(number.Get<std::int64_t>(), InvalidStatCastException);
    EXPECT_THROW(number.Set<float>(1.f), InvalidStatCastException);
    EXPECT_THROW(flag.Get<std::int32_t>(), InvalidStatCastException);
    // A date keeps its ticks as a 64-bit integer, but typed access answers to DateTime alone.
    EXPECT_THROW(date.Get<std::int64_t>(), InvalidStatCastException);
    EXPECT_THROW(list.Get<std::string>(), InvalidStatCastException);
    // The element type is part of the list's type, so a list of floats does not match a list of
    // ints.
    EXPECT_THROW(list.Get<TillerUtils::ObservableList<float>>(), InvalidStatCastException);
    EXPECT_THROW(number.Get<TillerUtils::ObservableList<int>>(), InvalidStatCastException);
    EXPECT_EQ(number.Current(), 5);
    EXPECT_FALSE(number.IsDirty());
}
