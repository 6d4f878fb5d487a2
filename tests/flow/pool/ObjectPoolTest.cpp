/*
 * Checks how ObjectPool stocks copies per tag, hands them out, grows when a tag runs short and
 * trims the other tags. Stocks are listed on the component before the first Step or spawn, because
 * either of these sets the pool up. The world-placement forms put a copy back in its queue at
 * once, so queue counts include copies in use, and the active flag of the front copy decides
 * whether it can be reused.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "flow/pool/ObjectPool.h"
#include "helpers/EngineFixture.h"
#include "platform/resources/Instantiate.h"
#include "platform/resources/Resources.h"

using namespace Platform;
using Brisa::Game::ObjectPool;

namespace {

class ObjectPoolTest : public TestSupport::EngineTest {
protected:
    // A pool with one stock per (tag, size); each template is an inactive scene object
    // named after its tag, so its copies are "<tag>(Clone)". The pool is not set up yet.
    ObjectPool& MakePool(const std::vector<std::pair<std::string, int>>& stocks) {
        // The entries go in after the component is added, which works because setup waits for the
        // first frame or the first request.
        ObjectPool& made = Create("Pool").AddComponent<ObjectPool>();
        for (const auto& [tag, size] : stocks)
            made.Pools().push_back({tag, &Template(tag), size});
        return made;
    }
    GameObject& Template(const std::string& tag) {
        GameObject& original = Create(tag);
        original.SetActive(false);
        return original;
    }
    int Copies(const std::string& tag) {
        int count = 0;
        engine.GetScene().ForEachObject([&](GameObject& object) {
            // The comparison adds 0 or 1. The template lacks the suffix and is not counted, nor is
            // a copy already marked for destruction.
            count += object.name() == tag + "(Clone)" && !object.IsDestroyRequested();
            return true;
        });
        return count;
    }
    GameObject* Spawn(ObjectPool& pool, const std::string& tag) {
        return pool.SpawnFromPool(tag, Vector3(0.0f), Quaternion(1, 0, 0, 0));
    }
};

// Compares by the angle between the two, so rounding in the conversions does not fail a test.
bool SameRotation(const Quaternion& a, const Quaternion& b) {
    return Mathf::Angle(a, b) < 0.01f;
}

TEST_F(ObjectPoolTest, SetsUpInactiveCopiesUnderItselfAndLeavesOutBadEntries) {
    // The second Coin entry is rejected whole: the first one wins, so the count stays 3 rather
    // than 5 or 8.
    ObjectPool& pool = MakePool({{"Coin", 3}, {"Junk", 2}, {"Coin", 5}});
    pool.Pools().push_back({"NoTemplate", nullptr, 2});
    Step();

    ASSERT_TRUE(pool.IsSetUp());
    EXPECT_EQ(pool.QueuedCount("Coin"), 3);
    EXPECT_EQ(pool.QueuedCount("Junk"), 2);
    // -1 means the tag has no queue at all, as distinct from an empty one.
    EXPECT_EQ(pool.QueuedCount("NoTemplate"), -1);
    EXPECT_EQ(pool.TagUsageOrder(), (std::vector<std::string>{"Coin", "Junk"}));
    EXPECT_EQ(log.Count(LogType::Error), 2);
    EXPECT_TRUE(log.Contains(LogType::Error, "Pool with tag Coin is listed twice"));
    EXPECT_TRUE(log.Contains(LogType::Error, "Pool with tag NoTemplate has no template"));
    for (Transform* child : pool.GetTransform().Children())
        EXPECT_FALSE(child->GetGameObject().ActiveSelf()) << child->GetGameObject().name();
    // 3 Coin and 2 Junk copies; the two rejected entries add no children.
    EXPECT_EQ(pool.GetTransform().ChildCount(), 5);
}

TEST_F(ObjectPoolTest, FourthSpawnOfAFullTagCreatesOneAndTrimsOneIdleCopyOfEveryOtherTag) {
    ObjectPool& pool = MakePool({{"One", 1}, {"Two", 2}, {"Bullet", 3}, {"Five", 5}});
    Step();
    for (int i = 0; i < 3; ++i)
        ASSERT_NE(Spawn(pool, "Bullet"), nullptr);
    EXPECT_EQ(Copies("Bullet"), 3) << "the stock serves the first three";
    // Spawning moves Bullet to the front, and the others keep the order they were listed in.
    EXPECT_EQ(pool.TagUsageOrder(), (std::vector<std::string>{"Bullet", "One", "Two", "Five"}));

    // All three Bullet copies are still active, so the front one cannot be reused and the pool has
    // to create a copy.
    GameObject* fourth = Spawn(pool, "Bullet");
    ASSERT_NE(fourth, nullptr);
    EXPECT_TRUE(fourth->ActiveSelf());
    EXPECT_EQ(fourth->GetTransform().Parent(), &pool.GetTransform());
    Step();

    struct Expected {
        const char* tag;
        int copies;
    };
    // Bullet grows from 3 to 4. Two drops from 2 to 1 and Five from 5 to 4, while One keeps its
    // only copy: trimming does not empty a tag.
    const Expected expected[] = {{"Bullet", 4}, {"One", 1}, {"Two", 1}, {"Five", 4}};
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.tag);
        EXPECT_EQ(Copies(e.tag), e.copies);
        EXPECT_EQ(pool.QueuedCount(e.tag), e.copies);
    }
}

TEST_F(ObjectPoolTest, AReturnedCopyComesBackOnlyWhenItReachesTheFront) {
    ObjectPool& pool = MakePool({{"Coin", 3}});
    Step();
    GameObject* first = Spawn(pool, "Coin");
    GameObject* second = Spawn(pool, "Coin");
    GameObject* third = Spawn(pool, "Coin");

    // The queue is now first, second, third. Only the front is examined, so the idle second is
    // passed over and a new copy is made.
    second->SetActive(false);
    GameObject* fourth = Spawn(pool, "Coin");  // the front (first) is still in use
    EXPECT_NE(fourth, second);
    EXPECT_EQ(Copies("Coin"), 4);

    // The miss left first at the front. Once idle it is served and requeued at the back, which
    // brings second, idle all along, to the front.
    first->SetActive(false);
    EXPECT_EQ(Spawn(pool, "Coin"), first);
    EXPECT_EQ(Spawn(pool, "Coin"), second);
    EXPECT_NE(third, nullptr);
}

TEST_F(ObjectPoolTest, PlacesCopiesByEachForm) {
    ObjectPool& pool = MakePool({{"Fx", 2}});
    GameObject& parent = Create("Parent");
    parent.GetTransform().SetPosition({5, 0, 0});
    Step();
    const Vector3 at{1, 2, 3};
    const Vector3 euler{0, 90, 0};

    GameObject* byQuaternion = pool.SpawnFromPool("Fx", at, Mathf::Euler(euler));
    ASSERT_NE(byQuaternion, nullptr);
    EXPECT_EQ(byQuaternion->GetTransform().Position(), at);
    EXPECT_TRUE(SameRotation(byQuaternion->GetTransform().Rotation(), Mathf::Euler(euler)));

    // Takes the other copy of the two and leaves it inactive, which matters for the last spawns of
    // this test.
    GameObject* byEuler = pool.SpawnFromPool("Fx", at, euler, false);
    ASSERT_NE(byEuler, nullptr);
    EXPECT_FALSE(byEuler->ActiveSelf()) << "shouldActivate false";
    EXPECT_TRUE(SameRotation(byEuler->GetTransform().Rotation(), Mathf::Euler(euler)));
    EXPECT_EQ(pool.QueuedCount("Fx"), 2) << "world forms queue the copy again";

    // Both copies were requeued in spawn order, so this one is at the front again and the next
    // spawn must pick it.
    byQuaternion->SetActive(false);
    GameObject* parented = pool.SpawnFromPool("Fx", parent.GetTransform());
    ASSERT_EQ(parented, byQuaternion);
    EXPECT_EQ(parented->GetTransform().Parent(), &parent.GetTransform());
    // The parented form resets the local pose, so the copy sits exactly on its parent at (5, 0,
    // 0).
    EXPECT_EQ(parented->GetTransform().LocalPosition(), Vector3(0.0f));
    EXPECT_TRUE(SameRotation(parented->GetTransform().LocalRotation(), Quaternion(1, 0, 0, 0)));
    EXPECT_EQ(pool.QueuedCount("Fx"), 1) << "the parented form leaves circulation";

    // Idle again, but no longer queued. The next spawn finds byEuler, still inactive; the one
    // after finds byEuler in use and creates a new copy.
    parented->SetActive(false);
    EXPECT_EQ(Spawn(pool, "Fx"), byEuler) << "never handed out again";
    EXPECT_NE(Spawn(pool, "Fx"), parented);
}

TEST_F(ObjectPoolTest, AnUnknownTagWarnsAndSpawnsNothing) {
    ObjectPool& pool = MakePool({{"Coin", 1}});
    GameObject& parent = Create("Parent");
    Step();
    // Counted after the setup step, so the stocked copy is included and any further object would
    // come from the failed spawns.
    int objects = engine.GetScene().ObjectCount();

    EXPECT_EQ(Spawn(pool, "Nope"), nullptr);
    EXPECT_EQ(pool.SpawnFromPool("Nope", Vector3(0.0f), Vector3(0.0f)), nullptr);
    EXPECT_EQ(pool.SpawnFromPool("Nope", parent.GetTransform()), nullptr);

    // One warning for each of the three forms. Asserted, because the next line reads the last
    // entry.
    ASSERT_EQ(log.Count(LogType::Warning), 3);
    EXPECT_EQ(log.Entries().back().message, "Pool with tagNopedoes not exist");
    EXPECT_EQ(engine.GetScene().ObjectCount(), objects);
    // A failed request must not add its tag to the usage order.
    EXPECT_EQ(pool.TagUsageOrder(), std::vector<std::string>{"Coin"});
}

// A component may ask in its own Start, before the pool's first frame.
TEST_F(ObjectPoolTest, ARequestBeforeTheFirstFrameSetsThePoolUp) {
    ObjectPool& pool = MakePool({{"Coin", 2}});
    EXPECT_NE(Spawn(pool, "Coin"), nullptr);
    // The pool's own first frame must not stock it again: 2 copies, not 4.
    Step();
    EXPECT_EQ(Copies("Coin"), 2);
    EXPECT_EQ(log.Count(LogType::Warning), 0);
}

// A copy put under a level that is destroyed later is gone from its queue too.
TEST_F(ObjectPoolTest, CopiesDestroyedElsewhereAreDroppedFromTheQueue) {
    ObjectPool& pool = MakePool({{"Coin", 1}, {"Junk", 2}});
    GameObject& level = Create("Level");
    Step();
    GameObject* coin = Spawn(pool, "Coin");
    // The copy is still in the Coin queue while it hangs under the level, so destroying the level
    // leaves a dead entry there.
    coin->GetTransform().SetParent(&level.GetTransform());
    coin->SetActive(false);
    Destroy(level);
    Step();

    // The dead entry is discarded, which empties the queue and forces a creation. The count is
    // then 1 for the new copy, not 2.
    GameObject* next = Spawn(pool, "Coin");
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->ActiveSelf());
    EXPECT_EQ(pool.QueuedCount("Coin"), 1);
    EXPECT_EQ(Copies("Junk"), 1) << "the creation still trims the others";
}

TEST_F(ObjectPoolTest, ReadsItsStocksFromData) {
    GameObject* original = Resources::LoadTemplateFromText("Pool.json", R"({
        "name": "Pool",
        "components": [{"type": "ObjectPool", "fields": {"pools": [
            {"tag": "Coin", "template": {"object": "Coin"}, "size": 2}]}}],
        "children": [{"name": "Coin", "active": false}]
    })");
    ASSERT_NE(original, nullptr);
    // The copied pool's template must resolve to the Coin child in the data; otherwise there would
    // be nothing to stock from.
    auto* pool = Instantiate(*original).GetComponent<ObjectPool>();
    ASSERT_NE(pool, nullptr);
    Step();
    EXPECT_EQ(pool->QueuedCount("Coin"), 2);
    EXPECT_EQ(Copies("Coin"), 2);
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

}  // namespace
