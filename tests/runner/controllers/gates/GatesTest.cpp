/*
 * Checks what gates do when they are shot and when the player's car touches them. MakeGate copies
 * a template and gives it known data; shots are then plain TakeDamage calls, while contacts come
 * from moving the car onto the gate and stepping the physics. Gates differ in where their amount
 * comes from: bullet damage, a fixed step, the mounted weapon model at the start of the run, or
 * the current car level. Tests with a weapon gate therefore spawn the player first and call
 * StartRun before they read the amount. The last tests disable and re-enable components to see
 * that they still react to their events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/resources/Resources.h"
#include "progression/LevelExperienceController.h"
#include "progression/UpgradeContainer.h"
#include "runner/RunnerTestSupport.h"
#include "runner/controllers/gates/CarGate.h"
#include "runner/controllers/gates/GateWithDamageChangeAmount.h"
#include "runner/controllers/gates/GateWithSetChangeAmount.h"
#include "runner/controllers/gates/MultiGateController.h"
#include "runner/controllers/gates/WeaponGate.h"

using namespace Brisa::Runner;
using Platform::GameObject;
using Platform::Vector3;

namespace {

class GatesTest : public RunnerTest::RunnerTest {
protected:
    void SetUp() override {
        RunnerTest::SetUp();
        LoadRunnerScene();
    }
    // A copy of GateTemplates/<name> at `position`, with its amount (and data) replaced.
    template <typename Gate>
    Gate& MakeGate(const std::string& name, float initial, const char* gateData = nullptr,
                   const Vector3& position = {0, 0, 30}) {
        GameObject* original = Platform::Resources::LoadTemplate("GateTemplates/" + name);
        GameObject& copy =
            Platform::Instantiate(*original, position, Platform::Quaternion(1, 0, 0, 0));
        // The named template must carry a component of the requested type, since the gate is used
        // straight away.
        auto* gate = copy.GetComponent<Gate>();
        GateSO* data = gateData ? Platform::Resources::Load<GateSO>(gateData) : nullptr;
        gate->SetGateData(data ? data : Platform::Resources::Load<GateSO>(DefaultData(name)),
                          initial);
        // Runs after the data and the amount are set, so the gate is set up with the replaced
        // values.
        gate->Initialize();
        return *gate;
    }
    // The data fixes the limit: Gates/Floor ends at 0 and Gates/Speed at 25. Any name other than
    // SetGate and WeaponGate gets Gates/Speed.
    static const char* DefaultData(const std::string& name) {
        if (name == "SetGate")
            return "Gates/Floor";
        return name == "WeaponGate" ? "Gates/Weapon" : "Gates/Speed";
    }
    // All recorded gates write into the same list, so a test that records several in turn has to
    // clear it in between.
    std::vector<float>& Record(DamageableBase& gate) {
        gate.TookDamage.Add([this](float d) { hits.push_back(d); });
        return hits;
    }
    // Puts the player's car on the gate and lets the physics step see them touch.
    void DriveInto(PlayerController& player, const Platform::Component& gate) {
        // The car is put down on the gate, not driven there, so the result does not depend on
        // speed or distance.
        player.GetTransform().SetPosition(gate.GetTransform().Position());
        Step(2);
    }

    std::vector<float> hits;
};

}  // namespace

// 5 + 8 is 13, then 21, and the third bullet would make 29 but is cut to 25. That bullet still
// reports its full 8, although the amount rose by 4. The fourth finds the gate at its limit and is
// not reported.
TEST_F(GatesTest, ADamageChangeGateRisesByTheBulletDamageUpToItsLimit) {
    auto& gate = MakeGate<GateWithDamageChangeAmount>("DamageGate", 5);  // limit 25
    Record(gate);
    std::vector<float> effects;
    for (int bullet = 0; bullet < 4; ++bullet) {
        gate.TakeDamage(8);
        effects.push_back(gate.GetEffectAmount());
    }
    EXPECT_EQ(effects, (std::vector<float>{13, 21, 25, 25}));
    EXPECT_EQ(hits, (std::vector<float>{8, 8, 8})) << "no hit counts at the limit";
    EXPECT_FALSE(gate.CanTakeDamage());
}

// The bullet's damage of 8 plays no part here; the gate moves by its own step. From 0 by 2, twelve
// hits reach 24 and the thirteenth is cut at 25, yet it too is reported as 2. A negative step runs
// down to the limit in the same way.
TEST_F(GatesTest, ASetChangeGateMovesByItsStepUntilItsLimit) {
    struct Case {
        const char* what;
        const char* data;  // Floor: limit 0; Speed: limit 25
        float initial, step;
        int hitsTaken;
        float finalEffect;
    };
    const Case cases[] = {
        {"down by 1 to a floor of 0", "Gates/Floor", 10, -1, 10, 0},
        {"up by 2, the last step cut at 25", "Gates/Speed", 0, 2, 13, 25},
        {"already at its limit", "Gates/Speed", 25, 1, 0, 25},
    };
    for (const Case& c : cases) {
        auto& gate = MakeGate<GateWithSetChangeAmount>("SetGate", c.initial, c.data);
        gate.SetChangeAmountPerHit(c.step);
        // The previous case's hits are still in the shared list.
        hits.clear();
        Record(gate);
        // More bullets than the longest case needs, so the surplus shows that hits at the limit
        // are ignored.
        for (int bullet = 0; bullet < 20; ++bullet)
            gate.TakeDamage(8);
        EXPECT_EQ(gate.GetEffectAmount(), c.finalEffect) << c.what;
        EXPECT_EQ(hits, std::vector<float>(c.hitsTaken, c.step))
            << c.what << ": numbers show the step";
    }
}

TEST_F(GatesTest, AGateTriggersOnceAndAnInactiveGateNeitherTakesHitsNorTriggers) {
    auto& used = MakeGate<GateWithDamageChangeAmount>("DamageGate", 5);
    int triggered = 0;
    used.GateTriggered.Add([&] { ++triggered; });
    EXPECT_TRUE(used.TryTriggerWithGate());
    EXPECT_FALSE(used.TryTriggerWithGate());
    EXPECT_EQ(triggered, 1);

    auto& inactive = MakeGate<GateWithDamageChangeAmount>("DamageGate", 5);
    inactive.SetGateActive(false);
    inactive.TakeDamage(8);
    EXPECT_EQ(inactive.GetEffectAmount(), 5);
    EXPECT_FALSE(inactive.TryTriggerWithGate());
}

TEST_F(GatesTest, AGateWithoutDataIsReportedAndInert) {
    GameObject& object = Create("Gate");
    // The gate is added while its object is switched off. Switching the object on without any data
    // set must then report exactly one error.
    object.SetActive(false);
    auto& gate = object.AddComponent<GateWithDamageChangeAmount>();
    object.SetActive(true);
    EXPECT_EQ(Errors(), 1);
    EXPECT_FALSE(gate.CanTakeDamage());
    EXPECT_FALSE(gate.TryTriggerWithGate());
}

// The offer is the higher of the gate's own amount and the last level of the mounted model. For
// model 2 that level is 7, so a gate with 0 rises to 7 and one with 13 keeps its 13.
TEST_F(GatesTest, AWeaponGateOffersAtLeastTheLastLevelOfTheMountedModel) {
    // Set before the player is spawned, so that the car gets the weapon of this level.
    progression.weaponUpgradeLevel = 4;  // model 2
    SpawnPlayer();
    auto& fresh = MakeGate<WeaponGate>("WeaponGate", 0);
    auto& generous = MakeGate<WeaponGate>("WeaponGate", 13);
    Step();
    StartRun();
    EXPECT_EQ(fresh.GetEffectAmount(), 7);
    EXPECT_EQ(generous.GetEffectAmount(), 13);
}

TEST_F(GatesTest, AWeaponGateLevelsUpWithTenExperienceAndItsBarDrains) {
    SpawnPlayer();
    auto& gate = MakeGate<WeaponGate>("WeaponGate", 0, nullptr, {20, 0, 30});  // out of fire
    Step();
    StartRun();  // model 1: effect 3
    gate.TakeDamage(6);
    EXPECT_EQ(gate.GetExperience(), 6);
    // 6 + 6 is 12, which passes the 10 needed. The offer goes from 3 to 4, and the 2 left over are
    // lost rather than carried into the next level.
    gate.TakeDamage(6);
    EXPECT_EQ(gate.GetEffectAmount(), 4);
    EXPECT_EQ(gate.GetExperience(), 0) << "the bar empties at a level-up";

    gate.TakeDamage(1);
    StepSeconds(2.5f);
    EXPECT_NEAR(gate.GetExperience(), 0.5f, 1e-3f) << "0.2 per second";
    // Three more seconds would drain 0.6 from the remaining 0.5, so the bar has to stop at 0 and
    // not go below.
    StepSeconds(3);
    EXPECT_EQ(gate.GetExperience(), 0);
}

TEST_F(GatesTest, DrivingThroughOneGateOfAGroupSwitchesTheOthersOff) {
    PlayerController& player = SpawnPlayer();
    std::vector<GateWithDamageChangeAmount*> gates;
    for (float x : {-4.0f, 0.0f, 4.0f})
        gates.push_back(
            &MakeGate<GateWithDamageChangeAmount>("DamageGate", 2, nullptr, {x, 0, 30}));
    auto& group = Create("Group").AddComponent<MultiGateController>();
    group.SetConnectedGates({gates[0], gates[1], gates[2]});
    Step();
    StartRun();

    // The gate's 2 is added to a speed of 14.
    DriveInto(player, *gates[1]);
    EXPECT_EQ(player.GetUnitStats()->GetStatByType(StatType::MovementSpeed), 16);
    // Switching off leaves the other gates in the scene and takes away just their effect: a hit of
    // 8 would otherwise raise them from 2 to 10.
    for (int i : {0, 2}) {
        EXPECT_TRUE(gates[i]->GetGameObject().ActiveInHierarchy()) << "still visible";
        gates[i]->TakeDamage(8);
        EXPECT_EQ(gates[i]->GetEffectAmount(), 2) << "no longer shootable";
    }
    // A second gate that still worked would bring the speed to 18.
    DriveInto(player, *gates[2]);
    EXPECT_EQ(player.GetUnitStats()->GetStatByType(StatType::MovementSpeed), 16)
        << "no longer triggerable";
    EXPECT_FALSE(gates[1]->GetGameObject().ActiveSelf()) << "the used gate vanished";
}

TEST_F(GatesTest, ACarGateOffersTheCurrentCarLevelOnEveryContact) {
    progression.carLevel = 2;
    PlayerController& player = SpawnPlayer();
    GameObject* original = Platform::Resources::LoadTemplate("GateTemplates/CarGate");
    GameObject& copy =
        Platform::Instantiate(*original, Vector3(0, 0, 30), Platform::Quaternion(1, 0, 0, 0));
    auto& gate = *copy.GetComponent<CarGate>();
    Step();
    EXPECT_EQ(gate.GetCarLevel(), 2);
    // The gate follows the level while it stands in the scene, so the car driving in later gets
    // level 3 and not the 2 it was created with.
    Brisa::Game::LevelExperienceController::LevelChanged.Invoke(3);
    EXPECT_EQ(gate.GetEffectAmount(), 3);
    StartRun();

    int triggered = 0;
    gate.Triggered.Add([&] { ++triggered; });
    DriveInto(player, gate);
    // Remembers the car object after the first contact. The second contact offers the same level
    // and must not replace the car with a new copy.
    const Platform::Ref<GameObject> car = &player.GetCurrentCar()->GetGameObject();
    EXPECT_EQ(player.GetCurrentCar()->Level(), 3);
    // The car has to leave the gate first, or driving in again would not be a new contact. Unlike
    // the other gates, this one is not used up by the first.
    player.GetTransform().SetPosition({0, 0, 60});
    Step(2);
    DriveInto(player, gate);
    EXPECT_EQ(triggered, 2);
    EXPECT_EQ(player.GetUnitStats()->GetStatByType(StatType::CarLevel), 3);
    EXPECT_EQ(&player.GetCurrentCar()->GetGameObject(), car.Get()) << "the same car stays";
}

TEST_F(GatesTest, GatesDisabledAndEnabledAgainHearTheirListsAgain) {
    SpawnPlayer();
    auto& weaponGate = MakeGate<WeaponGate>("WeaponGate", 0, nullptr, {20, 0, 30});
    GameObject& carGateObject =
        Platform::Instantiate(*Platform::Resources::LoadTemplate("GateTemplates/CarGate"),
                              Vector3(-20, 0, 30), Platform::Quaternion(1, 0, 0, 0));
    auto& carGate = *carGateObject.GetComponent<CarGate>();
    Step();
    // A disabled gate may stop listening, so enabling it has to restore what it hears. The car
    // gate is checked with a level change and the weapon gate with the start of the run.
    for (Platform::Behaviour* gate : {static_cast<Platform::Behaviour*>(&weaponGate),
                                      static_cast<Platform::Behaviour*>(&carGate)}) {
        gate->SetEnabled(false);
        gate->SetEnabled(true);
    }
    Step();

    Brisa::Game::LevelExperienceController::LevelChanged.Invoke(4);
    EXPECT_EQ(carGate.GetCarLevel(), 4);
    StartRun();
    EXPECT_EQ(weaponGate.GetEffectAmount(), 3) << "model 1 offers level 3 at the start";
}

TEST_F(GatesTest, AGroupEnabledAgainStillSwitchesTheOtherGatesOff) {
    PlayerController& player = SpawnPlayer();
    std::vector<GateWithDamageChangeAmount*> gates;
    for (float x : {-4.0f, 4.0f})
        gates.push_back(
            &MakeGate<GateWithDamageChangeAmount>("DamageGate", 2, nullptr, {x, 0, 30}));
    auto& group = Create("Group").AddComponent<MultiGateController>();
    group.SetConnectedGates({gates[0], gates[1]});
    Step();
    // Off and on again before the run starts, so the group has to be listening to its gates anew
    // when the first one is used.
    group.SetEnabled(false);
    group.SetEnabled(true);
    StartRun();

    DriveInto(player, *gates[0]);
    EXPECT_TRUE(group.HasTriggered());
    gates[1]->TakeDamage(8);
    EXPECT_EQ(gates[1]->GetEffectAmount(), 2) << "switched off";
}
