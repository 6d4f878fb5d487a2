/*
 * Tests exact overlap between boxes and spheres, and the world bounds around them. Helpers build
 * colliders with a chosen rotation, size and parent; each case then turns a pair into world shapes
 * and compares the result with a distance worked out by hand. Many cases sit just either side of
 * contact, so a dropped rotation, scale or offset changes the answer.
 */
#include <gtest/gtest.h>

#include <functional>

#include "PhysicsTestSupport.h"
#include "platform/physics/Shapes.h"

using namespace Platform;

class ColliderOverlap : public TestSupport::PhysicsTest {
protected:
    // The position is in world space even under a parent, but the rotation is local, so a parent's
    // turn and scale still act on the box.
    Collider& Box(const Vector3& position, const Vector3& euler = {0, 0, 0},
                  const Vector3& size = {1, 1, 1}, Transform* parent = nullptr) {
        GameObject& object = Place("box", position, parent);
        object.GetTransform().SetLocalEulerAngles(euler);
        return AddBox(object, size);
    }
    Collider& Sphere(const Vector3& position, float radius) {
        return AddSphere(Place("sphere", position), radius);
    }
    Transform& Parent(const Vector3& euler, const Vector3& scale) {
        Transform& parent = Create("parent").GetTransform();
        parent.SetEulerAngles(euler);
        parent.SetLocalScale(scale);
        return parent;
    }
};

