// The zone's trigger and the camera rig: the shipped rig's three shots follow the car, the
// first tap turns to the playing shot, the zone entry to the end-game shot.

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/camera/Camera.h"
#include "platform/camera/CameraRig.h"
#include "platform/physics/Collider.h"
#include "platform/resources/Resources.h"
#include "runner/controllers/InLevelController.h"
#include "runner/controllers/endgame/CameraTransitionController.h"
#include "runner/controllers/endgame/EndGameTrigger.h"
#include "runner/endgame/EndZoneTestSupport.h"

using namespace Brisa::Runner;
using Platform::GameObject;
using Platform::Vector3;

namespace {

// Puts the shipped camera rig into a scene with a bare volume tagged as the player in place of a
// real car. The tests move that volume by hand and compare the main camera's position with the
// offset of the shot that should be active.
class CameraTransitionTest : public EndZoneTest::EndZoneTest {
protected:
    void SetUp() override {
        EndZoneTest::SetUp();
        car = &Create("Car");
        car->SetTag("Player");
        car->AddComponent<Platform::BoxCollider>().SetIsTrigger(true);
        // The rig is loaded from the game's assets instead of the fixtures. The root is switched
        // for this one load and then set back, so that later loads find the test data again.
        Platform::Resources::SetRoot(BRISA_ASSETS_DIR);
        rig = &Platform::Instantiate(*Platform::Resources::LoadTemplate("EndZone/CameraRig"));
        Platform::Resources::SetRoot(std::filesystem::path(BRISA_TEST_FIXTURES) / "runner");
        EndGameTrigger::EndGameStarted.Add([this] { ++zoneEntries; });
    }
    GameObject& Shot(const char* name) const {
        return rig->GetTransform().Find(std::string("Shots/") + name)->GetGameObject();
    }
    Vector3 ViewPosition() const { return Platform::Camera::main()->GetTransform().Position(); }
    // The shot's offset from the point it rides along with: (car x / 2, 0, car z).
    Vector3 ShotOffset(const char* name) const { return Shot(name).GetTransform().LocalPosition(); }
    // The height is fixed at 0 whatever the car's is, so a shot's own offset alone decides how
    // high the view is.
    Vector3 Rider() const {
        const Vector3 at = car->GetTransform().Position();
        return {at.x * 0.5f, 0, at.z};
    }
    // Moves the car's volume through a zone trigger at `z`.
    void DriveThrough(float z) {
        // Jumps into the zone and then 10 units past it, with steps after both moves. The physics
        // thus sees an entry and an exit, and a second call counts as a new entry.
        car->GetTransform().SetPosition({0, 0, z});
        Step(2);
        car->GetTransform().SetPosition({0, 0, z + 10});
        Step(2);
    }
    static void ExpectNear(const Vector3& a, const Vector3& b) {
        EXPECT_NEAR(a.x, b.x, 1e-3f);
        EXPECT_NEAR(a.y, b.y, 1e-3f);
        EXPECT_NEAR(a.z, b.z, 1e-3f);
    }

    GameObject* car = nullptr;
    GameObject* rig = nullptr;
    int zoneEntries = 0;
};

}  // namespace

TEST_F(CameraTransitionTest, TheViewGoesFromIdleToPlayingToEndGameAndStaysThere) {
    GameObject& zone = Create("ZoneTrigger");
    // Far ahead of the 14.75 units the car covers during the first blend, so the zone is not
    // entered early.
    zone.GetTransform().SetPosition({0, 0, 200});
    zone.AddComponent<Platform::BoxCollider>().SetIsTrigger(true);
    zone.AddComponent<EndGameTrigger>();
    // Off centre on purpose: at x = 0 the view could follow the car's full sideways position
    // instead of half of it and the test would not notice. Here the shots ride at x = 1.
    car->GetTransform().SetPosition({2, 0, 0});
    Step();
    EXPECT_TRUE(Shot("IdleCamera").ActiveSelf());
    ExpectNear(ViewPosition(), Rider() + ShotOffset("IdleCamera"));

    InLevelController::GameStarted.Invoke();
    // No frame has run since the event, so the shot changes at once. The view itself gets there by
    // a blend, which is why its position is checked a second later.
    EXPECT_TRUE(Shot("PlayingCamera").ActiveSelf());
    EXPECT_FALSE(Shot("IdleCamera").ActiveSelf());
    for (int frame = 0; frame < 60; ++frame) {  // the car drives on during the blend
        car->GetTransform().SetPosition({2, 0, frame * 0.25f});
        Step();
    }
    ExpectNear(ViewPosition(), Rider() + ShotOffset("PlayingCamera"));

    DriveThrough(200);
    // The second entry is announced like the first, but the view has to remain on the end-game
    // shot.
    DriveThrough(200);
    EXPECT_EQ(zoneEntries, 2) << "every entry counts";
    EXPECT_TRUE(Shot("EndGameCamera").ActiveSelf());
    EXPECT_FALSE(Shot("PlayingCamera").ActiveSelf());
    EXPECT_FALSE(Shot("IdleCamera").ActiveSelf());
    StepSeconds(1);
    ExpectNear(ViewPosition(), Rider() + ShotOffset("EndGameCamera"));
    // The end-game shot sits higher and further back than the playing one.
    EXPECT_GT(ShotOffset("EndGameCamera").y, ShotOffset("PlayingCamera").y);
    EXPECT_LT(ShotOffset("EndGameCamera").z, ShotOffset("PlayingCamera").z);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(CameraTransitionTest, OnlyThePlayerEntersTheZone) {
    GameObject& zone = Create("ZoneTrigger");
    zone.AddComponent<Platform::BoxCollider>().SetIsTrigger(true);
    zone.AddComponent<EndGameTrigger>();
    car->SetTag("Enemy");
    // The zone stands at z = 0, so the volume goes right through it and only its tag keeps the
    // entry from counting.
    DriveThrough(0);
    EXPECT_EQ(zoneEntries, 0);
}

TEST_F(CameraTransitionTest, ADisabledSwitcherLeavesTheShotAsItIsAndSwitchesAgainOnceReEnabled) {
    Step();
    auto* switcher = rig->GetComponent<CameraTransitionController>();
    // Both events are raised while the switcher is off and neither may change the shot. After
    // enabling, the same two events have to work again in their usual order.
    switcher->SetEnabled(false);
    InLevelController::GameStarted.Invoke();
    EndGameTrigger::EndGameStarted.Invoke();
    EXPECT_TRUE(Shot("IdleCamera").ActiveSelf());
    EXPECT_FALSE(Shot("EndGameCamera").ActiveSelf());

    switcher->SetEnabled(true);
    Step();
    InLevelController::GameStarted.Invoke();
    EXPECT_TRUE(Shot("PlayingCamera").ActiveSelf());
    EndGameTrigger::EndGameStarted.Invoke();
    EXPECT_TRUE(Shot("EndGameCamera").ActiveSelf());
}
