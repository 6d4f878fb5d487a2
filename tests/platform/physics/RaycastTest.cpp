/*
 * Tests the physics queries: the scene-wide ray cast, the ray cast against a single collider, and
 * the sphere overlap. Scenes are built from boxes and spheres on simple coordinates, so that
 * expected distances can be worked out by hand. Table-driven tests build a scene for a case, query
 * it, then destroy it and step once so that the next case starts empty. Several queries run right
 * after a change with no fixed step between, which requires them to see the current state of the
 * scene.
 */
#include <gtest/gtest.h>

#include <functional>

#include "PhysicsTestSupport.h"
#include "platform/physics/Layers.h"

using namespace Platform;

class Raycast : public TestSupport::PhysicsTest {
protected:
    static constexpr int kWallLayer = 8;

    // The box is 4 wide, 4 high and 1 deep around y = 0, so a ray at y = 1 along z meets its front
    // face half a unit before z.
    GameObject& Wall(const std::string& name, float z, int layer = 0) {
        GameObject& wall = Place(name, {0, 0, z});
        wall.SetLayer(layer);
        AddBox(wall, {4, 4, 1});
        return wall;
    }
    // The hit is read only when the query succeeded, as its collider can't be relied on after a
    // miss.
    static std::string HitName(bool hit, const RaycastHit& info) {
        return hit ? info.collider->name() : "(none)";
    }
};

TEST_F(Raycast, NearestHitGivesPointNormalDistanceAndCollider) {
    // Registered before the nearer wall, so a query that stopped at the first collider it tested
    // would wrongly answer "far".
    Wall("far", 10);
    GameObject& near = Wall("near", 5);
    Wall("behind", -5);
    RaycastHit hit;
    // The direction has length 2 on purpose. The distance must still come out in world units, 5 -
    // 0.5 = 4.5, so the ray has to normalise it.
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 2}, 100, Physics::AllLayers, hit));
    EXPECT_EQ(hit.collider, near.GetComponent<Collider>());
    EXPECT_EQ(hit.GetTransform(), &near.GetTransform());
    EXPECT_FLOAT_EQ(hit.distance, 4.5f);
    EXPECT_EQ(hit.point, Vector3(0, 1, 4.5f));
    EXPECT_EQ(hit.normal, Vector3(0, 0, -1));

    EXPECT_FALSE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, 4.4f, Physics::AllLayers, hit))
        << "the wall lies beyond maxDistance";
}

