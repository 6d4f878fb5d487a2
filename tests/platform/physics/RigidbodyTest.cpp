/*
 * Tests how a Rigidbody moves over fixed steps: queued forces and explosions, falling and resting
 * on the ground plane, bounce and friction, kinematic bodies, and spin. Forces take effect only at
 * the next fixed step, so the tests set up a body, step, and then read its velocity or position.
 * Gravity is switched off where a single effect is to be measured. Expected numbers follow from
 * the mass, the step of 0.02 s and the shape's size.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "PhysicsTestSupport.h"

using namespace Platform;

class RigidbodyTest : public TestSupport::PhysicsTest {
protected:
    // The body gets no collider, and with gravity off its velocity changes only through what the
    // test applies.
    Rigidbody& FloatingBody(const Vector3& position, float mass = 1) {
        auto& body = Place("body", position).AddComponent<Rigidbody>();
        body.SetUseGravity(false);
        body.SetMass(mass);
        return body;
    }
    // Compares axis by axis, so a failure names the axis that is off.
    static void ExpectNear(const Vector3& actual, const Vector3& expected,
                           float tolerance = 1e-4f) {
        EXPECT_NEAR(actual.x, expected.x, tolerance);
        EXPECT_NEAR(actual.y, expected.y, tolerance);
        EXPECT_NEAR(actual.z, expected.z, tolerance);
    }
};

TEST_F(RigidbodyTest, ForceModesChangeVelocityAtTheNextFixedStep) {
    struct Case {
        ForceMode mode;
        Vector3 change;  // for (4, 0, -2) on a body of mass 2 over one step of 0.02 s
    };
    // Impulse divides by mass: 4 / 2 = 2. VelocityChange uses the vector as it is. Force divides
    // by mass and multiplies by the step: 4 / 2 × 0.02 = 0.04. Acceleration only multiplies by the
    // step: 4 × 0.02 = 0.08.
    const Case cases[] = {
        {ForceMode::Impulse, {2, 0, -1}},
        {ForceMode::VelocityChange, {4, 0, -2}},
        {ForceMode::Force, {0.04f, 0, -0.02f}},
        {ForceMode::Acceleration, {0.08f, 0, -0.04f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Rigidbody& body = FloatingBody({0, 5, 0}, 2);
        // Starting in motion shows that a force adds to the velocity instead of replacing it.
        body.SetVelocity({1, 0, 0});
        body.AddForce({4, 0, -2}, c.mode);
        EXPECT_EQ(body.Velocity(), Vector3(1, 0, 0)) << "queued until the fixed step";
        FixedSteps();
        ExpectNear(body.Velocity(), Vector3(1, 0, 0) + c.change);
        // The second step must change nothing: a queued force is used up by the step that applies
        // it.
        FixedSteps();
        ExpectNear(body.Velocity(), Vector3(1, 0, 0) + c.change);
        Destroy(body.GetGameObject());
    }
}

TEST_F(RigidbodyTest, ExplosionPushesAwayFromTheCentreFadingToNothingAtTheRadius) {
    const Vector3 centre(0, 5, 0);
    struct Case {
        Vector3 offset;
        // Lowers the point the push comes from without changing its strength. For offset (2, 0, 0)
        // and modifier 2 the push runs along (2, 2, 0), while the fading still uses the true
        // distance of 2.
        float upwardsModifier;
        Vector3 change;  // force 10, radius 4, as a velocity change
    };
    // Strength falls off linearly as 10 × (1 - distance / 4): 7.5 at 1, 5 at 2, 2.5 at 3 and 0 at
    // 4. Beyond the radius it stays 0 rather than turning into a pull. At the centre itself there
    // is no direction to push in, so the full 10 goes straight up.
    const Case cases[] = {
        {{1, 0, 0}, 0, {7.5f, 0, 0}}, {{0, 0, -2}, 0, {0, 0, -5}},
        {{0, 3, 0}, 0, {0, 2.5f, 0}}, {{2, 0, 0}, 2, {5 * 0.7071068f, 5 * 0.7071068f, 0}},
        {{0, 0, 0}, 0, {0, 10, 0}},   {{4, 0, 0}, 0, {0, 0, 0}},
        {{0, 0, 6}, 0, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "offset " << c.offset.x << "," << c.offset.y << "," << c.offset.z);
        Rigidbody& body = FloatingBody(centre + c.offset);
        body.AddExplosionForce(10, centre, 4, c.upwardsModifier, ForceMode::VelocityChange);
        FixedSteps();
        ExpectNear(body.Velocity(), c.change);
        Destroy(body.GetGameObject());
    }
}

TEST_F(RigidbodyTest, BodiesWithGravityFallAndComeToRestOnTheGround) {
    struct Case {
        const char* name;
        // The lambdas spell out their reference return type, because a deduced one would be a
        // Rigidbody by value.
        std::function<Rigidbody&()> make;
        float groundHeight;
        float restingY;  // of the object's position
    };
    const Case cases[] = {
        {"unit box",
         [&]() -> Rigidbody& {
             GameObject& box = Place("box", {0, 6, 0});
             AddBox(box);
             return box.AddComponent<Rigidbody>();
         },
         0, 0.5f},
        {"box on its edge",
         [&]() -> Rigidbody& {
             GameObject& box = Place("box", {0, 6, 0});
             // Half the diagonal of a unit square is 0.7071, so the box rests that high on its
             // edge. A final height of 0.5 would mean it had tipped onto a face.
             box.GetTransform().SetEulerAngles({0, 0, 45});
             AddBox(box);
             return box.AddComponent<Rigidbody>();
         },
         0, 0.7071068f},
        {"scaled sphere on a raised plane",
         [&]() -> Rigidbody& {
             GameObject& ball = Place("ball", {0, 6, 0});
             // The scale turns the radius of 0.5 into 1, so on a plane at height 2 the centre
             // rests at 3.
             ball.GetTransform().SetLocalScale({2, 2, 2});
             AddSphere(ball, 0.5f);
             return ball.AddComponent<Rigidbody>();
         },
         2, 3},
        {"collider on a child",
         [&]() -> Rigidbody& {
             GameObject& root = Place("root", {0, 6, 0});
             // The child's centre is 1 below the root and its bottom another 1 below that, so the
             // root stops 2 above the ground.
             AddBox(Place("piece", {0, 5, 0}, &root.GetTransform()), {2, 2, 2});
             return root.AddComponent<Rigidbody>();
         },
         0, 2},
        {"no solid collider: rests on its position",
         [&]() -> Rigidbody& {
             GameObject& box = Place("box", {0, 6, 0});
             // A trigger box holds nothing up, so the object's own position is what stops at the
             // plane.
             AddBox(box, {1, 1, 1}, true);
             return box.AddComponent<Rigidbody>();
         },
         0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GroundPlane ground;
        ground.height = c.groundHeight;
        // Set for each case, because the world keeps its ground plane from one case to the next.
        Physics::World().SetGround(ground);
        Rigidbody& body = c.make();
        float lowest = INFINITY;
        // Three seconds, well beyond the 1.1 s that a fall of 6 units takes under 9.81.
        for (int step = 0; step < 150; ++step) {
            FixedSteps();
            // Taken after each step, so a body that sinks in and is pushed back out later is still
            // caught.
            lowest = std::min(lowest, body.GetTransform().Position().y);
        }
        EXPECT_NEAR(body.GetTransform().Position().y, c.restingY, 1e-4f);
        EXPECT_NEAR(lowest, c.restingY, 1e-4f) << "never sinks below the plane";
        ExpectNear(body.Velocity(), {0, 0, 0});
        Destroy(body.GetTransform().root().GetGameObject());
        Step();
    }
}

TEST_F(RigidbodyTest, GroundBouncesFastImpactsAndFrictionStopsSliding) {
    GroundPlane ground;
    ground.bounciness = 0.5f;
    Physics::World().SetGround(ground);
    GameObject& box = Place("box", {0, 0.5f, 0});
    AddBox(box);
    auto& body = box.AddComponent<Rigidbody>();
    // Without gravity the impact speed is exactly the one set, and the bounce gives 8 × 0.5 = 4.
    body.SetUseGravity(false);

    body.SetVelocity({0, -8, 0});
    FixedSteps();
    ExpectNear(body.Velocity(), {0, 4, 0});
    // The step that bounces the box leaves it touching the plane, neither sunk in nor already
    // lifted off.
    EXPECT_NEAR(box.GetTransform().Position().y, 0.5f, 1e-4f);

    body.SetVelocity({0, -1.5f, 0});  // below the bounce threshold
    box.GetTransform().SetPosition({0, 0.5f, 0});
    FixedSteps();
    // A bounce would have left 0.75 upwards; slow impacts simply stop.
    ExpectNear(body.Velocity(), {0, 0, 0});

    // Sliding at 3 units/s against friction 0.6 × 9.81: stops after 0.51 s, 0.76 units on.
    body.SetUseGravity(true);
    body.SetVelocity({3, 0, 0});
    // One second, about twice the time the box needs to stop, so it also has to stay at rest.
    FixedSteps(50);
    ExpectNear(body.Velocity(), {0, 0, 0});
    // The formula is for continuous motion. Moving in steps can differ from it by about half a
    // step's travel, 3 × 0.02 / 2 = 0.03, hence the wide tolerance.
    EXPECT_NEAR(box.GetTransform().Position().x, 3 * 3 / (2 * 0.6f * 9.81f), 0.05f);
}

TEST_F(RigidbodyTest, KinematicBodiesIgnoreGravityAndForces) {
    GameObject& box = Place("box", {0, 5, 0});
    AddBox(box);
    auto& body = box.AddComponent<Rigidbody>();
    body.SetIsKinematic(true);
    body.AddForce({0, 0, 10}, ForceMode::Impulse);
    FixedSteps(10);
    EXPECT_EQ(box.GetTransform().Position(), Vector3(0, 5, 0));
    EXPECT_EQ(body.Velocity(), Vector3(0, 0, 0));

    body.SetIsKinematic(false);
    // One step after the switch gravity acts again and y turns negative, while z must show nothing
    // of the earlier impulse of 10.
    FixedSteps();
    EXPECT_EQ(body.Velocity().z, 0) << "forces queued while kinematic are dropped";
    EXPECT_LT(body.Velocity().y, 0);
}

TEST_F(RigidbodyTest, SpinTurnsTheBodyAndTorqueSpinsIt) {
    Rigidbody& body = FloatingBody({0, 5, 0}, 3);
    // Drag would slow the spin, and the turn would fall short of 90 degrees.
    body.SetAngularDrag(0);
    // In degrees per second, whereas the torque below works in radians; hence the Rad2Deg in the
    // last check.
    body.SetAngularVelocity({0, 90, 0});
    FixedSteps(50);  // one second
    EXPECT_NEAR(Mathf::Angle(body.GetTransform().Rotation(), Mathf::Euler(0, 90, 0)), 0, 0.01f);

    // Inertia of a unit cube of mass 3: 0.5; an impulse of 0.5 about y spins at 1 rad/s.
    body.SetAngularVelocity({0, 0, 0});
    body.AddTorque({0, 0.5f, 0}, ForceMode::Impulse);
    FixedSteps();
    ExpectNear(body.AngularVelocity(), {0, Mathf::Rad2Deg, 0}, 1e-3f);
}
