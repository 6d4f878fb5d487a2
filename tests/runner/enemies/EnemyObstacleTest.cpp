// What stands in the car's way: enemy obstacles (contact, the attack clip's hit, the
// patrol and its animation), shooting enemies, plain obstacles and the shredder.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EnemyTestSupport.h"
#include "flow/level/LevelBehaviour.h"
#include "platform/animation/Animator.h"
#include "platform/core/Time.h"
#include "platform/math/Math.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "runner/controllers/InLevelController.h"
#include "runner/controllers/enemies/EnemyObstacleBehavior.h"
#include "runner/controllers/enemies/EnemyPatrolController.h"
#include "runner/controllers/enemies/ShootingEnemyObstacle.h"
#include "runner/controllers/projectiles/DamagingProjectiles.h"

using namespace Brisa::Runner;
using Platform::GameObject;
using Platform::Vector3;

namespace {

class EnemyObstacleTest : public EnemyTest::EnemyTest {
protected:
    // Game times of the hits the car takes.
    void RecordHits(PlayerController& car) {
        hits.clear();
        car.TookDamage.Add([this](float) { hits.push_back(Platform::Time::CurrentTime()); });
    }
    std::vector<GameObject*> EnemyBulletsInFlight() {
        std::vector<GameObject*> bullets;
        for (auto* bullet : engine.GetScene().FindObjectsOfType<EnemyDamagingProjectile>())
            bullets.push_back(&bullet->GetGameObject());
        return bullets;
    }
    // A patrol with limits [-3, 3] and offset 0.5 on an object at the origin.
    GameObject& MakePatrol(bool reversed) {
        const std::string text = R"({"name": "Patroller", "components": [
          {"type": "EnemyPatrolController", "fields": {"_modelTransform": {"object": "Model"},
            "_patrolLimitOnSides": [-3, 3], "_isReversedPatroling": )" +
                                 std::string(reversed ? "true" : "false") + R"(}}],
          "children": [{"name": "Model"}]})";
        GameObject* original = Platform::Resources::LoadTemplateFromText("Patrol.json", text);
        EXPECT_NE(original, nullptr);
        return Platform::Instantiate(*original);
    }
    // The patrol turns the Model child and moves the root, so heading and position are read from
    // different objects.
    static float Heading(const GameObject& patroller) {
        return Child(patroller, "Model").GetTransform().LocalEulerAngles().y;
    }

    std::vector<float> hits;
};

// Takes the short way round: -50 and 310 are 0 apart, where a plain difference would give 360.
float AngleGap(float a, float b) {
    return std::fabs(Platform::Mathf::DeltaAngle(a, b));
}

}  // namespace

// ---- contact

TEST_F(EnemyObstacleTest, APlainObstacleHurtsTheCarOnceAnEnemyObstacleOnEveryContact) {
    struct Case {
        const char* obstacle;
        bool hurtsEveryContact;
    };
    for (const Case& c : {Case{"Obstacle", false}, Case{"EnemyObstacle", true}}) {
        PlayerController& car = SpawnPlayer();
        GameObject& obstacle = SpawnAt(c.obstacle, {0, 0, 8});
        RecordHits(car);
        Step();
        StartRun();
        StepSeconds(5);
        if (!c.hurtsEveryContact) {
            EXPECT_EQ(hits.size(), 1u) << c.obstacle;
        } else {
            EXPECT_GE(hits.size(), 3u) << c.obstacle << ": the car keeps running into it";
            // The car is protected during its knock-back, so two hits are at least that long
            // apart; 1e-3 allows for rounding in the added-up frame times.
            for (std::size_t i = 1; i < hits.size(); ++i)
                EXPECT_GE(hits[i] - hits[i - 1], PlayerController::KnockBackDuration - 1e-3f);
        }
        Platform::Destroy(car.GetGameObject());
        Platform::Destroy(obstacle);
        Step();
    }
}

