// Cost of finding overlapping collider pairs in one fixed step, for colliders moving
// along a track: our sort-and-sweep broadphase against Bullet's dynamic-tree broadphase
// (btDbvtBroadphase, when built with Debian's libbullet-dev) and a brute-force loop over
// all pairs. Before anything is timed, the three must report the same pairs at every
// recorded step; a disagreement aborts the run.
//
// Workloads (boxes of edge 0.8 … 1.2, y between 0.5 and 1.5):
//   Sparse     x within ±6, spread along z over the track, driving at 4 … 16 units/s
//              with some swerve; they wrap round at the end of the track.
//   Clustered  all within a 6 × 6 patch (x ±3, 6 along z) that drives down the track,
//              each jostling inside it: nearly every box overlaps dozens of others.
// The motion is recorded beforehand and played back and forth, so the timed loop holds
// only the broadphase work: set every box, then collect the full list of pairs.
// Bullet keeps a persistent pair cache whose boxes are padded; its pairs are read from
// the cache and kept when the exact boxes overlap, which is what its narrowphase would do.
//
// Benchmarks:
//   Pairs/<who>/<layout>/1000       one step of 1,000 colliders on a 1,000-unit track
//                                   (<who>: Ours, Bullet, BulletDefault, BruteForce)
//   Scaling/<who>/N                 sparse, N colliders on an N-unit track (constant density)
//   ScalingFixedTrack/<who>/N       sparse, N colliders on the 1,000-unit track
//   WorldStep/<layout>/1000         a whole PhysicsWorld fixed step (shapes, broadphase,
//                                   exact tests, contact messages) for 1,000 trigger
//                                   colliders on scene objects moved by the game
// A summary of the medians follows the runs.
//
// Sections: recorded traffic · the three ways of finding pairs · agreement check ·
// timed runs · registration and summary.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "AllocationCounter.h"
#include "BenchSummary.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Broadphase.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

#if BRISA_HAVE_BULLET
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <LinearMath/btAabbUtil2.h>
#endif

namespace {

using Platform::Aabb;
using Platform::ProxyPair;
using Platform::Vector3;

constexpr float kFixedStep = 0.02f;
constexpr float kTrackHalfWidth = 6;
constexpr float kTrackLength = 1000;
constexpr int kWarmUpSteps = 8;

enum class Layout { Sparse, Clustered };

const char* NameOf(Layout layout) {
    return layout == Layout::Sparse ? "Sparse" : "Clustered";
}

// ---- recorded traffic ------------------------------------------------------------

struct Mover {
    Vector3 position;  // sparse: on the track; clustered: inside the patch
    Vector3 velocity;
    float half;
};

// Steps of box bounds, played forwards then backwards so that playback never jumps.
class Recording {
public:
    Recording(Layout layout, int count, float trackLength, int steps)
        : _layout(layout), _trackLength(trackLength) {
        std::mt19937 random(20240611u + count);
        std::uniform_real_distribution<float> unit(0, 1);
        for (int i = 0; i < count; ++i) {
            Mover mover;
            mover.half = 0.4f + 0.2f * unit(random);
            mover.position.y = 0.5f + unit(random);
            if (layout == Layout::Sparse) {
                mover.position.x = (unit(random) * 2 - 1) * (kTrackHalfWidth - mover.half);
                mover.position.z = unit(random) * trackLength;
                mover.velocity = {(unit(random) * 2 - 1) * 1.5f, 0, 4 + 12 * unit(random)};
            } else {
                mover.position.x = (unit(random) * 2 - 1) * 3;
                mover.position.z = unit(random) * 6;
                mover.velocity = {(unit(random) * 2 - 1) * 2, 0, (unit(random) * 2 - 1) * 2};
            }
            _movers.push_back(mover);
        }
        for (int step = 0; step < steps; ++step) {
            _frames.push_back(Bounds());
            Advance();
        }
    }

