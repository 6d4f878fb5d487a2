/*
 * Checks the snapshot that ObserveTrack takes of a scene: the car, the road limits and the gates
 * still ahead. One test sets up gates on both sides of the car, two of them joined in a group, and
 * takes a snapshot before and after the car uses one. A snapshot is a plain result, so the scene
 * has to be observed again after each change.
 */
#include <gtest/gtest.h>

#include "platform/resources/Resources.h"
#include "runner/RunnerTestSupport.h"
#include "runner/controllers/gates/GateWithDamageChangeAmount.h"
#include "runner/controllers/gates/MultiGateController.h"
#include "runner/views/TrackObservation.h"

using namespace Brisa::Runner;
using Platform::GameObject;
using Platform::Vector3;

namespace {

class TrackObservationTest : public RunnerTest::RunnerTest {
protected:
    void SetUp() override {
        RunnerTest::SetUp();
        LoadRunnerScene();
    }
    GateWithDamageChangeAmount& MakeGate(float initial, const Vector3& position) {
        GameObject* original = Platform::Resources::LoadTemplate("GateTemplates/DamageGate");
        GameObject& copy =
            Platform::Instantiate(*original, position, Platform::Quaternion(1, 0, 0, 0));
        auto* gate = copy.GetComponent<GateWithDamageChangeAmount>();
        gate->SetGateData(Platform::Resources::Load<GateSO>("Gates/Speed"), initial);
        gate->Initialize();
        return *gate;
    }
};

}  // namespace

TEST_F(TrackObservationTest, SeesTheCarAndTheGatesAheadNearestFirstWithTheirLabels) {
    PlayerController& player = SpawnPlayer({1, 0, 0});
    // The farthest gate is made first, so the order of creation cannot pass for the order by
    // distance.
    MakeGate(-3, {0, 0, 60});
    auto& left = MakeGate(5, {-3, 0, 30});
    auto& right = MakeGate(2, {3, 0, 30});
    MakeGate(9, {0, 0, -10});  // behind the car
    auto& group = Create("Group").AddComponent<MultiGateController>();
    group.SetConnectedGates({&left, &right});
    Step();

    TrackObservation seen = ObserveTrack(engine.GetScene());
    ASSERT_TRUE(seen.hasPlayer);
    EXPECT_EQ(seen.carPosition, Vector3(1, 0, 0));
    EXPECT_EQ(seen.leftBoundary, -5.5f);
    EXPECT_EQ(seen.rightBoundary, 5.5f);
    EXPECT_EQ(seen.movementSpeed, 14);
    ASSERT_EQ(seen.gatesAhead.size(), 3u);
    EXPECT_EQ(seen.gatesAhead[2].position.z, 60);
    EXPECT_EQ(seen.gatesAhead[2].shownText, "-3");
    // A gate that belongs to no group reports 0.
    EXPECT_EQ(seen.gatesAhead[2].groupId, 0u);
    // The two near gates are equally far away, so only what they share is checked and neither is
    // expected to come first.
    for (int i : {0, 1}) {
        EXPECT_EQ(seen.gatesAhead[i].position.z, 30);
        EXPECT_EQ(seen.gatesAhead[i].halfWidth, 2.0f);
        EXPECT_EQ(seen.gatesAhead[i].statType, StatType::MovementSpeed);
        EXPECT_EQ(seen.gatesAhead[i].groupId, group.GetInstanceID());
        EXPECT_TRUE(seen.gatesAhead[i].canTrigger);
    }

    StartRun();
    // Puts the car right on the left gate, then gives the game two frames to notice the contact.
    player.GetTransform().SetPosition({-3, 0, 30});
    Step(2);
    seen = ObserveTrack(engine.GetScene());
    ASSERT_EQ(seen.gatesAhead.size(), 2u) << "the used gate vanished";
    // This is the right-hand gate: still in place, but using its partner has spent the whole
    // group. The lone gate at 60 is unaffected.
    EXPECT_EQ(seen.gatesAhead[0].shownText, "+2");
    EXPECT_FALSE(seen.gatesAhead[0].canTrigger) << "its group is spent";
    EXPECT_TRUE(seen.gatesAhead[1].canTrigger);
}
