/*
 * Checks how a horizontal drag becomes steering. SwerveBehaviour turns the pointer's movement into
 * a clamped amount, and PlayerMovementController uses that amount to shift the car, turn the
 * model, roll the body, steer the wheel pivots and switch the tire tracks. Most tests raise the
 * static InputController events and then step the engine at 60 fps; the rest call the calculations
 * directly. A drag event shifts the car at once, while the rotations follow over the next frames.
 * The last pointer position outlives a drag, so tests that need an exact distance first send the
 * pointer to a known place.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "flow/input/InputController.h"
#include "helpers/EngineFixture.h"
#include "platform/render/TrailRenderer.h"
#include "platform/tween/TweenSystem.h"
#include "runner/controllers/PlayerMovementController.h"
#include "runner/controllers/SwerveBehaviour.h"

using namespace Brisa::Runner;
using Brisa::Game::InputController;
using Platform::Vector3;
using Platform::Mathf::Euler;

namespace {

// Signed yaw of a rotation in −180 … 180.
float Yaw(const Platform::Quaternion& rotation) {
    const float yaw = Platform::Mathf::EulerAngles(rotation).y;
    // An angle of 324 becomes −36, so a turn to the left can be compared as a negative number.
    return yaw > 180.0f ? yaw - 360.0f : yaw;
}
float Roll(const Platform::Quaternion& rotation) {
    const float roll = Platform::Mathf::EulerAngles(rotation).z;
    return roll > 180.0f ? roll - 360.0f : roll;
}

class SwerveTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        // The input events are static and shared by all tests, so they are reset before this
        // test's controller is created, and once more in TearDown.
        InputController::ResetForTesting();
        // ResetRotation turns the model back with a tween, which needs this system to advance it.
        engine.AddSystem<Platform::TweenSystem>(engine.time());
        Platform::GameObject& player = Create("Player");
        movement = &player.AddComponent<PlayerMovementController>();
        model = &Create("Model", &player.GetTransform()).GetTransform();
        body = &Create("Body", model).GetTransform();
        // The pivot hangs under the model, so its world rotation includes the model's yaw. The
        // wheel in turn hangs under the pivot, which leaves its local rotation for the rolling
        // alone.
        pivot = &Create("Pivot", model).GetTransform();
        wheel = &Create("Wheel", pivot).GetTransform();
        trail = &Create("Track", model).AddComponent<Platform::TrailRenderer>();
        // Starts switched off, so that a trail found emitting later was switched on by the
        // controller.
        trail->SetEmitting(false);
        movement->SetCarComponents(model, body, {wheel}, {pivot}, {trail});
        Step();
    }
    void TearDown() override { InputController::ResetForTesting(); }

    void Drag(float x) { InputController::Dragging.Invoke(Vector3(x, 300, 0)); }
    float CarX() const { return movement->GetTransform().Position().x; }
    void PlaceCarAt(float x) { movement->GetTransform().SetPosition({x, 0, 0}); }

    PlayerMovementController* movement = nullptr;
    Platform::Transform* model = nullptr;
    Platform::Transform* body = nullptr;
    Platform::Transform* pivot = nullptr;
    Platform::Transform* wheel = nullptr;
    Platform::TrailRenderer* trail = nullptr;
};

}  // namespace

TEST_F(SwerveTest, PointerDeltaBecomesAClampedSwerveAmount) {
    struct Case {
        float from, to, swerveSpeed, amount;
    };
    const Case cases[] = {
        {0, 100, 1, 0.5f},    // 100 × 1/60 ≈ 1.67, clamped
        {100, 112, 1, 0.2f},  // 12 px
        {100, 0, 1, -0.5f},   // clamped on the left as well
        {50, 56, 2, 0.2f},    // the swerve speed scales the step
        {80, 80, 1, 0.0f},    // no move, no swerve
    };
    for (const Case& c : cases) {
        SwerveBehaviour swerve(c.swerveSpeed, 0.5f);
        // The first call only places the pointer, and its result is dropped. The second then
        // measures from c.from: 100 to 112 is 12 px, and 12 × 1/60 gives 0.2.
        swerve.GetAmountToSwerve(Vector3(c.from, 10, 0));
        EXPECT_NEAR(swerve.GetAmountToSwerve(Vector3(c.to, 20, 0)), c.amount, 1e-5f)
            << c.from << " -> " << c.to;
    }
}

TEST_F(SwerveTest, TheFirstEventOfADragMeasuresFromWhereTheLastDragEnded) {
    SwerveBehaviour swerve(1, 0.5f);
    EXPECT_FLOAT_EQ(swerve.GetAmountToSwerve(Vector3(6, 0, 0)), 0.1f) << "from x = 0";
    // The result of this jump is clamped, but the stored position still moves all the way to 400.
    // That is why the next 6 px give 0.1 and not another clamped step.
    swerve.GetAmountToSwerve(Vector3(400, 0, 0));
    EXPECT_FLOAT_EQ(swerve.GetAmountToSwerve(Vector3(406, 0, 0)), 0.1f);
    EXPECT_EQ(swerve.GetLastMousePosition(), Vector3(406, 0, 0));
}

TEST_F(SwerveTest, ADragEventStepsTheCarAtMostAQuarterUnitWithinTheTrack) {
    movement->SetMovementActive(true);
    struct Case {
        float startX, dragTo, endX;
    };
    const Case cases[] = {
        {0, 100, 0.25f},       // +100 px → swerve 0.5 → 0.25 units
        {5.4f, 200, 5.5f},     // stops at the right limit
        {-5.5f, -100, -5.5f},  // and at the left one
        {1, 12, 1.1f},         // 12 px → 0.2 → 0.1 units
    };
    for (const Case& c : cases) {
        // This drag moves the car as well, since the pointer comes back from the previous case.
        // The car must therefore be placed after it, not before.
        Drag(0);  // the pointer starts each case at x = 0
        PlaceCarAt(c.startX);
        // The step is half the swerve, then cut at the track's limits: from 5.4 a full step would
        // reach 5.65, so the car stops at 5.5.
        Drag(c.dragTo);
        EXPECT_NEAR(CarX(), c.endX, 1e-5f) << c.startX << " dragged to " << c.dragTo;
    }
}

// No frame is stepped here, so the swerve and the tracks have to change inside the events
// themselves. Only the car's position depends on movement being active.
TEST_F(SwerveTest, WhileStoppedADragSetsTheSwerveAndTracksButDoesNotMoveTheCar) {
    Drag(100);
    EXPECT_FLOAT_EQ(movement->GetTargetX(), 0.5f);
    EXPECT_TRUE(trail->Emitting());
    EXPECT_EQ(CarX(), 0.0f);
    InputController::DragEnd.Invoke(Vector3(100, 0, 0));
    EXPECT_EQ(movement->GetTargetX(), 0.0f);
    EXPECT_FALSE(trail->Emitting());
}

// The plain target is the swerve × 180, so 0.2 gives 36 degrees. While the swerve grows, a model
// already turned further keeps its angle, so steering harder does not swing it back first. The
// model's yaw has the opposite sign to the swerve, which is why a yaw of −50 counts as 50.
TEST_F(SwerveTest, RotationTargetKeepsTheYawWhileTheSwerveGrowsAndFollowsTheFingerOtherwise) {
    struct Case {
        float targetX, previousX, modelYaw, expected;
    };
    const Case cases[] = {
        {0.2f, 0.1f, -50, 50},    // growing: the larger of 36 and 50
        {0.2f, 0.1f, -20, 36},    // growing: 36 beats 20
        {0.2f, 0.4f, -50, 36},    // slowing down: follows the finger
        {0.2f, 0.2f, -50, 36},    // not growing
        {0, 0.3f, -40, 0},        // finger gone
        {-0.2f, -0.1f, 50, -50},  // growing to the left keeps the sign of the swerve
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(PlayerMovementController::GetRotationTarget(c.targetX, c.previousX, c.modelYaw),
                    c.expected, 1e-4f)
            << c.targetX << " after " << c.previousX << " at yaw " << c.modelYaw;
    }
}

TEST_F(SwerveTest, AHeldSwerveDriftsTheModelRollsTheBodyAndSteersTheOtherWay) {
    movement->SetMovementActive(true);
    Drag(0);
    Drag(12);  // swerve 0.2, then the finger holds still
    // No further drag event arrives, and the swerve must last until DragEnd. Four seconds are
    // enough for the angles to settle within the tolerance.
    Step(240);
    EXPECT_NEAR(Yaw(model->Rotation()), -36.0f, 0.05f);
    EXPECT_NEAR(Roll(body->LocalRotation()), -10.0f, 0.05f);
    // This is the world yaw. On a model turned to −36 it means the wheels are steered 72 degrees
    // against the model.
    EXPECT_NEAR(Yaw(pivot->Rotation()), 36.0f, 0.05f);
    EXPECT_TRUE(trail->Emitting());

    InputController::DragEnd.Invoke(Vector3(12, 0, 0));
    Step(240);
    EXPECT_NEAR(Yaw(model->Rotation()), 0.0f, 0.05f);
    EXPECT_FALSE(trail->Emitting());
}

TEST_F(SwerveTest, TireTracksNeedAYawAboveTen) {
    movement->SetMovementActive(true);
    struct Case {
        float pixels;  // at 60 fps: swerve = pixels / 60, r = swerve × 180 = pixels × 3
        bool emitting;
    };
    // 3 px give 9 degrees and 3.5 px give 10.5, one on either side of the limit.
    const Case cases[] = {{3, false}, {3.5f, true}};
    for (const Case& c : cases) {
        Drag(0);
        Drag(c.pixels);
        Step();
        EXPECT_EQ(trail->Emitting(), c.emitting) << c.pixels * 3 << " degrees";
        // Drops the swerve and switches the tracks off, so the next case does not start from this
        // one's state.
        InputController::DragEnd.Invoke(Vector3(0, 0, 0));
    }
}

TEST_F(SwerveTest, DrivesForwardAndSpinsTheWheelsOnlyWhileActive) {
    movement->SetMovementSpeed(14);
    Step(60);
    EXPECT_EQ(movement->GetTransform().Position().z, 0.0f);

    movement->SetMovementActive(true);
    Step();
    // Checked after a single frame, at 42 degrees. After the full second the wheel has turned 60 ×
    // 42 = 2520 degrees, exactly seven turns, and would look as if it had not moved.
    EXPECT_NEAR(Platform::Mathf::EulerAngles(wheel->LocalRotation()).x, 180 * 14 / 60.0f, 1e-3f);
    Step(59);
    EXPECT_NEAR(movement->GetTransform().Position().z, 14.0f, 1e-3f);
}

TEST_F(SwerveTest, StoppingKeepsTheYawUntilResetRotationTweensItBack) {
    movement->SetMovementActive(true);
    Drag(0);
    Drag(12);
    Step(240);
    movement->SetMovementActive(false);
    // A stopped car does not straighten by itself: the yaw reached while driving must still be
    // there a second later.
    Step(60);
    EXPECT_NEAR(Yaw(model->Rotation()), -36.0f, 0.05f);

    movement->ResetRotation();
    // The steering snaps straight within the call, while the model and the body take their time.
    EXPECT_EQ(pivot->LocalRotation(), Platform::Quaternion(1, 0, 0, 0)) << "at once";
    Step(30);
    EXPECT_LT(std::fabs(Yaw(model->Rotation())), 36.0f);
    // Makes 61 frames in all, just over a second, by which the tween has to be finished.
    Step(31);
    EXPECT_NEAR(Yaw(model->Rotation()), 0.0f, 1e-3f);
    EXPECT_NEAR(Roll(body->LocalRotation()), 0.0f, 1e-3f);
}
