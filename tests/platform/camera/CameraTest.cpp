/*
 * Checks how Camera maps between world, viewport and screen, and which camera counts as the main
 * one. The expected pixels rest on the default 720x1280 screen; since Screen is static state, the
 * fixture resets it both before and after each test. Screen points start at the bottom left, with
 * z as the distance ahead of the camera. Projection tests build a camera with MakeCamera and
 * compare vectors with ExpectNear, one component at a time.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "helpers/EngineFixture.h"
#include "platform/camera/Camera.h"
#include "platform/ui/Screen.h"

using namespace Platform;

namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace

// On the default 720x1280 portrait screen.
class CameraTest : public TestSupport::EngineTest {
protected:
    CameraTest() { Screen::ResetToDefaults(); }
    ~CameraTest() override { Screen::ResetToDefaults(); }

    Camera& MakeCamera(const std::string& name, Vector3 position = {0, 0, 0},
                       Vector3 euler = {0, 0, 0}) {
        GameObject& object = Create(name);
        object.GetTransform().SetPosition(position);
        object.GetTransform().SetEulerAngles(euler);
        return object.AddComponent<Camera>();
    }
};

class CameraProjection : public CameraTest {};
class CameraMain : public CameraTest {};

TEST_F(CameraProjection, WorldPointsLandWhereTheViewPutsThem) {
    // About 5.77 m. The field of view is vertical, so the half width is this times the aspect:
    // 5.77 * 0.5625 = 3.25 m.
    const float edge = 10 * std::tan(30 * Mathf::Deg2Rad);  // half the view at 10 m, fov 60
    const float aspect = 720.0f / 1280.0f;
    struct Case {
        const char* name;
        Vector3 cameraPosition, cameraEuler;
        bool orthographic;
        Vector3 world, expectedScreen;
    };
    // A yaw of 90 turns the view to +x and puts -z on the right; a pitch of 90 looks straight
    // down. Half way to the right and bottom edges is 360 + 180 = 540 and 640 - 320 = 320. The
    // orthographic view shows 5 units on each side of the centre, so a unit is 640 / 5 = 128
    // pixels, and (1, 2) lands at 360 + 128 = 488 and 640 + 256 = 896.
    const Case cases[] = {
        {"straight ahead", {0, 0, 0}, {0, 0, 0}, false, {0, 0, 10}, {360, 640, 10}},
        {"top edge", {0, 0, 0}, {0, 0, 0}, false, {0, edge, 10}, {360, 1280, 10}},
        {"right edge", {0, 0, 0}, {0, 0, 0}, false, {edge * aspect, 0, 10}, {720, 640, 10}},
        {"half way right and down",
         {0, 0, 0},
         {0, 0, 0},
         false,
         {edge * aspect / 2, -edge / 2, 10},
         {540, 320, 10}},
        {"moved camera", {5, 2, -10}, {0, 0, 0}, false, {5, 2, 0}, {360, 640, 10}},
        {"turned right: +x is ahead", {0, 0, 0}, {0, 90, 0}, false, {10, 0, 0}, {360, 640, 10}},
        {"turned right: -z is on the right",
         {0, 0, 0},
         {0, 90, 0},
         false,
         {10, 0, -edge * aspect},
         {720, 640, 10}},
        {"pitched down: below is ahead", {0, 10, 0}, {90, 0, 0}, false, {0, 0, 0}, {360, 640, 10}},
        {"behind the camera", {0, 0, 0}, {0, 0, 0}, false, {0, 0, -4}, {360, 640, -4}},
        {"orthographic", {0, 0, 0}, {0, 0, 0}, true, {1, 2, 3}, {488, 896, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Camera& camera = MakeCamera(c.name, c.cameraPosition, c.cameraEuler);
        camera.SetOrthographic(c.orthographic);
        Vector3 screen = camera.WorldToScreenPoint(c.world);
        ExpectNear(screen, c.expectedScreen);
        ExpectNear(camera.WorldToViewportPoint(c.world),
                   {c.expectedScreen.x / 720, c.expectedScreen.y / 1280, c.expectedScreen.z});
        // The way back is checked only for points ahead of the camera; the case behind it has z =
        // -4.
        if (screen.z > 0)
            ExpectNear(camera.ScreenToWorldPoint(screen), c.world);
    }
}

TEST_F(CameraProjection, RightAndUpOfCentreInPerspectiveAndOrthographic) {
    Camera& camera = MakeCamera("Main", {0, 1, -5});
    for (bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        camera.SetOrthographic(orthographic);
        // This point is straight ahead of the camera, so the points one unit to its right and
        // above it must land right of and above it on screen.
        Vector3 centre = camera.WorldToScreenPoint({0, 1, 5});
        EXPECT_GT(camera.WorldToScreenPoint({1, 1, 5}).x, centre.x);
        EXPECT_GT(camera.WorldToScreenPoint({0, 2, 5}).y, centre.y);
        EXPECT_NEAR(camera.WorldToScreenPoint({1, 1, 5}).y, centre.y, 1e-3f);
    }
}

TEST_F(CameraProjection, MatricesMapTheClipPlanesToTheClipRange) {
    Camera& camera = MakeCamera("Main", {1, 2, 3}, {10, 20, 0});
    camera.SetNearClipPlane(0.5f);
    camera.SetFarClipPlane(100);
    // The right-hand matrix applies first: world to camera, then camera to clip.
    Matrix4 viewProjection = camera.ProjectionMatrix() * camera.WorldToCameraMatrix();
    Vector3 forward = camera.GetTransform().Forward();
    Vector3 position = camera.GetTransform().Position();
    // The near plane maps to -1 and the far plane to 1, the OpenGL depth range. Camera space here
    // looks along +z, so a point 7 ahead becomes (0, 0, 7), not -7.
    EXPECT_NEAR(Mathf::MultiplyPoint(viewProjection, position + forward * 0.5f).z, -1, 1e-4f);
    EXPECT_NEAR(Mathf::MultiplyPoint(viewProjection, position + forward * 100.0f).z, 1, 1e-3f);
    ExpectNear(Mathf::MultiplyPoint(camera.WorldToCameraMatrix(), position + forward * 7.0f),
               {0, 0, 7});
}

TEST_F(CameraProjection, ScreenPointRaysStartOnTheNearPlaneAndPassThroughThePoint) {
    Camera& camera = MakeCamera("Main", {0, 3, -8}, {15, 0, 0});
    Ray centre = camera.ScreenPointToRay({360, 640});
    ExpectNear(centre.direction, camera.GetTransform().Forward());
    // 0.3 is the near plane distance of a camera on which none was set. Only for the centre ray
    // does the start lie exactly that far along the ray; rays to the side travel further to reach
    // the plane.
    ExpectNear(centre.origin, camera.GetTransform().Position() + centre.direction * 0.3f);

    Vector3 target(2, 0, 4);
    Vector3 screen = camera.WorldToScreenPoint(target);
    Ray ray = camera.ScreenPointToRay({screen.x, screen.y});
    EXPECT_NEAR(glm::length(ray.direction), 1, 1e-5f);
    // With a unit direction, the dot product is the distance along the ray to the point nearest
    // the target. That point equals the target only if the ray passes through it.
    float along = glm::dot(target - ray.origin, ray.direction);
    ExpectNear(ray.GetPoint(along), target);

    // Orthographic rays are parallel, so even the corner pixel looks straight ahead.
    camera.SetOrthographic(true);
    ExpectNear(camera.ScreenPointToRay({0, 0}).direction, camera.GetTransform().Forward());
}

TEST_F(CameraProjection, AspectFollowsTheScreenUnlessSet) {
    Camera& camera = MakeCamera("Main");
    EXPECT_FLOAT_EQ(camera.Aspect(), 720.0f / 1280.0f);
    Screen::SetSize(1920, 1080);
    EXPECT_FLOAT_EQ(camera.Aspect(), 1920.0f / 1080.0f);
    // A set aspect overrides the screen's until ResetAspect.
    camera.SetAspect(2);
    EXPECT_FLOAT_EQ(camera.Aspect(), 2);
    camera.ResetAspect();
    EXPECT_FLOAT_EQ(camera.Aspect(), 1920.0f / 1080.0f);
}

TEST_F(CameraMain, TaggedCameraWithTheHighestDepthElseTheDeepest) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& low = MakeCamera("Low");
    Camera& high = MakeCamera("High");
    high.SetDepth(5);
    EXPECT_EQ(Camera::main(), &high) << "none tagged: the highest depth";

    low.GetGameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), &low) << "a tagged camera wins over a deeper untagged one";
    Camera& tagged = MakeCamera("TaggedDeeper");
    tagged.GetGameObject().SetTag("MainCamera");
    tagged.SetDepth(1);
    EXPECT_EQ(Camera::main(), &tagged);

    // Each step removes the current winner in a different way: disabling the component,
    // deactivating the object, destroying it. The first two cameras still exist at the end, so the
    // empty list shows that AllCameras leaves out cameras that are switched off.
    tagged.SetEnabled(false);
    EXPECT_EQ(Camera::main(), &low);
    low.GetGameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), &high);
    Destroy(high.GetGameObject());
    Step();
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_TRUE(Camera::AllCameras().empty());
}