TEST_F(Raycast, SkipsCollidersOutsideTheMaskOrSwitchedOff) {
    struct Case {
        const char* name;
        // Changes the near wall after the fixed step and just before the query. The far wall stays
        // as it is and shows up whenever the near one is skipped.
        std::function<void(GameObject& near)> prepare;
        int mask;
        QueryTriggers triggers;
        const char* expected;
    };
    const Case cases[] = {
        {"nearest on a layer in the mask", [](GameObject&) {}, Physics::AllLayers,
         QueryTriggers::Collide, "near"},
        {"closer collider on a masked-out layer",
         [](GameObject& near) { near.SetLayer(kWallLayer); }, ~(1 << kWallLayer),
         QueryTriggers::Collide, "far"},
        {"mask of the closer collider's layer only",
         [](GameObject& near) { near.SetLayer(kWallLayer); }, 1 << kWallLayer,
         QueryTriggers::Collide, "near"},
        {"default mask skips Ignore Raycast",
         [](GameObject& near) { near.SetLayer(LayerMask::NameToLayer("Ignore Raycast")); },
         Physics::DefaultRaycastLayers, QueryTriggers::Collide, "far"},
        {"disabled collider",
         [](GameObject& near) { near.GetComponent<Collider>()->SetEnabled(false); },
         Physics::AllLayers, QueryTriggers::Collide, "far"},
        {"inactive object", [](GameObject& near) { near.SetActive(false); }, Physics::AllLayers,
         QueryTriggers::Collide, "far"},
        {"trigger, triggers seen",
         [](GameObject& near) { near.GetComponent<Collider>()->SetIsTrigger(true); },
         Physics::AllLayers, QueryTriggers::Collide, "near"},
        {"trigger, triggers ignored",
         [](GameObject& near) { near.GetComponent<Collider>()->SetIsTrigger(true); },
         Physics::AllLayers, QueryTriggers::Ignore, "far"},
        {"moved away since the last fixed step",
         [](GameObject& near) {
             // The wall now spans x from 18 to 22, clear of the ray at x = 0. A query working from
             // positions kept at the last step would still report it.
             near.GetTransform().SetPosition({20, 0, 5});
         },
         Physics::AllLayers, QueryTriggers::Collide, "far"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& far = Wall("far", 10);
        GameObject& near = Wall("near", 5);
        // Lets the world run a step with both walls in their first state, so the change that
        // follows is one it hasn't stepped over yet.
        FixedSteps();
        c.prepare(near);
        RaycastHit hit;
        bool found = Physics::Raycast({0, 1, 0}, {0, 0, 1}, 100, c.mask, hit, c.triggers);
        EXPECT_EQ(HitName(found, hit), c.expected);
        Destroy(far);
        Destroy(near);
        // Destroyed objects go at the end of a frame. Without this step the walls of one case
        // would still stand in the next.
        Step();
    }
}

TEST_F(Raycast, HitsSurfacesFacedFromOutside) {
    struct Case {
        const char* name;
        std::function<void()> build;
        Vector3 origin;
        Vector3 direction;
        bool hits;
        // The distance and the normal count only when a hit is expected; the misses fill them with
        // zeros.
        float distance;
        Vector3 normal;
    };
    const Case cases[] = {
        {"box turned 45 degrees: its edge comes first",
         [&] {
             GameObject& box = Place("box", {0, 0, 5});
             // The edge lies at z = 5 - 0.7071 = 4.2929. The ray runs half a unit to the side,
             // where the 45 degree face has receded by another 0.5, so it hits at 4.7929.
             box.GetTransform().SetEulerAngles({0, 45, 0});
             AddBox(box);
         },
         {0.5f, 0, 0},
         {0, 0, 1},
         true,
         5 - 0.7071068f + 0.5f,
         {0.7071068f, 0, -0.7071068f}},
        {"sphere from the side",
         [&] {
             AddSphere(Place("ball", {3, 0, 0}), 1);
         },
         {0, 0, 0},
         {1, 0, 0},
         true,
         2,
         {-1, 0, 0}},
        {"scaled sphere from above",
         [&] {
             GameObject& ball = Place("ball", {0, 0, 0});
             // The scale doubles the radius to 2, so a ray coming down from y = 10 travels 8.
             ball.GetTransform().SetLocalScale({2, 2, 2});
             AddSphere(ball, 1);
         },
         {0, 10, 0},
         {0, -1, 0},
         true,
         8,
         {0, 1, 0}},
        {"origin inside a box",
         [&] {
             // A ray starting inside gets no hit at all, not even on the face through which it
             // leaves.
             AddBox(Place("box", {0, 0, 0}), {4, 4, 4});
         },
         {0, 0, 0},
         {0, 0, 1},
         false,
         0,
         {}},
        {"origin inside a sphere",
         [&] {
             AddSphere(Place("ball", {0, 0, 0}), 2);
         },
         {0, 0, 0},
         {0, 0, 1},
         false,
         0,
         {}},
        {"box behind the origin",
         [&] {
             AddBox(Place("box", {0, 0, -5}));
         },
         {0, 0, 0},
         {0, 0, 1},
         false,
         0,
         {}},
        {"zero direction",
         [&] {
             // A direction of no length can't be normalised; the query must report a miss rather
             // than work with NaN values.
             AddBox(Place("box", {0, 0, 5}));
         },
         {0, 0, 0},
         {0, 0, 0},
         false,
         0,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.build();
        RaycastHit hit;
        bool found = Physics::Raycast(c.origin, c.direction, 100, Physics::AllLayers, hit);
        EXPECT_EQ(found, c.hits);
        // With both conditions, a mismatch is reported once by the check above, and the hit isn't
        // read after a miss. It also keeps the zero direction away from glm::normalize.
        if (found && c.hits) {
            EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
            EXPECT_NEAR(glm::distance(hit.normal, c.normal), 0, 1e-4f);
            EXPECT_NEAR(
                glm::distance(hit.point, c.origin + glm::normalize(c.direction) * c.distance), 0,
                1e-4f);
        }
        // Walks a copy of the root list, so the loop doesn't depend on what Destroy does to the
        // scene's own list.
        for (Transform* root : std::vector<Transform*>(engine.GetScene().Roots()))
            Destroy(root->GetGameObject());
        Step();
    }
}

TEST_F(Raycast, ColliderRaycastTestsThatColliderAlone) {
    Wall("near", 5);
    Collider& far = *Wall("far", 10).GetComponent<Collider>();
    RaycastHit hit;
    // The near wall stands in the way and is ignored. The far wall's front face is at 10 - 0.5 =
    // 9.5, which is also why the limit of 9 below misses.
    ASSERT_TRUE(far.Raycast({0, 1, 0}, {0, 0, 1}, 100, hit));
    EXPECT_EQ(hit.collider, &far);
    EXPECT_FLOAT_EQ(hit.distance, 9.5f);
    EXPECT_FALSE(far.Raycast({0, 1, 0}, {0, 0, 1}, 9, hit));
    far.SetEnabled(false);
    EXPECT_FALSE(far.Raycast({0, 1, 0}, {0, 0, 1}, 100, hit));
}

TEST_F(Raycast, OverlapSphereFindsCollidersOfTheMaskInRegistrationOrder) {
    // The sphere reaches in to x = 1.4 - 0.5 = 0.9, just within the query radius of 1, although
    // its centre lies outside.
    GameObject& b = Place("b", {1.4f, 0, 0});
    AddSphere(b, 0.5f);
    // Nearer to the query than "b", with its face at z = -0.5, but registered later. The expected
    // order "b", "a" therefore follows neither distance nor name.
    GameObject& a = Place("a", {0, 0, -1});
    AddBox(a, {1, 1, 1}, true);
    GameObject& masked = Place("masked", {0, 0, 0});
    masked.SetLayer(kWallLayer);
    AddBox(masked);
    // Starts at z = 2.5, beyond the radius.
    AddBox(Place("outside", {0, 0, 3}));

    auto names = [](const std::vector<Collider*>& found) {
        std::vector<std::string> list;
        for (Collider* collider : found)
            list.push_back(collider->name());
        return list;
    };
    const int mask = ~(1 << kWallLayer);
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 0}, 1, mask)),
              (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 0}, 1, mask, QueryTriggers::Ignore)),
              (std::vector<std::string>{"b"}));
    // With no mask given, layer 8 is included, and so is the trigger "a".
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 0}, 1)),
              (std::vector<std::string>{"b", "a", "masked"}));
}

TEST_F(Raycast, FindsNothingWithoutAWorld) {
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, Physics::AllLayers, hit));
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 10).empty());
    // Checked last, so a world created by either query above would be noticed.
    EXPECT_EQ(Physics::TryWorld(), nullptr) << "queries do not create the world";
}
