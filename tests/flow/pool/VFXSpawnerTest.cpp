/*
 * Checks that VFXSpawner takes effects from the pool, places them and switches them off when their
 * duration ends. The spawn calls are static and take no pool, yet they must find the one the
 * fixture has set up with two Spark copies. Tests spawn, step time, then look at the active flag
 * and the parent. An effect whose time is up must be inactive and back under the pool, ready for
 * reuse.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "flow/pool/ObjectPool.h"
#include "flow/pool/VFXSpawner.h"
#include "helpers/EngineFixture.h"
#include "platform/math/Random.h"

using namespace Platform;
using Brisa::Game::ObjectPool;
using Brisa::Game::VFXSpawner;

namespace {

class VFXSpawnerTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        pool = &Create("Pool").AddComponent<ObjectPool>();
        GameObject& original = Create("Spark");
        original.SetActive(false);
        pool->Pools().push_back({"Spark", &original, 2});
        // Runs the pool's first frame, so the two copies are stocked before a test begins.
        Step();
    }
    // Whole seconds of real time at 60 frames per second.
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

    ObjectPool* pool = nullptr;
    const Quaternion identity{1, 0, 0, 0};
};

TEST_F(VFXSpawnerTest, ADurationRunsInScaledGameTime) {
    // At half speed a duration of 2 lasts 4 real seconds: still on after 3.9, off after 4.1.
    engine.time().timeScale = 0.5f;
    GameObject* effect = VFXSpawner::SpawnVFX("Spark", Vector3(1, 2, 3), identity, 2.0f);
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->ActiveSelf());

    StepSeconds(3.9f);
    EXPECT_TRUE(effect->ActiveSelf()) << "1.95 s of game time";
    StepSeconds(0.2f);
    EXPECT_FALSE(effect->ActiveSelf()) << "2.05 s of game time";
    EXPECT_EQ(effect->GetTransform().Parent(), &pool->GetTransform());
}

TEST_F(VFXSpawnerTest, PlacesTheEffectByEachForm) {
    GameObject& marker = Create("Marker");
    marker.GetTransform().SetPosition({4, 5, 6});
    GameObject& parent = Create("Parent");
    parent.GetTransform().SetPosition({10, 0, 0});
    // Reparenting keeps the world position, so the marker stays at (4, 5, 6). The parent's offset
    // lets the cases tell world placement from local.
    marker.GetTransform().SetParent(&parent.GetTransform());  // local (-6, 5, 6)
    const Vector3 euler{0, 90, 0};

    struct Case {
        const char* form;
        std::function<GameObject*()> spawn;
        Vector3 worldPosition;
        Quaternion worldRotation;
        Transform* parent;
    };
    Transform* pooled = &pool->GetTransform();
    Transform* under = &parent.GetTransform();
    const Case cases[] = {
        {"transform, quaternion",
         [&] {
             return VFXSpawner::SpawnVFX("Spark", marker.GetTransform(), Mathf::Euler(euler), 1);
         },
         {4, 5, 6},
         Mathf::Euler(euler),
         pooled},
        {"position, quaternion",
         [&] { return VFXSpawner::SpawnVFX("Spark", Vector3(1, 2, 3), identity, 1); },
         {1, 2, 3},
         identity,
         pooled},
        {"position, Euler degrees",
         [&] { return VFXSpawner::SpawnVFX("Spark", Vector3(1, 2, 3), euler, 1); },
         {1, 2, 3},
         Mathf::Euler(euler),
         pooled},
        {"parent, transform",
         [&] {
             // The pose comes from the marker and the parent from the first argument, so the
             // effect lands at the marker's world position rather than at the parent's.
             return VFXSpawner::SpawnVFX("Spark", parent.GetTransform(), marker.GetTransform(), 1);
         },
         {4, 5, 6},
         identity,
         under},
        {"parent, offset",
         [&] { return VFXSpawner::SpawnVFX("Spark", parent.GetTransform(), Vector3(0, 1, 0), 1); },
         {10, 1, 0},
         identity,
         under},
    };
    // The cases share one pool of two copies. Each waits 1.1 s, past its duration of 1, so its
    // copy is idle again before the next case spawns.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        GameObject* effect = c.spawn();
        ASSERT_NE(effect, nullptr);
        EXPECT_TRUE(effect->ActiveSelf());
        EXPECT_EQ(effect->GetTransform().Parent(), c.parent);
        Vector3 position = effect->GetTransform().Position();
        EXPECT_NEAR(glm::distance(position, c.worldPosition), 0.0f, 1e-4f);
        EXPECT_LT(Mathf::Angle(effect->GetTransform().Rotation(), c.worldRotation), 0.01f);

        StepSeconds(1.1f);
        EXPECT_FALSE(effect->ActiveSelf());
        // This matters for the two parented cases, whose copies must move back under the pool when
        // they end.
        EXPECT_EQ(effect->GetTransform().Parent(), pooled);
    }
    // The pool's own parented form takes a copy out of its queue; the spawner's parented forms
    // must not, or the count would fall below 2.
    EXPECT_EQ(pool->QueuedCount("Spark"), 2) << "every form keeps the copies in circulation";
    EXPECT_EQ(VFXSpawner::SpawnVFX("Nope", Vector3(0.0f), identity, 1), nullptr);
}

TEST_F(VFXSpawnerTest, WithoutADurationTheEffectStaysOn) {
    GameObject& marker = Create("Marker");
    GameObject* effect = VFXSpawner::SpawnVFX("Spark", marker.GetTransform(), identity);
    // 1800 frames pass without a timer switching the effect off.
    StepSeconds(30);
    EXPECT_TRUE(effect->ActiveSelf());
}

// The first spawn's timer must not switch off the copy once it serves a later spawn.
TEST_F(VFXSpawnerTest, AnEarlierTimerLeavesARespawnedCopyAlone) {
    // Its timer is due at 2 s. The copy is handed back at 1 s and spawned again for 2 s, so the
    // second use must last until 3 s.
    GameObject* effect = VFXSpawner::SpawnVFX("Spark", Vector3(0.0f), identity, 2.0f);
    VFXSpawner::SpawnVFX("Spark", Vector3(0.0f), identity, 0.5f);  // the other copy
    StepSeconds(1);
    effect->SetActive(false);  // finished early; its owner hands it back
    // Each spawn requeues its copy at the back, so after two spawns this one is at the front
    // again. Without that the test would not exercise reuse.
    ASSERT_EQ(VFXSpawner::SpawnVFX("Spark", Vector3(0.0f), identity, 2.0f), effect);

    // Now at 2.5 s: past the first timer's end at 2 s, before the second's at 3 s.
    StepSeconds(1.5f);  // the first timer has run out
    EXPECT_TRUE(effect->ActiveSelf());
    // Now at 3.5 s, so the second timer has ended the effect.
    StepSeconds(1);
    EXPECT_FALSE(effect->ActiveSelf());
}

TEST_F(VFXSpawnerTest, TheDiceRollDecidesWhetherAnythingSpawns) {
    GameObject& marker = Create("Marker");
    // A fixed seed makes the rolls repeatable, so the range for 50 cannot fail by chance from run
    // to run.
    Rand::Seed(Rand::DefaultSeed);
    struct Case {
        int chance;
        int low;
        int high;
    };
    // 50 succeeds with probability 49/99: about 495 of 1000.
    const Case cases[] = {{100, 1000, 1000}, {1, 0, 0}, {0, 0, 0}, {50, 440, 550}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chance);
        int spawned = 0;
        for (int i = 0; i < 500; ++i) {
            GameObject* a = VFXSpawner::SpawnCertainVFXRandomly("Spark", marker.GetTransform(),
                                                                identity, 1, c.chance);
            GameObject* b = VFXSpawner::SpawnCertainVFXRandomly("Spark", pool->GetTransform(),
                                                                marker.GetTransform(), 1, c.chance);
            for (GameObject* effect : {a, b}) {
                if (effect) {
                    ++spawned;
                    // No frames are stepped here, so the durations never run out. Switching the
                    // copies off by hand lets the next round reuse them instead of growing the
                    // pool.
                    effect->SetActive(false);
                }
            }
        }
        EXPECT_GE(spawned, c.low);
        EXPECT_LE(spawned, c.high);
    }
}

}  // namespace
