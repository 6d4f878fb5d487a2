/*
 * Checks which virtual camera is live and how CameraBrain moves the real camera to it. The fixture
 * sets up one object with a Camera and a CameraBrain, and Shot adds virtual cameras beside it.
 * Live is read directly after a change, but the camera object is checked only after a Step, in
 * which the brain moves it.
 */
#include <gtest/gtest.h>

#include "helpers/EngineFixture.h"
#include "platform/camera/Camera.h"
#include "platform/camera/CameraRig.h"

using namespace Platform;

class CameraRig : public TestSupport::EngineTest {
protected:
    VirtualCamera& Shot(const char* name, Vector3 position, int priority) {
        GameObject& object = Create(name);
        object.GetTransform().SetPosition(position);
        auto& shot = object.AddComponent<VirtualCamera>();
        shot.SetPriority(priority);
        return shot;
    }
    // Members initialise in declaration order, so the object must stay above the components added
    // to it.
    GameObject& cameraObject = Create("Main Camera");
    Camera& camera = cameraObject.AddComponent<Camera>();
    CameraBrain& brain = cameraObject.AddComponent<CameraBrain>();
};

TEST_F(CameraRig, HighestPriorityThenLatestEnabledShotIsLiveAndTheFirstIsACut) {
    VirtualCamera& runner = Shot("Runner", {0, 5, -10}, 10);
    VirtualCamera& end = Shot("EndZone", {0, 8, 40}, 10);
    EXPECT_EQ(VirtualCamera::Live(), &end) << "equal priority: the one enabled last";
    runner.SetPriority(20);
    EXPECT_EQ(VirtualCamera::Live(), &runner);
    Step();
    EXPECT_EQ(cameraObject.GetTransform().Position(), Vector3(0, 5, -10)) << "first shot cuts";
    end.GetGameObject().SetActive(false);
    runner.GetGameObject().SetActive(false);
    EXPECT_EQ(VirtualCamera::Live(), nullptr);
}

TEST_F(CameraRig, SwitchingByActivationBlendsOverTheBlendTime) {
    Shot("Runner", {0, 0, 0}, 10);
    // Makes Runner the live shot first; the first shot is a cut, so without this Step there would
    // be no blend to EndZone.
    Step();
    brain.SetBlendTime(1.0f);
    VirtualCamera& end = Shot("EndZone", {10, 0, 0}, 10);
    end.SetFieldOfView(40);
    // Two steps of 0.25 s are half of the 1 s blend, where the ease is also at one half: x = 5 of
    // 10.
    Step(2, 0.25f);
    EXPECT_NEAR(cameraObject.GetTransform().Position().x, 5.0f, 1e-4f) << "in-out ease at half";
    EXPECT_TRUE(brain.IsBlending());
    Step(2, 0.25f);
    EXPECT_NEAR(cameraObject.GetTransform().Position().x, 10.0f, 1e-4f);
    EXPECT_NEAR(camera.FieldOfView(), 40.0f, 1e-4f);
    EXPECT_FALSE(brain.IsBlending());
}

TEST_F(CameraRig, FollowAndLookAtShotsTrackTheirTargets) {
    GameObject& car = Create("Car");
    VirtualCamera& chase = Shot("Chase", {0, 0, 0}, 10);
    chase.SetFollow(&car.GetTransform(), {0, 4, -8});
    chase.SetLookAt(&car.GetTransform());
    car.GetTransform().SetPosition({2, 0, 30});
    Step();
    // The car's position plus the offset: (2, 0 + 4, 30 - 8). From there the car lies along (0,
    // -4, 8), of length sqrt(80), which gives the forward.y below.
    EXPECT_EQ(cameraObject.GetTransform().Position(), Vector3(2, 4, 22));
    Vector3 forward = cameraObject.GetTransform().Forward();
    EXPECT_NEAR(forward.y, -4.0f / std::sqrt(80.0f), 1e-4f);
    EXPECT_GT(forward.z, 0.0f);
}
