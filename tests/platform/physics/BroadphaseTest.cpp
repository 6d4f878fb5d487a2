/*
 * Compares the pairs reported by the broadphase with a brute-force check of the same stored
 * bounds. The long test moves, destroys and creates boxes, then sorts both lists so that they can
 * be compared directly at each step. A smaller test fixes the rule for bounds that merely touch.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "platform/physics/Broadphase.h"

using namespace Platform;

namespace {

std::vector<ProxyPair> AllPairs(const Broadphase& broadphase, const std::vector<int>& live) {
    std::vector<ProxyPair> pairs;
    for (std::size_t i = 0; i < live.size(); ++i) {
        for (std::size_t j = i + 1; j < live.size(); ++j) {
            // The lower id goes first, so a pair has one spelling whatever the order of the live
            // list.
            int a = std::min(live[i], live[j]);
            int b = std::max(live[i], live[j]);
            if (broadphase.bounds(a).Overlaps(broadphase.bounds(b)))
                pairs.push_back({a, b});
        }
    }
    return pairs;
}

// This orders the list but does not swap ids within a pair, so FindPairs must itself report the
// lower id first.
void Sort(std::vector<ProxyPair>& pairs) {
    std::sort(pairs.begin(), pairs.end(), [](const ProxyPair& x, const ProxyPair& y) {
        return x.first != y.first ? x.first < y.first : x.second < y.second;
    });
}

}  // namespace

// Boxes drift along a track (spread along z), then fan out across it (spread along x),
// while some are destroyed and new ones created; every step must find exactly the
// overlapping pairs. Small moves keep the kept order nearly sorted, as in a game.
TEST(PhysicsBroadphase, FindsExactlyTheOverlappingPairsAsBoxesMoveComeAndGo) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(0, 1);
    struct Mover {
        int proxy;
        Vector3 position;
        float size;
    };
    auto bounds = [](const Mover& mover) {
        return Aabb{mover.position, mover.position + Vector3(mover.size)};
    };
    auto spawn = [&](Broadphase& broadphase, float along) {
        // The proxy id stays -1 until CreateProxy returns, because the bounds need the mover
        // first. With y fixed at 0 and sizes of at least 0.5, the boxes always overlap in y,
        // leaving x and z to decide.
        Mover mover{-1, {unit(random) * 12 - 6, 0, unit(random) * along}, 0.5f + unit(random)};
        mover.proxy = broadphase.CreateProxy(bounds(mover));
        return mover;
    };

    Broadphase broadphase;
    std::vector<Mover> movers;
    for (int i = 0; i < 300; ++i)
        movers.push_back(spawn(broadphase, 60));

    std::vector<ProxyPair> found;
    bool sawAxisX = false;
    for (int step = 0; step < 120; ++step) {
        for (Mover& mover : movers) {
            Vector3 drift(unit(random) - 0.5f, 0, unit(random) - 0.5f);
            // With the 0.3 factor below, this scales x by 1.024 and z by 0.976 per step. Over 60
            // steps that is roughly 4.2 times wider and 0.23 times as long, apart from the jitter,
            // so the widest spread moves from z to x.
            if (step >= 60)  // fan out across, close up along
                drift += Vector3(mover.position.x * 0.08f, 0, -mover.position.z * 0.08f);
            mover.position += drift * 0.3f;
            broadphase.SetBounds(mover.proxy, bounds(mover));
        }
        if (step % 7 == 3) {
            for (int k = 0; k < 15; ++k) {
                std::size_t index = random() % movers.size();
                // The proxy must be destroyed before the erase, which discards the mover holding
                // its id.
                broadphase.DestroyProxy(movers[index].proxy);
                movers.erase(movers.begin() + index);
            }
            for (int k = 0; k < 16; ++k)
                movers.push_back(spawn(broadphase, 60));
        }
        // The same vector is passed at each step, so FindPairs has to replace the old contents;
        // appended pairs would fail the comparison.
        broadphase.FindPairs(found);
        std::vector<int> live;
        for (const Mover& mover : movers)
            live.push_back(mover.proxy);
        std::vector<ProxyPair> expected = AllPairs(broadphase, live);
        Sort(found);
        Sort(expected);
        ASSERT_EQ(found, expected) << "step " << step;
        ASSERT_EQ(broadphase.ProxyCount(), static_cast<int>(live.size()));
        sawAxisX = sawAxisX || broadphase.SweepAxis() == 0;
    }
    EXPECT_TRUE(sawAxisX) << "the sweep follows the spread";
}

TEST(PhysicsBroadphase, TouchingBoundsArePaired) {
    Broadphase broadphase;
    int a = broadphase.CreateProxy({{0, 0, 0}, {1, 1, 1}});
    // The boxes share the plane x = 1, and equality counts as overlap. The third box starts at
    // 2.5, half a unit past this one, and must stay unpaired.
    int b = broadphase.CreateProxy({{1, 0, 0}, {2, 1, 1}});
    broadphase.CreateProxy({{2.5f, 0, 0}, {3, 1, 1}});
    std::vector<ProxyPair> found;
    broadphase.FindPairs(found);
    EXPECT_EQ(found, (std::vector<ProxyPair>{{a, b}}));
}
