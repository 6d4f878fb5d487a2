// The object pool under a bullet-hell load: every frame the 1,000 objects handed out in
// the previous frame go back (deactivated) and 1,000 are taken again, then the frame
// runs with them in play. Once the pool is warm this must allocate nothing. One iteration
// is one frame; time_per_spawn is the frame's time divided by the spawns, so it includes
// the return and the objects' share of the frame.
//
//   PoolSpawnReturn/N       SpawnFromPool with a quaternion, N per frame
//   PoolSpawnReturnEuler/N  the same with Euler angles
//   PoolSpawnFloor/N        the same kind of objects (children of one holder, as the pool's
//                           copies are children of the pool) switched on, placed and
//                           switched off from a plain array: the frame without the pool
//   VfxTimedSpawn/N         VFXSpawner with a one-frame duration, so the pool's timer hands
//                           every effect back; each timer is a routine, whose frame is a
//                           heap allocation (shown for information, not held to zero)
//
// The pool has three small stocks besides the one under load, so every request also moves
// its tag to the head of the usage order.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "flow/pool/ObjectPool.h"
#include "flow/pool/VFXSpawner.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/resources/ComponentRegistry.h"

namespace {

using Brisa::Game::ObjectPool;
using Platform::GameObject;
using Platform::Quaternion;
using Platform::Vector3;

constexpr float kFrameStep = 1.0f / 60.0f;
constexpr int kWarmUpFrames = 4;

// Counts global operator new calls from construction until Report.
class AllocationProbe {
public:
    AllocationProbe() : _start(Bench::AllocationCount()) {}

