/*
 * Checks shooting in a stepped engine: how a gun turns upgrade coefficients and attack speed into
 * damage and a firing rhythm, how far bullets fly, and what they do to the things they touch. The
 * rhythm tests count projectiles in the scene after an exact number of frames, while the flight
 * and contact tests shoot one bullet straight from a BulletShooter and look at its active state.
 * The fixture loads the runner scene first, because that scene holds the pool. The last test
 * drives a whole player car through zones that switch its gun.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/physics/Collider.h"
#include "runner/RunnerTestSupport.h"
#include "runner/controllers/AttackActivationController.h"
#include "runner/controllers/BulletShooter.h"
#include "runner/controllers/DamageBoostByCarLevel.h"
#include "runner/controllers/PlayerAttackController.h"
#include "runner/controllers/projectiles/DamagingProjectiles.h"
#include "runner/model/DamageableBase.h"

using namespace Brisa::Runner;
using Platform::GameObject;
using Platform::Vector3;

namespace {

// A damageable that records every TakeDamage call; it accepts hits only when `accepts`.
class Target : public DamageableBase {
public:
    bool accepts = true;
    // One entry per call, in order, so the size is the number of hits. TakeDamage records without
    // asking `accepts`.
    std::vector<float> calls;

    void TakeDamage(float damage) override { calls.push_back(damage); }
    bool CanTakeDamage() override { return accepts; }
};

class AttackTest : public RunnerTest::RunnerTest {
protected:
    void SetUp() override {
        RunnerTest::SetUp();
        LoadRunnerScene();
        muzzle = &Create("Muzzle").GetTransform();
    }
    // At bullet speed 0 a bullet still flies 25 units per second, so a range of 1000 lasts 40 s.
    // The longest test here, the one on the fire rate, steps 2190 frames or 36.5 s. A test that
    // steps longer needs a larger range.
    PlayerAttackController& MakeGun() {
        auto& gun = Create("Gun").AddComponent<PlayerAttackController>();
        gun.Initialize(muzzle);
        gun.SetRange(1000);  // nothing arrives during a test
        gun.SetBulletSpeed(0);
        return gun;
    }
    // Looks through the whole scene, so the bullets of different guns are counted together.
    int BulletsInFlight() {
        return static_cast<int>(
            engine.GetScene().FindObjectsOfType<PlayerDamagingProjectile>().size());
    }
    // Stands 5 units ahead of a muzzle at the origin, which a bullet at 25 units per second covers
    // in 12 frames. Without a Target it is a plain wall.
    GameObject& MakeObstacle(const std::string& tag, bool withTarget) {
        GameObject& obstacle = Create("Obstacle");
        obstacle.SetTag(tag);
        obstacle.GetTransform().SetPosition({0, 0, 5});
        obstacle.AddComponent<Platform::BoxCollider>();
        if (withTarget)
            obstacle.AddComponent<Target>();
        return obstacle;
    }

    Platform::Transform* muzzle = nullptr;
};

}  // namespace

TEST(DamageBoostByCarLevel, BoostsByTheCarLevelItself) {
    for (int level : {0, 1, 3, 10, 12})
        EXPECT_EQ(DamageBoostByCarLevel::GetDamageBoostByCarLevel(level), level);
}

// The last upgrade level of model m is m × 4 − 1: model 1 reads the coefficient of level 3, model
// 2 that of level 7. The values 30 and 70 differ from the fake's default of L + 1, so they prove
// which level was asked for.
TEST_F(AttackTest, WeaponDamageIsTheCoefficientOfTheModelsLastUpgradeLevel) {
    progression.weaponCoefs = {{3, 30}, {7, 70}};
    PlayerAttackController& gun = MakeGun();
    gun.SetWeaponDamage(1);
    EXPECT_EQ(gun.GetDamage(), 30);
    gun.SetWeaponDamage(2);
    EXPECT_EQ(gun.GetDamage(), 70);
}

// Frames per shot are 60 divided by the rate: coefficient 2 alone gives 2 shots per second and 30
// frames, and the floor of 0.1 shots gives 600.
TEST_F(AttackTest, FiresOncePerOneOverTheFireRate) {
    struct Case {
        float upgradeCoef, attackSpeed;
        int framesPerShot;
    };
    const Case cases[] = {
        {1, 0, 60},
        {1, 50, 40},  // 1 / 1.5 s
        {2, 0, 30},
        {1, -500, 600},  // the rate stops at 0.1 shots per second
    };
    for (const Case& c : cases) {
        progression.attackSpeedCoef = c.upgradeCoef;
        PlayerAttackController& gun = MakeGun();
        gun.SetAttackSpeed(c.attackSpeed);
        // Bullets of the earlier cases are still flying, so each case counts from its own
        // baseline.
        const int before = BulletsInFlight();
        gun.SetAttackingActive(true);
        // The first shot comes after a full period, not at the moment of switching on.
        Step(c.framesPerShot - 1);
        EXPECT_EQ(BulletsInFlight() - before, 0) << c.attackSpeed;
        Step();
        EXPECT_EQ(BulletsInFlight() - before, 1) << c.attackSpeed;
        Step(2 * c.framesPerShot);
        EXPECT_EQ(BulletsInFlight() - before, 3) << c.attackSpeed;
        gun.SetAttackingActive(false);
    }
}

// At one shot per second 180 frames give 3 bullets; a second cycle alongside would make it 6.
TEST_F(AttackTest, SwitchingOnTwiceStartsOneCycle) {
    PlayerAttackController& gun = MakeGun();
    gun.SetAttackingActive(true);
    gun.SetAttackingActive(true);
    Step(180);
    EXPECT_EQ(BulletsInFlight(), 3);
}

// The shot due at frame 60 is dropped because the gun is off by then. Switching on again at frame
// 90 begins a full new period rather than resuming the old one.
TEST_F(AttackTest, SwitchingOffEndsThePendingCycleWithoutAShot) {
    PlayerAttackController& gun = MakeGun();
    gun.SetAttackingActive(true);
    Step(30);
    gun.SetAttackingActive(false);
    Step(60);
    EXPECT_EQ(BulletsInFlight(), 0);
    gun.SetAttackingActive(true);
    Step(60);
    EXPECT_EQ(BulletsInFlight(), 1);
}

// Switching off does not cancel the pending cycle; the switch matters only when the shot falls
// due. The gun is on again from frame 40, so the old cycle finds it on at frame 60 and keeps going
// beside the new one.
TEST_F(AttackTest, SwitchingBackOnBeforeThePendingShotRunsTwoCycles) {
    PlayerAttackController& gun = MakeGun();
    gun.SetAttackingActive(true);
    Step(30);
    gun.SetAttackingActive(false);
    Step(10);
    gun.SetAttackingActive(true);
    Step(90);  // frame 130: the old cycle fired at 60 and 120, the new one at 100
    EXPECT_EQ(BulletsInFlight(), 3);
}

TEST_F(AttackTest, ABulletFliesItsRangeStraightAheadAndThenGoesBackToThePool) {
    muzzle->SetPosition({1, 0.5f, 2});
    BulletShooter shooter("PlayerBullet", 5, 40, 14, muzzle);  // 25 + 14 = 39 units per second
    GameObject* bullet = shooter.Shoot();
    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(bullet->GetComponent<PlayerDamagingProjectile>()->GetDamage(), 5);
    muzzle->SetPosition({-3, 0, 0});  // the bullet does not follow the muzzle
    Step(61);                         // 40 / 39 s ≈ 61.5 frames
    EXPECT_TRUE(bullet->ActiveSelf());
    Step(2);
    EXPECT_FALSE(bullet->ActiveSelf());
    // The bullet ends exactly at the muzzle's z of 2 plus the range of 40, although 63 frames at
    // 39 units per second would carry it 40.95 units.
    EXPECT_EQ(bullet->GetTransform().Position(), Vector3(1, 0.5f, 42));
}

TEST_F(AttackTest, PlayerBulletsDamageWhatTheyTouchExceptThePlayer) {
    struct Case {
        const char* what;
        const char* tag;
        bool withTarget;
        bool accepts;
        bool damaged;
        bool removed;
    };
    // The last row shows that a target whose CanTakeDamage says no still gets the TakeDamage call,
    // and that the bullet is used up all the same.
    const Case cases[] = {
        {"the car's own volume", "Player", true, true, false, false},
        {"a wall", "Untagged", false, true, false, false},
        {"a damageable", "Untagged", true, true, true, true},
        {"a damageable refusing the hit", "Untagged", true, false, true, true},
    };
    for (const Case& c : cases) {
        GameObject& obstacle = MakeObstacle(c.tag, c.withTarget);
        if (c.withTarget)
            obstacle.GetComponent<Target>()->accepts = c.accepts;
        // A range of 10 takes 24 frames, so at frame 15 a bullet that met nothing is still active,
        // and an inactive one was removed by the contact.
        BulletShooter shooter("PlayerBullet", 5, 10, 0, muzzle);
        GameObject* bullet = shooter.Shoot();
        Step(15);  // 6 units at 25 per second: through the obstacle
        if (c.withTarget) {
            EXPECT_EQ(obstacle.GetComponent<Target>()->calls.size(), c.damaged ? 1u : 0u) << c.what;
        }
        EXPECT_EQ(!bullet->ActiveSelf(), c.removed) << c.what;
        Platform::Destroy(obstacle);
        // Lets a surviving bullet reach the end of its range before the next obstacle appears.
        Step(30);
    }
}

// The block carries a Target on purpose, to show that the tag takes precedence over the
// damageable. The report holds the block's own position and the bullet's damage.
TEST_F(AttackTest, APlayerBulletReportsAnEndGameBlockAndIsRemoved) {
    GameObject& block = MakeObstacle("EndGameBlock", true);
    std::vector<std::pair<Vector3, float>> reports;
    PlayerDamagingProjectile::CollidedWithBlock.Add([&](Vector3 position, float damage) {
        reports.push_back({position, damage});
    });
    BulletShooter shooter("PlayerBullet", 7, 10, 0, muzzle);
    GameObject* bullet = shooter.Shoot();
    Step(15);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].first, Vector3(0, 0, 5));
    EXPECT_EQ(reports[0].second, 7);
    EXPECT_TRUE(block.GetComponent<Target>()->calls.empty()) << "blocks are not damaged";
    EXPECT_FALSE(bullet->ActiveSelf());
}

TEST_F(AttackTest, EnemyBulletsOnlyHurtThePlayer) {
    for (const char* tag : {"Untagged", "Player"}) {
        GameObject& obstacle = MakeObstacle(tag, true);
        BulletShooter shooter("EnemyBullet", 3, 10, 0, muzzle);
        GameObject* bullet = shooter.Shoot();
        Step(15);
        const bool isPlayer = std::string(tag) == "Player";
        EXPECT_EQ(obstacle.GetComponent<Target>()->calls.size(), isPlayer ? 1u : 0u) << tag;
        EXPECT_EQ(bullet->ActiveSelf(), !isPlayer) << tag;
        Platform::Destroy(obstacle);
        Step(30);
    }
}

// At 14 units per second the car meets the zones one after the other. Leaving a zone does not undo
// its switch, so the gun stays off until the second zone turns it on.
TEST_F(AttackTest, ActivationZonesSwitchTheCarsGunsOffAndOn) {
    PlayerController& player = SpawnPlayer();
    for (auto [z, activates] : {std::pair{10.0f, false}, std::pair{24.0f, true}}) {
        GameObject& zone = Create("Zone");
        zone.GetTransform().SetPosition({0, 0, z});
        zone.AddComponent<Platform::BoxCollider>().SetIsTrigger(true);
        zone.AddComponent<AttackActivationController>().SetActivatesAttacking(activates);
    }
    Step();
    StartRun();
    PlayerAttackController* gun = player.GetPlayerAttackController();
    EXPECT_TRUE(gun->IsAttackingActive());
    StepSeconds(0.8f);  // z = 11.2: through the "off" zone
    EXPECT_FALSE(gun->IsAttackingActive());
    StepSeconds(0.6f);  // z = 19.6: still off between the zones
    EXPECT_FALSE(gun->IsAttackingActive());
    StepSeconds(0.6f);  // z = 28: through the "on" zone
    EXPECT_TRUE(gun->IsAttackingActive());
}
