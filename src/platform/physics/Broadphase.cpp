/*
 * Finds overlapping boxes by sorting them along one axis and scanning the sorted list once.
 * Creating and destroying proxies only edits the bookkeeping; FindPairs then drops dead entries,
 * copies the current bounds into the list, sorts it and sweeps it, in that order, since each step
 * relies on the one before. The spreads measured on the way pick the axis for the next call.
 */
#include "platform/physics/Broadphase.h"

#include <algorithm>
#include <cassert>

namespace Platform {
namespace {

// Another axis must spread this much more than the current one before the sort moves to
// it, so boxes spread evenly over two axes do not flip the order every call.
constexpr double kAxisSwitchRatio = 1.5;
// Insertion sort gives up and sorts from scratch past this many moves per entry: the
// order has changed too much for the kept one to help.
constexpr long kInsertionMovesPerEntry = 8;

}  // namespace

int Broadphase::CreateProxy(const Aabb& bounds) {
    int proxy;
    if (!_free.empty()) {
        proxy = _free.back();
        _free.pop_back();
        _bounds[proxy] = bounds;
        _live[proxy] = 1;
    } else {
        proxy = static_cast<int>(_bounds.size());
        _bounds.push_back(bounds);
        _live.push_back(1);
    }
    _sweep.push_back(SweepEntry{0, 0, 0, 0, 0, 0, proxy});
    ++_liveCount;
    ++_appended;
    return proxy;
}

void Broadphase::DestroyProxy(int proxy) {
    assert(proxy >= 0 && proxy < static_cast<int>(_live.size()) && _live[proxy] &&
           "DestroyProxy needs a live proxy id");
    _live[proxy] = 0;
    // The id waits here instead of going straight to _free because its entry is still in _sweep;
    // reused now, it would be listed twice and yield duplicate pairs.
    _released.push_back(proxy);
    --_liveCount;
}

void Broadphase::DropReleased() {
    if (_released.empty())
        return;
    // Erasing keeps the survivors' relative order, so the insertion sort can still build on the
    // last one.
    std::erase_if(_sweep, [this](const SweepEntry& entry) { return !_live[entry.proxy]; });
    _free.insert(_free.end(), _released.begin(), _released.end());
    _released.clear();
}

void Broadphase::Gather() {
    const int a0 = _axis;
    const int a1 = (_axis + 1) % 3;
    const int a2 = (_axis + 2) % 3;
    double sum[3] = {0, 0, 0};
    double squares[3] = {0, 0, 0};
    for (SweepEntry& entry : _sweep) {
        const Aabb& box = _bounds[entry.proxy];
        entry.lo = box.min[a0];
        entry.hi = box.max[a0];
        entry.min1 = box.min[a1];
        entry.max1 = box.max[a1];
        entry.min2 = box.min[a2];
        entry.max2 = box.max[a2];
        for (int axis = 0; axis < 3; ++axis) {
            double centre = 0.5 * (double(box.min[axis]) + double(box.max[axis]));
            sum[axis] += centre;
            squares[axis] += centre * centre;
        }
    }
    // At least 1, so an empty list gives zero spreads instead of dividing by zero.
    double count = std::max<double>(1, _sweep.size());
    for (int axis = 0; axis < 3; ++axis) {
        double mean = sum[axis] / count;
        _spread[axis] = squares[axis] / count - mean * mean;
    }
}

void Broadphase::Sort() {
    const long count = static_cast<long>(_sweep.size());
    // Of 100 entries, 25 new ones still go through insertion, while 26 force a full sort.
    bool fromScratch = _resort || _appended * 4 > count;
    if (!fromScratch) {
        long budget = kInsertionMovesPerEntry * count + 64;
        for (long i = 1; i < count && !fromScratch; ++i) {
            SweepEntry moving = _sweep[i];
            long j = i;
            while (j > 0 && moving.lo < _sweep[j - 1].lo) {
                _sweep[j] = _sweep[j - 1];
                --j;
                if (--budget < 0) {
                    fromScratch = true;
                    break;
                }
            }
            // This also runs after the budget break: it fills the gap left by the shifting, so the
            // full sort gets every entry exactly once.
            _sweep[j] = moving;
        }
    }
    if (fromScratch)
        std::sort(_sweep.begin(), _sweep.end(),
                  [](const SweepEntry& a, const SweepEntry& b) { return a.lo < b.lo; });
    _resort = false;
    _appended = 0;
}

void Broadphase::Sweep(std::vector<ProxyPair>& pairs) const {
    const std::size_t count = _sweep.size();
    const SweepEntry* entries = _sweep.data();
    for (std::size_t i = 0; i < count; ++i) {
        const SweepEntry& entry = entries[i];
        // The list is sorted by lo, so the first entry starting beyond hi ends the scan. Looking
        // only forward finds each pair once.
        for (std::size_t j = i + 1; j < count && entries[j].lo <= entry.hi; ++j) {
            const SweepEntry& other = entries[j];
            if (other.min1 <= entry.max1 && entry.min1 <= other.max1 && other.min2 <= entry.max2 &&
                entry.min2 <= other.max2) {
                pairs.push_back(entry.proxy < other.proxy ? ProxyPair{entry.proxy, other.proxy}
                                                          : ProxyPair{other.proxy, entry.proxy});
            }
        }
    }
}

void Broadphase::FindPairs(std::vector<ProxyPair>& pairs) {
    pairs.clear();
    DropReleased();
    Gather();
    Sort();
    Sweep(pairs);

    int widest = static_cast<int>(std::max_element(_spread, _spread + 3) - _spread);
    // The current pairs are already out, so a switch affects only the next call, which must
    // re-sort by the new axis. With a spread of 10 on the current axis, 14 elsewhere keeps it and
    // 16 switches.
    if (widest != _axis && _spread[widest] > kAxisSwitchRatio * _spread[_axis]) {
        _axis = widest;
        _resort = true;
    }
}

}  // namespace Platform