    int count() const { return static_cast<int>(_movers.size()); }
    const std::vector<Aabb>& At(long step) const {
        const long frames = static_cast<long>(_frames.size());
        const long period = 2 * frames - 2;
        long phase = step % period;
        return _frames[phase < frames ? phase : period - phase];
    }

private:
    static void Bounce(float& position, float& velocity, float limit) {
        if (std::abs(position) > limit) {
            position = std::copysign(limit, position);
            velocity = -velocity;
        }
    }

    void Advance() {
        _clusterZ = std::fmod(_clusterZ + 10 * kFixedStep, _trackLength);
        for (Mover& mover : _movers) {
            mover.position += mover.velocity * kFixedStep;
            if (_layout == Layout::Sparse) {
                Bounce(mover.position.x, mover.velocity.x, kTrackHalfWidth - mover.half);
                if (mover.position.z >= _trackLength)
                    mover.position.z -= _trackLength;
            } else {
                Bounce(mover.position.x, mover.velocity.x, 3);
                float alongCentre = mover.position.z - 3;
                Bounce(alongCentre, mover.velocity.z, 3);
                mover.position.z = alongCentre + 3;
            }
        }
    }

    std::vector<Aabb> Bounds() const {
        std::vector<Aabb> boxes;
        boxes.reserve(_movers.size());
        for (const Mover& mover : _movers) {
            Vector3 centre = mover.position;
            if (_layout == Layout::Clustered)
                centre.z += _clusterZ;
            boxes.push_back(Aabb{centre - Vector3(mover.half), centre + Vector3(mover.half)});
        }
        return boxes;
    }

    Layout _layout;
    float _trackLength;
    float _clusterZ = 0;
    std::vector<Mover> _movers;
    std::vector<std::vector<Aabb>> _frames;
};

struct Workload {
    Layout layout;
    int count;
    float trackLength;

    bool operator<(const Workload& other) const {
        return std::tie(layout, count, trackLength) <
               std::tie(other.layout, other.count, other.trackLength);
    }
};

const Recording& RecordingOf(const Workload& workload) {
    static std::map<Workload, std::unique_ptr<Recording>> recordings;
    auto& slot = recordings[workload];
    if (!slot) {
        int steps = workload.count > 2000 ? 48 : 200;
        slot = std::make_unique<Recording>(workload.layout, workload.count, workload.trackLength,
                                           steps);
    }
    return *slot;
}

// ---- the three ways of finding pairs -----------------------------------------------

// Each runner turns one step of bounds into the full list of overlapping pairs of box
// indices, every pair once, smaller index first, in no particular order.

class OurBroadphase {
public:
    explicit OurBroadphase(const std::vector<Aabb>& boxes) {
        for (const Aabb& box : boxes)
            _proxies.push_back(_broadphase.CreateProxy(box));
    }
    void Step(const std::vector<Aabb>& boxes) {
        for (std::size_t i = 0; i < boxes.size(); ++i)
            _broadphase.SetBounds(_proxies[i], boxes[i]);
        _broadphase.FindPairs(pairs);
    }
    std::vector<ProxyPair> pairs;

private:
    Platform::Broadphase _broadphase;
    std::vector<int> _proxies;  // equal to the box index: ids are handed out in order
};

class BruteForce {
public:
    explicit BruteForce(const std::vector<Aabb>&) {}
    void Step(const std::vector<Aabb>& boxes) {
        pairs.clear();
        const int count = static_cast<int>(boxes.size());
        for (int i = 0; i < count; ++i) {
            for (int j = i + 1; j < count; ++j) {
                if (boxes[i].Overlaps(boxes[j]))
                    pairs.push_back({i, j});
            }
        }
    }
    std::vector<ProxyPair> pairs;
};

#if BRISA_HAVE_BULLET
btVector3 ToBullet(const Vector3& v) {
    return btVector3(v.x, v.y, v.z);
}

// With kDeferred, moved proxies are collided in one batch inside calculateOverlappingPairs
// instead of one by one inside setAabb: Bullet's faster setting when everything moves
// every step (about twice as fast here), so the comparisons use it. Velocity prediction
// stays off: it helps the sparse track and costs the clustered patch several times over.
template <bool kDeferred>
class BulletBroadphase {
public:
    explicit BulletBroadphase(const std::vector<Aabb>& boxes) {
        _broadphase.m_deferedcollide = kDeferred;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            void* index = reinterpret_cast<void*>(static_cast<std::intptr_t>(i));
            _proxies.push_back(_broadphase.createProxy(ToBullet(boxes[i].min),
                                                       ToBullet(boxes[i].max), BOX_SHAPE_PROXYTYPE,
                                                       index, 1, -1, nullptr));
        }
        _broadphase.calculateOverlappingPairs(nullptr);
    }
    ~BulletBroadphase() {
        for (btBroadphaseProxy* proxy : _proxies)
            _broadphase.destroyProxy(proxy, nullptr);
    }
    BulletBroadphase(const BulletBroadphase&) = delete;
    BulletBroadphase& operator=(const BulletBroadphase&) = delete;