    void Report(benchmark::State& state) const {
        const auto made = static_cast<double>(Bench::AllocationCount() - _start);
        state.counters["allocs_per_frame"] =
            benchmark::Counter(made, benchmark::Counter::kAvgIterations);
    }

private:
    std::uint64_t _start;
};

void ReportPerSpawn(benchmark::State& state, std::int64_t spawnsPerFrame) {
    state.SetItemsProcessed(state.iterations() * spawnsPerFrame);
    state.counters["time_per_spawn"] = benchmark::Counter(
        static_cast<double>(spawnsPerFrame),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// What a bullet does while it flies.
class Mover : public Platform::Behaviour {
public:
    void Update() override { GetTransform().Translate(Vector3(0, 0, 0.1f)); }
};

GameObject& MakeTemplate(const char* name) {
    GameObject& original = GameObject::Create(name);
    original.AddComponent<Mover>();
    original.SetActive(false);
    return original;
}

ObjectPool& MakePool(int bullets) {
    ObjectPool& pool = GameObject::Create("Pool").AddComponent<ObjectPool>();
    pool.Pools().push_back({"Bullet", &MakeTemplate("Bullet"), bullets});
    for (const char* tag : {"Coin", "Spark", "Junk"})
        pool.Pools().push_back({tag, &MakeTemplate(tag), 10});
    return pool;
}

int ChildCount(const ObjectPool& pool) {
    return pool.GetTransform().ChildCount();
}

Vector3 Lane(int i) {
    return Vector3(static_cast<float>(i % 32), 0, static_cast<float>(i / 32));
}

// One frame of the load: last frame's objects go back, `count` are taken, the frame runs.
template <typename SpawnOne>
void RunFrame(Platform::Engine& engine, std::vector<GameObject*>& inPlay, int count,
              SpawnOne&& spawnOne) {
    for (GameObject* object : inPlay) {
        if (object)
            object->SetActive(false);
    }
    for (int i = 0; i < count; ++i)
        inPlay[static_cast<std::size_t>(i)] = spawnOne(i);
    engine.Step(kFrameStep);
}

template <typename SpawnOne>
void RunPoolLoad(benchmark::State& state, SpawnOne&& spawnOne) {
    const int count = static_cast<int>(state.range(0));
    Platform::Engine engine;
    ObjectPool& pool = MakePool(count);
    engine.Step(kFrameStep);
    std::vector<GameObject*> inPlay(static_cast<std::size_t>(count));
    for (int frame = 0; frame < kWarmUpFrames; ++frame)
        RunFrame(engine, inPlay, count, [&](int i) { return spawnOne(pool, i); });
    const int warmChildren = ChildCount(pool);

    AllocationProbe allocations;
    for (auto _ : state)
        RunFrame(engine, inPlay, count, [&](int i) { return spawnOne(pool, i); });
    allocations.Report(state);

    if (ChildCount(pool) != warmChildren)
        state.SkipWithError("the pool made new copies after warming up");
    ReportPerSpawn(state, count);
}

void PoolSpawnReturn(benchmark::State& state) {
    const Quaternion rotation{1, 0, 0, 0};
    RunPoolLoad(state, [&](ObjectPool& pool, int i) {
        return pool.SpawnFromPool("Bullet", Lane(i), rotation);
    });
}

void PoolSpawnReturnEuler(benchmark::State& state) {
    const Vector3 euler{0, 90, 0};
    RunPoolLoad(state, [&](ObjectPool& pool, int i) {
        return pool.SpawnFromPool("Bullet", Lane(i), euler);
    });
}

void PoolSpawnFloor(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Platform::Engine engine;
    // Children of one holder, as the pool's copies are children of the pool.
    GameObject& holder = GameObject::Create("Holder");
    std::vector<GameObject*> objects;
    for (int i = 0; i < count; ++i) {
        GameObject& copy = GameObject::Create("Bullet", &holder.GetTransform());
        copy.AddComponent<Mover>();
        copy.SetActive(false);
        objects.push_back(&copy);
    }
    const Quaternion rotation{1, 0, 0, 0};
    std::vector<GameObject*> inPlay(static_cast<std::size_t>(count));
    auto spawnOne = [&](int i) {
        GameObject* object = objects[static_cast<std::size_t>(i)];
        object->SetActive(true);
        object->GetTransform().SetPositionAndRotation(Lane(i), rotation);
        return object;
    };
    for (int frame = 0; frame < kWarmUpFrames; ++frame)
        RunFrame(engine, inPlay, count, spawnOne);

    AllocationProbe allocations;
    for (auto _ : state)
        RunFrame(engine, inPlay, count, spawnOne);
    allocations.Report(state);
    ReportPerSpawn(state, count);
}

// Effects live one frame: each frame's timers hand last frame's effects back, and the
// frame spawns as many again.
void VfxTimedSpawn(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Platform::Engine engine;
    ObjectPool& pool = MakePool(2 * count);
    engine.Step(kFrameStep);
    const Quaternion rotation{1, 0, 0, 0};
    auto frame = [&] {
        for (int i = 0; i < count; ++i)
            Brisa::Game::VFXSpawner::SpawnVFX("Bullet", Lane(i), rotation, kFrameStep * 0.5f);
        engine.Step(kFrameStep);
    };
    for (int i = 0; i < kWarmUpFrames; ++i)
        frame();
    const int warmChildren = ChildCount(pool);

    AllocationProbe allocations;
    for (auto _ : state)
        frame();
    allocations.Report(state);

    if (ChildCount(pool) != warmChildren)
        state.SkipWithError("the pool made new copies after warming up");
    ReportPerSpawn(state, count);
}

}  // namespace

BENCHMARK(PoolSpawnReturn)->Arg(1'000)->Arg(10'000);
BENCHMARK(PoolSpawnReturnEuler)->Arg(1'000);
BENCHMARK(PoolSpawnFloor)->Arg(1'000)->Arg(10'000);
BENCHMARK(VfxTimedSpawn)->Arg(1'000);

int main(int argc, char** argv) {
    Platform::Debug::SetPrinting(false);
    // The pool copies its templates through the registry.
    Platform::ComponentRegistry::Instance().Register<Mover>("Mover");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
