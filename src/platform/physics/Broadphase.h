#pragma once
// Sort-and-sweep broadphase: finds every pair of boxes whose bounds overlap without
// testing all pairs.
//
// Each FindPairs sorts the proxies by the lower bound of their box along one axis and
// sweeps that list once: a proxy is compared only with those whose interval on the axis
// starts before its own ends. The order is kept between calls and re-sorted by insertion,
// which costs about one pass when objects move a little per step (the usual case for a
// fixed-step world). The axis is the one along which the boxes' centres spread most (a
// track's length, say), re-chosen from the spread seen by the previous call; a change of
// axis, or a large batch of new proxies, re-sorts from scratch.
//
// Cost per call: O(n) plus the pairs found plus the pairs that overlap along the sweep
// axis only. Proxy ids are small non-negative ints, reused after the next FindPairs once
// destroyed.

#include <vector>

#include "platform/physics/Shapes.h"

namespace Platform {

struct ProxyPair {
    int first;  // always the smaller id
    int second;

    bool operator==(const ProxyPair&) const = default;
};

class Broadphase {
public:
    int CreateProxy(const Aabb& bounds);
    // The id must be live; it becomes free for reuse after the next FindPairs.
    void DestroyProxy(int proxy);
    void SetBounds(int proxy, const Aabb& bounds) { _bounds[proxy] = bounds; }
    const Aabb& bounds(int proxy) const { return _bounds[proxy]; }
    int ProxyCount() const { return _liveCount; }

    // Replaces `pairs` with every pair of live proxies whose bounds overlap or touch,
    // each once. The order depends only on the bounds and the history of calls, so it
    // repeats from run to run.
    void FindPairs(std::vector<ProxyPair>& pairs);
    // 0, 1 or 2 for x, y, z: the axis the next FindPairs sorts along.
    int SweepAxis() const { return _axis; }

private:
    // A proxy's bounds laid out for the sweep: the sweep axis first, then the other two.
    struct SweepEntry {
        float lo, hi;
        float min1, max1;
        float min2, max2;
        int proxy;
    };

    void DropReleased();
    void Gather();
    void Sort();
    void Sweep(std::vector<ProxyPair>& pairs) const;

    std::vector<Aabb> _bounds;
    std::vector<unsigned char> _live;
    std::vector<int> _free;
    std::vector<int> _released;      // destroyed since the last FindPairs, still in _sweep
    std::vector<SweepEntry> _sweep;  // every listed proxy, in the last sorted order
    int _liveCount = 0;
    int _appended = 0;  // proxies listed since the last FindPairs
    int _axis = 2;
    bool _resort = true;
    double _spread[3] = {0, 0, 0};  // variance of the centres along each axis
};

}  // namespace Platform