TEST_F(EnemyObstacleTest, EachContactRaisesAttackAndTheAttackClipsHitEventStrikesTheCarAgain) {
    PlayerController& car = SpawnPlayer();
    GameObject& object = SpawnAt("EnemyObstacle", {0, 0, 8});
    auto& enemy = *object.GetComponent<EnemyObstacleBehavior>();
    auto& animator = *object.GetComponent<Platform::Animator>();
    int attacks = 0;
    enemy.Attack.Add([&] { ++attacks; });
    RecordHits(car);
    Step();
    StartRun();
    // Stepping to the first hit, rather than for a fixed time, makes the waits below count from
    // the contact.
    for (int frame = 0; frame < 120 && hits.empty(); ++frame)
        Step();
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(attacks, 1);
    // The attack clip's hook strikes the car remembered here, which the second half of the test
    // relies on.
    EXPECT_EQ(enemy.GetPlayerController(), &car);
    Step();
    EXPECT_TRUE(animator.IsInState("Attack"));
    StepSeconds(0.3f);
    EXPECT_EQ(hits.size(), 1u) << "the clip's hit lands while the car is still protected";

    StepSeconds(0.8f);  // the knock-back is over; the car stays back
    // With the car held back there is no new contact: the second hit can come from the clip's
    // event alone, and the count of attacks stays at 1.
    car.DisableMovement();
    animator.SetTrigger("Attack");
    StepSeconds(0.3f);
    EXPECT_EQ(hits.size(), 2u) << "OnHit in the attack clip hurts the remembered car";
    EXPECT_EQ(attacks, 1) << "the hook only deals the damage";
}

// ---- patrol

TEST_F(EnemyObstacleTest, APatrolCrossesTheTrackTurningTowardEachLeg) {
    struct Case {
        bool reversed;
        float firstX, firstHeading, secondX, secondHeading;
    };
    // The offset shifts both ends inward in the normal patrol, -3 + 0.5 = -2.5 and 3 - 0.5 = 2.5,
    // and outward in the reversed one, -3 - 0.5 = -3.5 and 3 + 0.5 = 3.5, where the headings swap
    // signs too.
    const Case cases[] = {
        {false, -2.5f, 50, 2.5f, -50},
        {true, -3.5f, -50, 3.5f, 50},
    };
    for (const Case& c : cases) {
        GameObject& patroller = MakePatrol(c.reversed);
        int starts = 0;
        patroller.GetComponent<EnemyPatrolController>()->MoveStarted.Add([&] { ++starts; });
        Step();
        EXPECT_EQ(starts, 1);
        StepSeconds(0.3f);
        EXPECT_LT(AngleGap(Heading(patroller), c.firstHeading), 0.5f) << c.reversed;
        EXPECT_NEAR(patroller.GetTransform().Position().x, 0, 0.1f) << "turns before it drives";
        // The waits are timed so that the position checks find the patroller at the end of a leg:
        // the first by 3.3 s, the second by 6.6 s.
        StepSeconds(3);
        EXPECT_NEAR(patroller.GetTransform().Position().x, c.firstX, 1e-3f) << c.reversed;
        StepSeconds(3.3f);
        EXPECT_LT(AngleGap(Heading(patroller), c.secondHeading), 0.5f) << c.reversed;
        EXPECT_NEAR(patroller.GetTransform().Position().x, c.secondX, 1e-3f) << c.reversed;
        Platform::Destroy(patroller);
        Step();
    }
}

TEST_F(EnemyObstacleTest, APatrolShowsTheMoveAnimationAndHaltsAtTheLevelsEnd) {
    GameObject& object = Spawn("EnemyObstacle");
    auto& animator = *object.GetComponent<Platform::Animator>();
    Step();
    // The patrol component is off in the template, so the enemy idles until the test enables it.
    EXPECT_FALSE(animator.GetBool("IsMoving"));
    object.GetComponent<EnemyPatrolController>()->SetEnabled(true);
    Step();
    EXPECT_TRUE(animator.GetBool("IsMoving"));
    StepSeconds(1);
    const float x = object.GetTransform().Position().x;
    // The first leg leads toward negative x; being past -0.3 shows that the patrol had set off, so
    // the halt below is not checked on an enemy that stood still anyway.
    EXPECT_LT(x, -0.3f);
    Brisa::Game::LevelBehaviour::Completed.Invoke(true);
    StepSeconds(1);
    EXPECT_EQ(object.GetTransform().Position().x, x);
    EXPECT_EQ(Errors(), 0);
}

// ---- shooting

TEST_F(EnemyObstacleTest, AShooterRaisesShotOnTheFirstFrameAfterTheTapThenEveryCooldown) {
    auto& shooter = SpawnComponent<ShootingEnemyObstacle>("ShootingEnemy");
    int shots = 0;
    shooter.Shot.Add([&] { ++shots; });
    Step(30);
    EXPECT_EQ(shots, 0) << "idle until the run starts";
    InLevelController::GameStarted.Invoke();
    Step();
    EXPECT_EQ(shots, 1);
    // The cooldown is 2 s: 1.9 s after the first shot is too early, 2.1 s is past it.
    StepSeconds(1.9f);
    EXPECT_EQ(shots, 1);
    StepSeconds(0.2f);
    EXPECT_EQ(shots, 2);
}

