/*
 * Checks seeded random generation: replay from a seed, range limits, and sampled shapes. The tests
 * on Random own local generators with fixed seeds, so their draws repeat from run to run. The last
 * test works on the shared generator behind Rand, so it has to put the default seed back when it
 * finishes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <set>
#include <vector>

#include "platform/math/Random.h"

using namespace Platform;

TEST(Random, SameSeedGivesTheSameSequence) {
    Random a(42);
    Random b(42);
    Random other(43);
    std::vector<uint32_t> first;
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const uint32_t value = a.NextUInt();
        first.push_back(value);
        EXPECT_EQ(value, b.NextUInt());
        // Two seeds may agree on a single draw, so the difference is collected over all 100 draws.
        differs |= value != other.NextUInt();
    }
    EXPECT_TRUE(differs);

    // By now 100 values have been drawn, so reseeding must discard that progress and match a fresh
    // Random(42).
    a.SetSeed(42);
    for (uint32_t expected : first)
        ASSERT_EQ(a.NextUInt(), expected);
}

// Pinned outputs: seeds saved by the game must keep producing the same worlds on every
// compiler and standard library, so any change here is a breaking change.
TEST(Random, SequenceIsPinned) {
    Random random(1);
    std::vector<int> rolls;
    for (int i = 0; i < 8; ++i)
        rolls.push_back(random.Range(0, 100));
    EXPECT_EQ(rolls, (std::vector<int>{66, 9, 93, 53, 6, 19, 25, 70}));
}

TEST(Random, IntegerRangeCoversEveryValueButTheMax) {
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int value = random.Range(-3, 4);
        ASSERT_GE(value, -3);
        ASSERT_LT(value, 4);
        seen.insert(value);
    }
    EXPECT_EQ(seen.size(), 7u);

    // The width of this range is 2^32 - 1, which overflows a signed int, so it has to be computed
    // in a wider or unsigned type.
    for (int i = 0; i < 1000; ++i) {
        const int value = random.Range(INT_MIN, INT_MAX);
        ASSERT_NE(value, INT_MAX);
    }
}

TEST(Random, DegenerateRangesReturnTheMinimum) {
    Random random(7);
    EXPECT_EQ(random.Range(5, 5), 5);
    // A reversed integer range yields its first argument, whereas the reversed float range below
    // may land anywhere between the two bounds.
    EXPECT_EQ(random.Range(5, 2), 5);
    EXPECT_EQ(random.Range(5, 6), 5);
    EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
    for (int i = 0; i < 100; ++i) {
        const float reversed = random.Range(3.0f, 1.0f);
        ASSERT_GE(reversed, 1.0f);
        ASSERT_LE(reversed, 3.0f);
    }
}

TEST(Random, FloatsStayWithinTheirInclusiveBounds) {
    Random random(11);
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int i = 0; i < 10000; ++i) {
        const float value = random.Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
        const float ranged = random.Range(-2.0f, 5.0f);
        ASSERT_GE(ranged, -2.0f);
        ASSERT_LE(ranged, 5.0f);
        // The width, 2 * FLT_MAX, is infinite in float, so computing max - min directly would
        // break this check.
        const float huge = random.Range(-FLT_MAX, FLT_MAX);
        ASSERT_TRUE(std::isfinite(huge));
    }
    EXPECT_LT(lowest, 0.01f);
    EXPECT_GT(highest, 0.99f);
}

TEST(Random, GeometricSamplesStayOnOrInsideTheUnitShapes) {
    Random random(3);
    for (int i = 0; i < 1000; ++i) {
        const Vector2 disc = random.InsideUnitCircle();
        ASSERT_LE(glm::length(disc), 1.0f);
        const Vector3 ball = random.InsideUnitSphere();
        ASSERT_LE(glm::length(ball), 1.0f);
        const Vector3 direction = random.OnUnitSphere();
        ASSERT_NEAR(glm::length(direction), 1.0f, 1e-5f);
    }
}

TEST(Random, SharedInstanceIsReseedable) {
    Rand::Seed(99);
    const float first = Rand::Value();
    const int roll = Rand::Range(0, 1000);
    Rand::Seed(99);
    EXPECT_EQ(Rand::Value(), first);
    EXPECT_EQ(Rand::Range(0, 1000), roll);

    // The shared generator must follow the same sequence as a Random built with the same seed.
    Random reference(99);
    Rand::Seed(99);
    EXPECT_EQ(Rand::Instance().NextUInt(), reference.NextUInt());
    Rand::Seed(Rand::DefaultSeed);
}
