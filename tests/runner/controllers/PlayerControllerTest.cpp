/*
 * Drives a player car built from the fixture template and checks how its stat block, weapon, car
 * model, movement and gun stay in step. The car sets itself up on its first frame, then
 * GameStarted sets it driving and firing; gates, hits and end-game blocks act on it through
 * physics contacts or direct calls. Most tests follow that order with ReadyPlayer and StartRun,
 * and the few that stop in between check what happens there. Expected values start from the
 * block's movement speed of 14 and range of 40. Static events are shared by all cars, so tests
 * that loop over cases destroy each car before the next.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/physics/Collider.h"
#include "progression/LevelExperienceController.h"
#include "progression/UpgradeContainer.h"
#include "runner/RunnerTestSupport.h"
#include "runner/model/IGate.h"

using namespace Brisa::Runner;
using Platform::GameObject;
using Platform::Vector3;

namespace {

// A gate with a fixed stat change that agrees to trigger while `accepts`.
class StubGate : public Platform::Behaviour, public IGate {
public:
    StatType type = StatType::MovementSpeed;
    float amount = 0;
    // TryTriggerWithGate only returns this flag and keeps no memory of having triggered.
    bool accepts = true;

    float GetEffectAmount() const override { return amount; }
    StatType GetEffectingStatType() const override { return type; }
    bool TryTriggerWithGate() override { return accepts; }
};

// One gate's effect in a case table; DriveThrough copies it into a StubGate.
struct GateChange {
    StatType type;
    float amount;
};

class PlayerControllerTest : public RunnerTest::RunnerTest {
protected:
    void SetUp() override {
        RunnerTest::SetUp();
        LoadRunnerScene();
    }
    // The single step runs the car's first frame, which creates the stat block and mounts weapon
    // and car. GameStarted has not been raised yet, so the car stands still.
    PlayerController& ReadyPlayer() {
        PlayerController& player = SpawnPlayer();
        Step();
        return player;
    }
    // Puts a trigger tagged `tag` around the car and lets the physics step see it.
    GameObject& Touch(PlayerController& player, const std::string& tag) {
        GameObject& object = Create(tag);
        object.SetTag(tag);
        // A running car moves about 0.23 units per frame, so it is still at the trigger when the
        // physics step finds it.
        object.GetTransform().SetPosition(player.GetTransform().Position());
        object.AddComponent<Platform::BoxCollider>().SetIsTrigger(true);
        Step(2);
        return object;
    }
    // The stub gets its values before the first step, so the contact already reads the final
    // change. The gate is destroyed afterwards, which keeps it from meeting the car again.
    StubGate& DriveThrough(PlayerController& player, GateChange change, bool accepts = true) {
        GameObject& gate = Create("Gate");
        gate.SetTag("Gate");
        gate.GetTransform().SetPosition(player.GetTransform().Position());
        auto& stub = gate.AddComponent<StubGate>();
        stub.type = change.type;
        stub.amount = change.amount;
        stub.accepts = accepts;
        gate.AddComponent<Platform::BoxCollider>().SetIsTrigger(true);
        Step(2);
        Platform::Destroy(gate);
        return stub;
    }
    // Reads the stat block itself, whereas the getters of the movement controller and the gun show
    // what was applied from it. Comparing both tells a changed stat from a changed car.
    static float Stat(PlayerController& player, StatType type) {
        return player.GetUnitStats()->GetStatByType(type);
    }
    // The shooter's full speed, the base of 25 included: 39 while the car's movement speed is 14.
    static float BulletSpeed(PlayerController& player) {
        return player.GetPlayerAttackController()->GetBulletShooter()->GetBulletSpeed();
    }
    static Platform::GameObject* Weapon(PlayerController& player) {
        return &player.GetEquippedWeapon()->GetGameObject();
    }
};

}  // namespace

// Weapon level L mounts model L / 4 + 1 in whole numbers, so level 5 gives model 2. The mounted
// car comes from the progression's level 2, yet the damage is reckoned with the block's own car
// level of 1.
TEST_F(PlayerControllerTest, FirstFrameMountsTheUpgradeWeaponAndTheExperienceCar) {
    progression.weaponUpgradeLevel = 5;  // model 2
    progression.carLevel = 2;
    PlayerController& player = SpawnPlayer();
    GameObject* startCar = &player.GetTransform().Find("StartCar")->GetGameObject();
    // The handle can be asked whether the object still lives, which the raw pointer cannot once
    // the starting car is destroyed.
    const Platform::Ref<GameObject> startCarRef = startCar;
    Step();

    ASSERT_NE(player.GetEquippedWeapon(), nullptr);
    EXPECT_EQ(player.GetEquippedWeapon()->Level(), 2);
    EXPECT_EQ(player.GetEquippedWeapon()->GetTransform().Parent(),
              player.GetTransform().Find("WeaponMount"));
    // Bullets must leave from the mounted weapon's own shooting point, so mounting has to hand
    // that transform to the shooter.
    EXPECT_EQ(player.GetPlayerAttackController()->GetBulletShooter()->GetShooterTransform(),
              player.GetEquippedWeapon()->GetShootingTransform().Get());
    ASSERT_NE(player.GetCurrentCar(), nullptr);
    EXPECT_EQ(player.GetCurrentCar()->Level(), 2);
    EXPECT_FALSE(startCarRef.IsAlive()) << "the starting car is replaced";
    EXPECT_EQ(player.GetMovementController()->GetModel(), &player.GetCurrentCar()->GetTransform());

    // Block (14, 0, 40, 5, 1); damage of weapon model 2 on car level 1: upgrade level 11.
    EXPECT_EQ(player.GetMovementController()->GetMovementSpeed(), 14);
    EXPECT_EQ(BulletSpeed(player), 39);
    EXPECT_EQ(player.GetPlayerAttackController()->GetRange(), 40);
    EXPECT_EQ(player.GetPlayerAttackController()->GetDamage(),
              progression.GetWeaponCoefOfLevel(11));
    EXPECT_EQ(Errors(), 0);
}

// The scale is set on the player's root, not just on the car model: it drops to 0.1 at once and is
// back at 1 within half a second. The second waited beforehand lets any pop from the first frame's
// car finish.
TEST_F(PlayerControllerTest, ANewCarPopsTheWholePlayerIn) {
    PlayerController& player = ReadyPlayer();
    StepSeconds(1);
    player.SpawnCarOfLevel(3);
    EXPECT_EQ(player.GetCurrentCar()->Level(), 3);
    EXPECT_FLOAT_EQ(player.GetTransform().LocalScale().x, 0.1f);
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(player.GetTransform().LocalScale().x, 1.0f);
}

// One changed stat must reach every part that depends on it: +5 speed makes the car drive at 19
// and its bullets fly at 25 + 19 = 44. In the range case the plain sum 40 − 20 − 20 would be 0,
// but the gun is expected to keep 30.
TEST_F(PlayerControllerTest, EveryGateReappliesTheWholeBlock) {
    struct Expected {
        float speed, bulletSpeed, range, attackSpeed;
    };
    struct Case {
        const char* what;
        std::vector<GateChange> gates;
        Expected after;
    };
    const Case cases[] = {
        {"+5 speed", {{StatType::MovementSpeed, 5}}, {19, 44, 40, 0}},
        {"-20 range twice",
         {{StatType::AttackRange, -20}, {StatType::AttackRange, -20}},
         {14, 39, 30, 0}},
        {"+50 attack speed", {{StatType::AttackSpeed, 50}}, {14, 39, 40, 50}},
    };
    for (const Case& c : cases) {
        PlayerController& player = ReadyPlayer();
        StartRun();
        for (const GateChange& gate : c.gates)
            DriveThrough(player, gate);
        PlayerAttackController* gun = player.GetPlayerAttackController();
        EXPECT_EQ(player.GetMovementController()->GetMovementSpeed(), c.after.speed) << c.what;
        EXPECT_EQ(BulletSpeed(player), c.after.bulletSpeed) << c.what;
        EXPECT_EQ(gun->GetRange(), c.after.range) << c.what;
        EXPECT_EQ(gun->GetAttackSpeed(), c.after.attackSpeed) << c.what;
        // The old car has to be gone before the next case, or it would hear that case's
        // GameStarted and drive along.
        Platform::Destroy(player.GetGameObject());
        Step();
    }
}

// The car starts at weapon level 1, so adding would give 8 where setting gives 7. Level 7 mounts
// model 7 / 4 + 1 = 2.
TEST_F(PlayerControllerTest, AWeaponGateSetsTheWeaponLevelAndMountsTheNextModel) {
    PlayerController& player = ReadyPlayer();
    StartRun();
    int changes = 0;
    PlayerController::PlayerWeaponLevelChanged.Add([&] { ++changes; });
    DriveThrough(player, {StatType::WeaponLevel, 7});
    EXPECT_EQ(Stat(player, StatType::WeaponLevel), 7) << "set, not added";
    EXPECT_EQ(player.GetEquippedWeapon()->Level(), 2);
    // Only a lower bound: the event is also raised when the mounted weapon is kept, so the exact
    // number is not fixed here.
    EXPECT_GE(changes, 1);
    // Model 2 on car level 1: upgrade level (2 + 1) × 4 − 1.
    EXPECT_EQ(player.GetPlayerAttackController()->GetDamage(),
              progression.GetWeaponCoefOfLevel(11));
}

// The mounted side of the comparison is the model number, the requested side is the weapon level,
// and each is divided by 4 in whole numbers. With model 2 and level 7 that is 0 against 1, so the
// weapon is created again; with model 4 and level 5 it is 1 against 1, so model 4 stays.
TEST_F(PlayerControllerTest, WeaponReMountingComparesModelAndLevelByTheSameFour) {
    struct Case {
        int upgradeLevel;  // mounted at the first frame
        int requested;
        int modelAfter;
        bool recreated;
    };
    const Case cases[] = {
        {4, 7, 2, true},    // model 2 mounted, level 7 is model 2 again: re-created
        {12, 5, 4, false},  // model 4 mounted, level 5 (model 2): kept
        {1, 3, 1, false},   // 1 / 4 == 3 / 4: kept
        {1, 4, 2, true},
    };
    for (const Case& c : cases) {
        progression.weaponUpgradeLevel = c.upgradeLevel;
        PlayerController& player = ReadyPlayer();
        const Platform::Ref<GameObject> before = Weapon(player);
        int changes = 0;
        // Added after the first frame, so the mounting done there is not counted.
        PlayerController::PlayerWeaponLevelChanged.Add([&] { ++changes; });
        player.SpawnWeaponOfLevel(c.requested);
        EXPECT_EQ(player.GetEquippedWeapon()->Level(), c.modelAfter) << c.requested;
        EXPECT_EQ(Weapon(player) != before.Get(), c.recreated) << c.requested;
        EXPECT_EQ(changes, 1) << "raised in every case";
        // The observer refers to this pass's `changes`, so it must go before that variable does;
        // the next car's mounting could otherwise call it.
        PlayerController::PlayerWeaponLevelChanged.Clear();
        Platform::Destroy(player.GetGameObject());
        Step();
    }
}

// Both the stat block and the applied speed are checked, since a refused gate must leave each at
// 14.
TEST_F(PlayerControllerTest, AGateThatRefusesChangesNothing) {
    PlayerController& player = ReadyPlayer();
    StartRun();
    DriveThrough(player, {StatType::MovementSpeed, 5}, false);
    EXPECT_EQ(Stat(player, StatType::MovementSpeed), 14);
    EXPECT_EQ(player.GetMovementController()->GetMovementSpeed(), 14);
}

// The physics step of the car's first frame runs before its own first frame, when it has
// no stat block yet: a gate it is placed on is left alone instead of crashing the game.
TEST_F(PlayerControllerTest, AGateTouchedBeforeTheCarsFirstFrameIsLeftAlone) {
    PlayerController& player = SpawnPlayer();
    GameObject& gate = Create("Gate");
    gate.SetTag("Gate");
    auto& stub = gate.AddComponent<StubGate>();
    // The stub's type is MovementSpeed by default, so an accepted gate would show as 19 below.
    stub.amount = 5;
    gate.AddComponent<Platform::BoxCollider>().SetIsTrigger(true);
    engine.Step(0.02f);  // one physics step (0.02 s), then the first frame
    // The car still stands on the gate in this second step, with its stat block now in place. The
    // speed stays 14, so a lasting contact is not tried again.
    Step();
    EXPECT_EQ(Stat(player, StatType::MovementSpeed), 14);
    EXPECT_EQ(Errors(), 0);
}

// AttackDamage is not among the stats of the car's block. The gate leads to exactly one logged
// error, and the values already applied stay as they were.
TEST_F(PlayerControllerTest, AGateOfAStatTheCarLacksIsReportedAndIgnored) {
    PlayerController& player = ReadyPlayer();
    StartRun();
    DriveThrough(player, {StatType::AttackDamage, 5});
    EXPECT_EQ(Errors(), 1);
    EXPECT_EQ(player.GetMovementController()->GetMovementSpeed(), 14);
}

// A hit takes the car 4 units back over one second and switches its driving off meanwhile. The
// second hit lands halfway through and raises no event; the third comes after the push and counts
// again.
TEST_F(PlayerControllerTest, AHitPushesTheCarBackOnceAndLeavesItImmuneForASecond) {
    PlayerController& player = ReadyPlayer();
    StartRun();
    int hits = 0;
    player.TookDamage.Add([&](float) { ++hits; });
    const float zAtHit = player.GetTransform().Position().z;
    player.TakeDamage(1);
    StepSeconds(0.5f);
    player.TakeDamage(1);
    EXPECT_EQ(hits, 1) << "immune while pushed back";
    EXPECT_FALSE(player.GetMovementController()->IsMovementActive());
    StepSeconds(0.5f);
    // Measured right at the end of the push: a few more frames would let the car drive forward
    // again and spoil the distance.
    EXPECT_NEAR(player.GetTransform().Position().z, zAtHit - 4, 1e-4f);
    EXPECT_TRUE(player.CanTakeDamage());
    EXPECT_TRUE(player.GetMovementController()->IsMovementActive()) << "drives on";
    player.TakeDamage(1);
    EXPECT_EQ(hits, 2);
}

// Unlike a hit, a block ends the run for the car: driving and firing stop and do not come back.
TEST_F(PlayerControllerTest, TheFirstEndGameBlockStopsTheCarForGoodAndReportsHalfASecondLater) {
    PlayerController& player = ReadyPlayer();
    StartRun();
    int reports = 0;
    PlayerController::PlayerCollidedWithBlock.Add([&] { ++reports; });
    Touch(player, "EndGameBlock");
    EXPECT_FALSE(player.GetMovementController()->IsMovementActive());
    EXPECT_FALSE(player.GetPlayerAttackController()->IsAttackingActive());
    // With the two frames stepped by Touch this is at most 26 frames after the contact, short of
    // the 30 that make half a second. The next 0.1 s goes past them.
    StepSeconds(0.4f);
    EXPECT_EQ(reports, 0);
    StepSeconds(0.1f);
    EXPECT_EQ(reports, 1);

    // By now more time has passed than the one second after which a car that was merely hit drives
    // on.
    StepSeconds(1.0f);
    EXPECT_FALSE(player.GetMovementController()->IsMovementActive()) << "left standing";
    const float z = player.GetTransform().Position().z;
    Touch(player, "EndGameBlock");
    StepSeconds(1.0f);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(player.GetTransform().Position().z, z) << "no second push";
}

// The upgrade event carries only the kind of upgrade, so the progression must hold the new level
// before it is raised. Level 4 mounts model 2 before the run; level 8 would mean model 3, but the
// running car ignores it.
TEST_F(PlayerControllerTest, UpgradesAndLevelUpsReachTheCarOnlyBeforeTheFirstTap) {
    PlayerController& player = ReadyPlayer();
    progression.weaponUpgradeLevel = 4;
    Brisa::Game::UpgradeContainer::UpgradedStat.Invoke(Brisa::Game::UpgradeType::Weapon);
    EXPECT_EQ(player.GetEquippedWeapon()->Level(), 2);
    Brisa::Game::LevelExperienceController::LevelChanged.Invoke(2);
    EXPECT_EQ(player.GetCurrentCar()->Level(), 2);

    StartRun();
    progression.weaponUpgradeLevel = 8;
    Brisa::Game::UpgradeContainer::UpgradedStat.Invoke(Brisa::Game::UpgradeType::Weapon);
    Brisa::Game::LevelExperienceController::LevelChanged.Invoke(3);
    EXPECT_EQ(player.GetEquippedWeapon()->Level(), 2);
    EXPECT_EQ(player.GetCurrentCar()->Level(), 2);
    EXPECT_EQ(Stat(player, StatType::CarLevel), 1) << "the run starts with a fresh block";
}

// GameStarted alone does not set the car moving; the following step does. This is why StartRun
// steps once after raising it.
TEST_F(PlayerControllerTest, TheRunStartsOnTheNextTweenUpdate) {
    PlayerController& player = ReadyPlayer();
    InLevelController::GameStarted.Invoke();
    EXPECT_FALSE(player.GetMovementController()->IsMovementActive());
    Step();
    EXPECT_TRUE(player.GetMovementController()->IsMovementActive());
    EXPECT_TRUE(player.GetPlayerAttackController()->IsAttackingActive());
}

// Disabling takes the car off the events and enabling must put it back on both, the level change
// and the run start. Level 2, raised while it is disabled, leaves car 1 mounted, while level 3
// afterwards is mounted at once.
TEST_F(PlayerControllerTest, AReEnabledCarHearsItsExperienceAndTheRunStartAgain) {
    PlayerController& player = ReadyPlayer();
    player.SetEnabled(false);
    Brisa::Game::LevelExperienceController::LevelChanged.Invoke(2);
    EXPECT_EQ(player.GetCurrentCar()->Level(), 1) << "deaf while disabled";

    player.SetEnabled(true);
    Brisa::Game::LevelExperienceController::LevelChanged.Invoke(3);
    EXPECT_EQ(player.GetCurrentCar()->Level(), 3);
    StartRun();
    Step();
    EXPECT_TRUE(player.GetMovementController()->IsMovementActive());
}
