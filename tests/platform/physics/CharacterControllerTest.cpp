/*
 * Drives a character controller over a ground plane, both by direct moves and by a component that
 * calls SimpleMove each frame. Expected positions follow from the height of the capsule's bottom
 * relative to the plane. The tests also cover the grounded state, scaling, gravity and a disabled
 * controller.
 */
#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "platform/physics/CharacterController.h"

using namespace Platform;

class CharacterControllerTest : public TestSupport::PhysicsTest {};

// Walks with SimpleMove every frame, as a game's movement component would.
class Walker : public Behaviour {
public:
    explicit Walker(Vector3 speed) : _speed(speed) {}
    void Update() override { GetComponent<CharacterController>()->SimpleMove(_speed); }

private:
    Vector3 _speed;
};

TEST_F(CharacterControllerTest, MoveStopsOnTheGroundPlane) {
    GameObject& hero = Place("hero", {0, 3, 0});
    auto& controller = hero.AddComponent<CharacterController>();  // height 2: bottom 1 below

    // The bottom starts at 2, so 2 of the 5 units down are used and the hero rests at y = 1, while
    // the sideways unit is applied in full.
    EXPECT_EQ(controller.Move({1, -5, 0}), CollisionFlags::Below);
    EXPECT_TRUE(controller.IsGrounded());
    EXPECT_EQ(hero.GetTransform().Position(), Vector3(1, 1, 0));

    EXPECT_EQ(controller.Move({1, 0, 0}), CollisionFlags::None);
    EXPECT_TRUE(controller.IsGrounded()) << "still standing on the plane";
    // The comma operator runs Move first and discards its flags, so IsGrounded reports the state
    // after the upward move.
    EXPECT_FALSE((controller.Move({0, 0.5f, 0}), controller.IsGrounded()));
    EXPECT_EQ(hero.GetTransform().Position(), Vector3(2, 1.5f, 0));

    GroundPlane raised;
    raised.height = 4;
    Physics::World().SetGround(raised);
    hero.GetTransform().SetLocalScale({1, 0.5f, 1});  // half as tall: bottom 0.5 below
    controller.SetCenter({0, 1, 0});                  // scaled to 0.5 above the position
    // The scaled centre offset and half height are both 0.5 and cancel, putting the bottom at the
    // object's own y. It is already below the raised plane, so the move must lift it to exactly 4.
    controller.Move({0, -1, 0});
    EXPECT_FLOAT_EQ(hero.GetTransform().Position().y, 4);
}

TEST_F(CharacterControllerTest, SimpleMoveFallsUnderGravityUntilGrounded) {
    GameObject& hero = Place("hero", {0, 10, 0});
    auto& controller = hero.AddComponent<CharacterController>();
    hero.AddComponent<Walker>(Vector3(2, 7, 0));  // the y of the speed is ignored

    Step(30);  // half a second
    float t = 30 * kFrame;
    float fallen = 10 - hero.GetTransform().Position().y;
    // The limits bracket frame-by-frame integration. Adding gravity before each move gives 0.5 *
    // 9.81 * kFrame^2 * 30 * 31, and 930 lies between 30^2 and 31^2.
    EXPECT_GT(fallen, 0.5f * 9.81f * t * t);
    EXPECT_LT(fallen, 0.5f * 9.81f * (t + kFrame) * (t + kFrame));
    EXPECT_FALSE(controller.IsGrounded());

    // Falling 9 units takes about 1.35 seconds, so the hero has landed well before these two
    // seconds are over.
    Step(90);
    EXPECT_TRUE(controller.IsGrounded());
    EXPECT_NEAR(hero.GetTransform().Position().y, 1, 1e-5f);
    EXPECT_NEAR(hero.GetTransform().Position().x, 2 * 120 * kFrame, 1e-3f);
    EXPECT_NEAR(controller.Velocity().x, 2, 1e-3f);
    EXPECT_NEAR(controller.Velocity().y, 0, 1e-3f);
}

TEST_F(CharacterControllerTest, MoveOnADisabledControllerWarnsAndStays) {
    GameObject& hero = Place("hero", {0, 3, 0});
    auto& controller = hero.AddComponent<CharacterController>();
    controller.SetEnabled(false);
    EXPECT_EQ(controller.Move({1, 0, 0}), CollisionFlags::None);
    EXPECT_EQ(hero.GetTransform().Position(), Vector3(0, 3, 0));
    EXPECT_TRUE(log.Contains(LogType::Warning, "CharacterController.Move"));
}