    void Step(const std::vector<Aabb>& boxes) {
        for (std::size_t i = 0; i < boxes.size(); ++i)
            _broadphase.setAabb(_proxies[i], ToBullet(boxes[i].min), ToBullet(boxes[i].max),
                                nullptr);
        _broadphase.calculateOverlappingPairs(nullptr);
        pairs.clear();
        const btBroadphasePairArray& cached =
            _broadphase.getOverlappingPairCache()->getOverlappingPairArray();
        for (int k = 0; k < cached.size(); ++k) {
            const btBroadphaseProxy* a = cached[k].m_pProxy0;
            const btBroadphaseProxy* b = cached[k].m_pProxy1;
            if (!TestAabbAgainstAabb2(a->m_aabbMin, a->m_aabbMax, b->m_aabbMin, b->m_aabbMax))
                continue;
            int first = static_cast<int>(reinterpret_cast<std::intptr_t>(a->m_clientObject));
            int second = static_cast<int>(reinterpret_cast<std::intptr_t>(b->m_clientObject));
            pairs.push_back(first < second ? ProxyPair{first, second} : ProxyPair{second, first});
        }
    }
    std::vector<ProxyPair> pairs;

private:
    btDbvtBroadphase _broadphase;
    std::vector<btBroadphaseProxy*> _proxies;
};
#endif

// ---- agreement check -------------------------------------------------------------

std::vector<ProxyPair> Sorted(std::vector<ProxyPair> pairs) {
    std::sort(pairs.begin(), pairs.end(), [](const ProxyPair& x, const ProxyPair& y) {
        return x.first != y.first ? x.first < y.first : x.second < y.second;
    });
    return pairs;
}

[[noreturn]] void Disagree(const Workload& workload, long step, const char* who, std::size_t found,
                           std::size_t expected) {
    std::fprintf(stderr,
                 "physics_bench: %s found %zu pairs where brute force found %zu (%s, %d "
                 "colliders, step %ld). The broadphases disagree; nothing was timed.\n",
                 who, found, expected, NameOf(workload.layout), workload.count, step);
    std::abort();
}

// Plays a full forward-and-back cycle of the recording (a shorter stretch for big
// workloads) through all three and requires identical pair sets at every step.
void CheckAgreement(const Workload& workload) {
    const Recording& recording = RecordingOf(workload);
    const long steps = workload.count > 2000 ? 24 : 400;
    OurBroadphase ours(recording.At(0));
    BruteForce brute(recording.At(0));
#if BRISA_HAVE_BULLET
    BulletBroadphase<true> bullet(recording.At(0));
    BulletBroadphase<false> bulletDefault(recording.At(0));
#endif
    for (long step = 0; step < steps; ++step) {
        const std::vector<Aabb>& boxes = recording.At(step);
        brute.Step(boxes);
        ours.Step(boxes);
        std::vector<ProxyPair> expected = Sorted(brute.pairs);
        if (Sorted(ours.pairs) != expected)
            Disagree(workload, step, "our broadphase", ours.pairs.size(), expected.size());
#if BRISA_HAVE_BULLET
        bullet.Step(boxes);
        if (Sorted(bullet.pairs) != expected)
            Disagree(workload, step, "Bullet's btDbvtBroadphase", bullet.pairs.size(),
                     expected.size());
        bulletDefault.Step(boxes);
        if (Sorted(bulletDefault.pairs) != expected)
            Disagree(workload, step, "Bullet's btDbvtBroadphase (default settings)",
                     bulletDefault.pairs.size(), expected.size());
#endif
    }
}