TEST_F(ColliderOverlap, ShapesOverlapExactlyWhateverTheirOrientationAndScale) {
    struct Case {
        const char* name;
        // Building is deferred so that a case creates its colliders when its turn comes. Colliders
        // from earlier cases do not matter, since the shapes are compared directly and not through
        // a world query.
        std::function<std::pair<Collider*, Collider*>()> make;
        bool overlap;
    };
    const Case cases[] = {
        {"boxes apart",
         [&] {
             return std::pair(&Box({0, 0, 0}), &Box({1.2f, 0, 0}));
         },
         false},
        {"rotated corner reaches (0.707 + 0.5 > 1.2)",
         [&] {
             return std::pair(&Box({0, 0, 0}, {0, 45, 0}), &Box({1.2f, 0, 0}));
         },
         true},
        {"bounds overlap, faces apart",
         [&] {
             // The centres are 1.414 apart along a shared face normal, more than the two half
             // widths of 0.5, while the bounds reach 0.707 each way and do overlap.
             return std::pair(&Box({0, 0, 0}, {0, 45, 0}), &Box({1, 0, 1}, {0, 45, 0}));
         },
         false},
        {"crossed edges apart: only an edge-edge axis separates",
         [&] {
             // The lower box has a ridge along z at y = 0.707 and the upper one an edge along x at
             // 1.6 - 0.707 = 0.893. The gap shows up on the cross product of those edges, not on a
             // face normal of either box.
             return std::pair(&Box({0, 0, 0}, {0, 0, 45}), &Box({0, 1.6f, 0}, {45, 0, 0}));
         },
         false},
        {"crossed edges touching",
         [&] {
             return std::pair(&Box({0, 0, 0}, {0, 0, 45}), &Box({0, 1.3f, 0}, {45, 0, 0}));
         },
         true},
        {"scaled parent stretches the box",
         [&] {
             Transform& parent = Parent({0, 0, 0}, {3, 1, 1});
             // The stretched half width is 1.5, and 1.5 + 0.5 exceeds 1.9.
             return std::pair(&Box({0, 0, 0}, {0, 0, 0}, {1, 1, 1}, &parent), &Box({1.9f, 0, 0}));
         },
         true},
        {"rotated parent turns the box",
         [&] {
             Transform& parent = Parent({0, 45, 0}, {1, 1, 1});
             return std::pair(&Box({0, 0, 0}, {0, 0, 0}, {1, 1, 1}, &parent), &Box({1.2f, 0, 0}));
         },
         true},
        {"centre offset turns with the object",
         [&] {
             Collider& box = Box({0, 0, 0}, {0, 90, 0});
             // The box's centre moves to x = 1, so it reaches 1.5 and meets the other box, which
             // starts at 1.4. An unturned offset would leave them apart.
             box.SetCenter({0, 0, 1});  // forward turned to +x
             return std::pair(&box, &Box({1.9f, 0, 0}));
         },
         true},
        {"sphere against a face",
         [&] {
             return std::pair(&Sphere({1, 0, 0}, 0.6f), &Box({0, 0, 0}));
         },
         true},
        {"sphere short of a face",
         [&] {
             return std::pair(&Sphere({1, 0, 0}, 0.4f), &Box({0, 0, 0}));
         },
         false},
        {"sphere off a corner, inside the bounds",
         [&] {
             // The corner at (0.5, 0.5) is 0.566 from the sphere's centre, so a radius of 0.5
             // falls short and the 0.6 of the next case reaches.
             return std::pair(&Sphere({0.9f, 0.9f, 0}, 0.5f), &Box({0, 0, 0}));
         },
         false},
        {"sphere reaching a corner",
         [&] {
             return std::pair(&Sphere({0.9f, 0.9f, 0}, 0.6f), &Box({0, 0, 0}));
         },
         true},
        {"sphere against a rotated box's edge",
         [&] {
             // The turned edge reaches x = 0.707 and the sphere starts at 0.65; an unturned face
             // at 0.5 would be missed.
             return std::pair(&Sphere({1, 0, 0}, 0.35f), &Box({0, 0, 0}, {0, 45, 0}));
         },
         true},
        {"sphere scaled by its largest axis",
         [&] {
             Collider& sphere = Sphere({0, 0, 0}, 0.5f);
             // The radius becomes 0.5 * 3 = 1.5, which passes the box's underside at 1.3.
             sphere.GetTransform().SetLocalScale({1, 3, 1});
             return std::pair(&sphere, &Box({0, 1.8f, 0}));
         },
         true},
        {"spheres touching",
         [&] {
             return std::pair(&Sphere({0, 0, 0}, 0.5f), &Sphere({0.9f, 0, 0}, 0.5f));
         },
         true},
        {"spheres apart",
         [&] {
             return std::pair(&Sphere({0, 0, 0}, 0.5f), &Sphere({1.1f, 0, 0}, 0.5f));
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto [a, b] = c.make();
        WorldShape shapeA = a->ComputeWorldShape();
        WorldShape shapeB = b->ComputeWorldShape();
        EXPECT_EQ(ShapesOverlap(shapeA, shapeB), c.overlap);
        // Swapping the arguments must not change the answer, which matters most for mixed pairs of
        // box and sphere.
        EXPECT_EQ(ShapesOverlap(shapeB, shapeA), c.overlap);
        if (c.overlap) {
            // Overlapping shapes need overlapping bounds, or a bounds test run first would lose
            // the pair. The reverse does not hold, as the cases with overlapping bounds but
            // separate shapes show.
            EXPECT_TRUE(shapeA.Bounds().Overlaps(shapeB.Bounds())) << "bounds must enclose";
        }
    }
}

TEST_F(ColliderOverlap, BoundsEncloseTheRotatedAndScaledBox) {
    Transform& parent = Parent({0, 0, 0}, {2, 1, 1});
    Collider& box = Box({1, 2, 3}, {0, 0, 90}, {1, 2, 1}, &parent);
    // The box turns a quarter about z inside a parent stretched along world x: its local
    // x edge (1) ends up along world y, unstretched, and its local y edge (2) along world
    // x, stretched to 4.
    Aabb bounds = box.GetBounds();
    const float kTolerance = 1e-4f;
    // The world centre stays at x = 1 despite the parent's stretch, so a width of 4 spans -1 to 3.
    EXPECT_NEAR(bounds.min.x, -1, kTolerance);
    EXPECT_NEAR(bounds.max.x, 3, kTolerance);
    EXPECT_NEAR(bounds.min.y, 1.5f, kTolerance);
    EXPECT_NEAR(bounds.max.y, 2.5f, kTolerance);
    EXPECT_NEAR(bounds.min.z, 2.5f, kTolerance);
    EXPECT_NEAR(bounds.max.z, 3.5f, kTolerance);
}