TEST_F(EnemyObstacleTest, WithoutTheShootClipsEventNoBulletLeaves) {
    auto& shooter = SpawnComponent<ShootingEnemyObstacle>("ShootingEnemy");
    // Shot is raised by the shooter's own timing, but the bullet is released by an event in the
    // shoot clip. With the animator off, the shots at about 0, 2 and 4 s are still counted and no
    // bullet appears.
    shooter.GetComponent<Platform::Animator>()->SetEnabled(false);
    int shots = 0;
    shooter.Shot.Add([&] { ++shots; });
    Step();
    StartRun();
    StepSeconds(4.1f);
    EXPECT_EQ(shots, 3);
    EXPECT_TRUE(EnemyBulletsInFlight().empty());
}

TEST_F(EnemyObstacleTest, TheShootClipsEventFiresABulletFiveUnitsAlongTheMuzzlesForward) {
    GameObject& object = Spawn("ShootingEnemy");
    const Vector3 muzzle = Child(object, "Muzzle").GetTransform().Position();
    Step();
    InLevelController::GameStarted.Invoke();
    int frames = 0;
    // 0.25 s is 15 frames; the tolerance of 0.05 s leaves 3 frames either way for the shot and the
    // switch to the clip. The limit of 60 ends the loop if no bullet comes.
    for (; frames < 60 && EnemyBulletsInFlight().empty(); ++frames)
        Step();
    ASSERT_EQ(EnemyBulletsInFlight().size(), 1u);
    EXPECT_NEAR(frames * (1.0f / 60), 0.25f, 0.05f) << "the event sits 0.25 s into the clip";
    // The reference stays usable to the end of the test, because a spent bullet is deactivated and
    // goes back to the pool instead of being destroyed.
    GameObject& bullet = *EnemyBulletsInFlight().front();
    EXPECT_EQ(bullet.GetComponent<EnemyDamagingProjectile>()->GetDamage(), 8);
    EXPECT_EQ(bullet.GetTransform().Position(), muzzle);

    Step(6);  // 0.1 s at 25 units per second
    // 6 / 60 * 25 = 2.5 units, toward negative z.
    EXPECT_NEAR(bullet.GetTransform().Position().z, muzzle.z - 2.5f, 0.05f);
    EXPECT_NEAR(bullet.GetTransform().Position().x, muzzle.x, 1e-4f);
    // Five units take 0.2 s, or 12 frames; after 13 frames an unlimited bullet would be 13 / 60 *
    // 25 = 5.42 units out. The check for 5 shows that the flight ends on its range and does not
    // overshoot by part of a frame.
    Step(7);
    EXPECT_FALSE(bullet.ActiveSelf()) << "back in the pool after 5 units";
    EXPECT_NEAR(bullet.GetTransform().Position().z, muzzle.z - 5, 1e-4f);
}

// ---- shredder

TEST_F(EnemyObstacleTest, TheShredderDestroysJunkAndBurstsOnce) {
    GameObject& shredder = Spawn("Shredder");
    auto* burst = Child(shredder, "Burst").GetComponent<Platform::ParticleSystem>();
    GameObject& rock = Create("Rock");
    rock.AddComponent<Platform::BoxCollider>();
    // A Ref turns empty when its object is destroyed, so it can be tested afterwards; a plain
    // reference could not.
    Platform::Ref<GameObject> junk = &Create("Junk");
    junk->SetTag("JunkParent");
    junk->AddComponent<Platform::BoxCollider>();
    Step(3);
    EXPECT_FALSE(junk);
    EXPECT_TRUE(rock.ActiveInHierarchy()) << "other tags pass";
    EXPECT_TRUE(burst->IsEmitting());
    // A restart would set the burst's clock back to 0, so a time that keeps growing through the
    // second piece of junk shows that the first burst goes on.
    const float burstTime = burst->time();

    GameObject& more = Create("MoreJunk");
    more.SetTag("JunkParent");
    more.AddComponent<Platform::BoxCollider>();
    Step(3);
    EXPECT_GT(burst->time(), burstTime) << "a burst in progress is not restarted";
}