// ---- timed runs ------------------------------------------------------------------

template <typename Runner>
void TimePairs(benchmark::State& state, Workload workload) {
    const Recording& recording = RecordingOf(workload);
    Runner runner(recording.At(0));
    long step = 0;
    for (; step < kWarmUpSteps; ++step)
        runner.Step(recording.At(step));
    double pairs = 0;
    const std::uint64_t allocationsBefore = Bench::AllocationCount();
    for (auto _ : state) {
        runner.Step(recording.At(step++));
        benchmark::DoNotOptimize(runner.pairs.data());
        pairs += static_cast<double>(runner.pairs.size());
    }
    const double allocations = static_cast<double>(Bench::AllocationCount() - allocationsBefore);
    state.counters["pairs"] = benchmark::Counter(pairs, benchmark::Counter::kAvgIterations);
    state.counters["allocs_per_step"] =
        benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
    state.counters["time_per_collider"] = benchmark::Counter(
        static_cast<double>(workload.count),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Counts contact messages, so the world has a listener on every object.
class ContactCounter : public Platform::Behaviour {
public:
    explicit ContactCounter(long& count) : _count(count) {}
    void OnTriggerEnter(Platform::Collider&) override { ++_count; }
    void OnTriggerExit(Platform::Collider&) override { ++_count; }

private:
    long& _count;
};

void TimeWorldStep(benchmark::State& state, Workload workload) {
    const Recording& recording = RecordingOf(workload);
    Platform::Debug::SetPrinting(false);
    long messages = 0;
    {
        Platform::Engine engine;
        Platform::Physics::Install(engine);
        std::vector<Platform::Transform*> transforms;
        for (const Aabb& box : recording.At(0)) {
            Platform::GameObject& object = Platform::GameObject::Create("mover");
            object.GetTransform().SetPosition((box.min + box.max) * 0.5f);
            auto& collider = object.AddComponent<Platform::BoxCollider>();
            collider.SetSize(box.max - box.min);
            collider.SetIsTrigger(true);
            object.AddComponent<ContactCounter>(messages);
            transforms.push_back(&object.GetTransform());
        }
        long step = 0;
        auto play = [&] {
            const std::vector<Aabb>& boxes = recording.At(step++);
            for (std::size_t i = 0; i < boxes.size(); ++i)
                transforms[i]->SetPosition((boxes[i].min + boxes[i].max) * 0.5f);
            engine.Step(kFixedStep);
        };
        for (int i = 0; i < kWarmUpSteps; ++i)
            play();
        messages = 0;
        const std::uint64_t allocationsBefore = Bench::AllocationCount();
        for (auto _ : state)
            play();
        const double allocations =
            static_cast<double>(Bench::AllocationCount() - allocationsBefore);
        state.counters["contacts"] = Platform::Physics::World().ContactCount();
        state.counters["messages_per_step"] =
            benchmark::Counter(static_cast<double>(messages), benchmark::Counter::kAvgIterations);
        state.counters["allocs_per_step"] =
            benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
    }
}

// ---- registration and summary ----------------------------------------------------

struct Entry {
    std::string name;
    Workload workload;
    void (*time)(benchmark::State&, Workload);
};

std::vector<Entry> Entries() {
    std::vector<Entry> entries;
    auto addTrio = [&](const std::string& prefix, const std::string& suffix, Workload workload,
                       bool withReferences) {
        entries.push_back({prefix + "/Ours/" + suffix, workload, &TimePairs<OurBroadphase>});
#if BRISA_HAVE_BULLET
        entries.push_back(
            {prefix + "/Bullet/" + suffix, workload, &TimePairs<BulletBroadphase<true>>});
#endif
        if (!withReferences)
            return;
#if BRISA_HAVE_BULLET
        entries.push_back(
            {prefix + "/BulletDefault/" + suffix, workload, &TimePairs<BulletBroadphase<false>>});
#endif
        entries.push_back({prefix + "/BruteForce/" + suffix, workload, &TimePairs<BruteForce>});
    };
    for (Layout layout : {Layout::Sparse, Layout::Clustered})
        addTrio("Pairs", std::string(NameOf(layout)) + "/1000", {layout, 1000, kTrackLength}, true);
    for (int count : {100, 1000, 10000}) {
        addTrio("Scaling", std::to_string(count),
                {Layout::Sparse, count, static_cast<float>(count)}, false);
    }
    for (int count : {100, 1000, 10000})
        addTrio("ScalingFixedTrack", std::to_string(count), {Layout::Sparse, count, kTrackLength},
                false);
    for (Layout layout : {Layout::Sparse, Layout::Clustered}) {
        entries.push_back({std::string("WorldStep/") + NameOf(layout) + "/1000",
                           {layout, 1000, kTrackLength},
                           &TimeWorldStep});
    }
    return entries;
}

// Median nanoseconds per fixed step of a benchmark, when it ran.
std::optional<double> Nanoseconds(const Bench::RecordingReporter& results,
                                  const std::string& name) {
    auto figure = results.Find(name);
    return figure ? std::optional<double>(figure->nanoseconds) : std::nullopt;
}

void PrintSummary(const Bench::RecordingReporter& results, std::FILE* out) {
    std::fprintf(out, "\nphysics_bench summary (median ns per fixed step)\n");
#if BRISA_HAVE_BULLET
    std::fprintf(out,
                 "  ours vs Bullet's btDbvtBroadphase, deferred collide (target: ours <= 1.5 x "
                 "Bullet)\n");
    auto compare = [&](const std::string& prefix, const std::string& suffix) {
        auto ours = Nanoseconds(results, prefix + "/Ours/" + suffix);
        auto bullet = Nanoseconds(results, prefix + "/Bullet/" + suffix);
        if (!ours || !bullet)
            return;
        double ratio = *ours / *bullet;
        std::fprintf(out, "    %-28s ours %10.0f  Bullet %10.0f  ratio %5.2f  %s\n",
                     (prefix + "/" + suffix).c_str(), *ours, *bullet, ratio,
                     ratio <= 1.5 ? "ok" : "MISSED");
    };
    for (const char* suffix : {"Sparse/1000", "Clustered/1000"})
        compare("Pairs", suffix);
    for (const char* suffix : {"100", "1000", "10000"})
        compare("Scaling", suffix);
    for (const char* suffix : {"100", "1000", "10000"})
        compare("ScalingFixedTrack", suffix);
#endif
    std::fprintf(out, "  growth of the time per 10x colliders (exponent; 1.0 = linear)\n");
    for (const char* prefix : {"Scaling", "ScalingFixedTrack"}) {
        for (const char* who : {"Ours", "Bullet"}) {
            const std::string base = std::string(prefix) + "/" + who + "/";
            auto t100 = Nanoseconds(results, base + "100");
            auto t1000 = Nanoseconds(results, base + "1000");
            auto t10000 = Nanoseconds(results, base + "10000");
            if (!t100 || !t1000 || !t10000)
                continue;
            std::fprintf(out,
                         "    %-24s 100->1000 %.2f, 1000->10000 %.2f; ns/collider %.1f, %.1f, "
                         "%.1f\n",
                         (std::string(prefix) + "/" + who).c_str(), std::log10(*t1000 / *t100),
                         std::log10(*t10000 / *t1000), *t100 / 100, *t1000 / 1000, *t10000 / 10000);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    std::vector<Entry> entries = Entries();
    std::vector<Workload> checked;
    for (const Entry& entry : entries) {
        bool seen = std::any_of(checked.begin(), checked.end(), [&](const Workload& w) {
            return !(w < entry.workload) && !(entry.workload < w);
        });
        if (!seen) {
            CheckAgreement(entry.workload);
            checked.push_back(entry.workload);
        }
        benchmark::RegisterBenchmark(entry.name.c_str(), entry.time, entry.workload);
    }
    Bench::RecordingReporter reporter(benchmark::CreateDefaultDisplayReporter());
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintSummary(reporter, stderr);
    benchmark::Shutdown();
    return 0;
}
