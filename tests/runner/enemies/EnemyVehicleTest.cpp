// Enemy vehicles: health and its label, a single death however many hits arrive, the
// scatter of the broken pieces, the moving enemy's run and the battle zone that starts it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "EnemyTestSupport.h"
#include "platform/math/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tween.h"
#include "runner/controllers/BulletShooter.h"
#include "runner/controllers/enemies/BattleZoneController.h"
#include "runner/controllers/enemies/EnemyObstacleBehavior.h"
#include "runner/controllers/enemies/MovingEnemyController.h"
#include "runner/views/DamageNumber.h"
#include "runner/views/enemies/EnemyObstacleView.h"
#include "runner/views/enemies/EnemyView.h"

using namespace Brisa::Runner;
using Platform::GameObject;
using Platform::Vector3;

namespace {

class EnemyVehicleTest : public EnemyTest::EnemyTest {
protected:
    // The texts are sorted because the search gives no order to rely on. The sort is by
    // characters, not by value, so a caller must sort its expected texts the same way.
    std::vector<std::string> ShownNumbers() {
        std::vector<std::string> texts;
        for (DamageNumber* number : engine.GetScene().FindObjectsOfType<DamageNumber>())
            texts.push_back(number->GetLabel()->text());
        std::sort(texts.begin(), texts.end());
        return texts;
    }
};

}  // namespace

TEST_F(EnemyVehicleTest, TheLabelCountsTheHealthDownAndTheEnemyDiesAtZero) {
    struct Case {
        std::vector<float> hits;
        std::vector<std::string> labels;
        int diesOnHit;  // 0: survives
    };
    // The enemy starts with 30 health. Three hits of 12 add up to 36, yet the last label is "0"
    // and not "-6". A hit of 0 leaves 27.5 standing but still throws a damage number.
    const Case cases[] = {
        {{12, 12, 12}, {"18", "6", "0"}, 3},
        {{100}, {"0"}, 1},
        {{2.5f, 0}, {"27.5", "27.5"}, 0},
    };
    for (const Case& c : cases) {
        GameObject& object = Spawn("EnemyObstacle");
        auto& enemy = *object.GetComponent<EnemyObstacleBehavior>();
        auto& view = *object.GetComponent<EnemyObstacleView>();
        int deaths = 0;
        // The handler counts into a local of this loop pass, so the enemy has to be destroyed
        // before the pass ends, as happens below.
        enemy.Died.Add([&] { ++deaths; });
        Step();
        EXPECT_EQ(view.GetShownHealth(), "30");
        std::vector<std::string> thrown;
        for (std::size_t i = 0; i < c.hits.size(); ++i) {
            enemy.TakeDamage(c.hits[i]);
            thrown.push_back(Platform::TextFormat::General(c.hits[i]));
            EXPECT_EQ(view.GetShownHealth(), c.labels[i]) << "hit " << i + 1;
            // The index i starts at 0 and diesOnHit at 1: with diesOnHit 3 the enemy is dead from
            // i = 2 on. The test for 0 comes first, as otherwise a survivor would be expected dead
            // at once.
            const bool dead = c.diesOnHit != 0 && static_cast<int>(i) + 1 >= c.diesOnHit;
            EXPECT_EQ(enemy.IsDead(), dead) << "hit " << i + 1;
        }
        EXPECT_EQ(deaths, c.diesOnHit != 0 ? 1 : 0);
        std::sort(thrown.begin(), thrown.end());
        EXPECT_EQ(ShownNumbers(), thrown) << "one damage number per hit";
        Platform::Destroy(object);
        // ShownNumbers() searches the whole scene, so this case's numbers need time to disappear
        // before the next case counts its own.
        StepSeconds(1);
    }
}

TEST_F(EnemyVehicleTest, DiesOnceWhenSeveralBulletsArriveInOneFrame) {
    GameObject& object = Spawn("EnemyObstacle");
    auto& enemy = *object.GetComponent<EnemyObstacleBehavior>();
    int deaths = 0;
    int hits = 0;
    enemy.Died.Add([&] { ++deaths; });
    enemy.TookDamage.Add([&](float) { ++hits; });
    Platform::Transform& muzzle = Create("Muzzle").GetTransform();
    muzzle.SetPosition({0, 0.5f, -3});
    // Three bullets leave the same point in the same frame, so they reach the enemy together. One
    // of them must be enough to kill, since a single TookDamage and a single death are expected.
    for (int i = 0; i < 3; ++i)
        BulletShooter("PlayerBullet", 30, 10, 0, &muzzle).Shoot();
    Step(10);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(hits, 1) << "the dead enemy lets the other bullets through";
    // These calls bypass the collider, so they test that TakeDamage() itself refuses a dead enemy,
    // and not merely that bullets pass through it.
    enemy.TakeDamage(5);
    enemy.TakeDamage(5);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(hits, 1) << "damage to a dead enemy is ignored";
    EXPECT_EQ(enemy.GetCurrentHealth(), 0);
}

TEST_F(EnemyVehicleTest, DeathScattersThePiecesAwayFromTheirParentAndHidesTheModelLater) {
    // Kills a fresh enemy and appends the velocities of its left, back and centre pieces in that
    // order. The intact model and the enemy's own collider must be off within the TakeDamage()
    // call, before any frame runs, so the loose pieces do not collide with them.
    auto killAndRead = [this](std::vector<Vector3>& velocities) -> GameObject& {
        GameObject& object = Spawn("EnemyObstacle");
        Step();
        object.GetComponent<EnemyObstacleBehavior>()->TakeDamage(30);
        EXPECT_FALSE(Child(object, "Model/Pieces/Intact").ActiveSelf());
        EXPECT_FALSE(object.GetComponent<Platform::Collider>()->Enabled());
        Step(2);  // at least one physics step
        for (const char* piece :
             {"Model/Pieces/Left", "Model/Pieces/Back", "Model/Pieces/Centre"}) {
            GameObject& part = Child(object, piece);
            auto* body = part.GetComponent<Platform::Rigidbody>();
            EXPECT_FALSE(body->IsKinematic()) << piece;
            EXPECT_TRUE(body->UseGravity()) << piece;
            EXPECT_FALSE(part.GetComponent<Platform::Collider>()->IsTrigger()) << piece;
            velocities.push_back(body->Velocity());
        }
        return object;
    };
    // The seed is set right before the enemy is made, here and again for the second one, so both
    // scatters draw the same random numbers.
    Platform::Rand::Seed(7);
    std::vector<Vector3> first;
    GameObject& enemy = killAndRead(first);
    // Left of the parent: pushed along -x; behind it: along +z; at its centre: only falls.
    // The push is a whole number of units per second from 5 to 9 (mass 1).
    const float left = -first[0].x;
    const float back = first[1].z;
    for (float push : {left, back}) {
        EXPECT_GE(push, 5.0f);
        EXPECT_LE(push, 9.0f);
        // Exact equality with the rounded value works because gravity changes only y, leaving the
        // sideways push untouched after the physics step.
        EXPECT_EQ(push, std::round(push));
    }
    EXPECT_EQ(first[0].z, 0.0f);
    EXPECT_EQ(first[1].x, 0.0f);
    EXPECT_EQ(first[2].x, 0.0f);
    EXPECT_EQ(first[2].z, 0.0f);
    // The centre piece has no direction away from its parent, so its whole motion is the fall. A
    // negative y also proves that a physics step has run.
    EXPECT_LT(first[2].y, 0.0f);

    Platform::Rand::Seed(7);
    std::vector<Vector3> again;
    killAndRead(again);
    EXPECT_EQ(again, first) << "the same seed scatters the same way";

    GameObject& model = Child(enemy, "Model");
    // The time counts from the first enemy's death and includes the few frames stepped for the
    // second. Another 3.8 s therefore stays just short of 4 s, and the next 0.25 s goes past it.
    StepSeconds(3.8f);
    EXPECT_TRUE(model.ActiveSelf());
    StepSeconds(0.25f);
    EXPECT_FALSE(model.ActiveSelf()) << "hidden 4 s after the death";
    EXPECT_EQ(Errors(), 0);
}

TEST_F(EnemyVehicleTest, APieceWithoutARigidBodyIsReportedAndLeftInPlace) {
    // The piece has a collider but no rigid body, and the base health of 1 makes the single hit
    // below fatal.
    GameObject* original = Platform::Resources::LoadTemplateFromText("Broken.json", R"({
      "name": "Broken",
      "components": [{"type": "MovingEnemyController", "fields": {
        "_baseHealth": 1, "_brokenPieceParent": {"object": "Pieces"}}}],
      "children": [{"name": "Pieces", "children": [
        {"name": "Loose", "transform": {"position": [1, 0, 0]},
         "components": [{"type": "BoxCollider"}]}]}]})");
    ASSERT_NE(original, nullptr);
    GameObject& enemy = Platform::Instantiate(*original);
    // The hit lands before the first frame, so dying and reporting must work without a Step() in
    // between.
    enemy.GetComponent<MovingEnemyController>()->TakeDamage(1);
    ASSERT_EQ(Errors(), 1);
    // The message has to name the piece, so that whoever edits the template can find it.
    EXPECT_NE(log.Entries().back().message.find("Loose"), std::string::npos);
    Step(3);
    EXPECT_EQ(Child(enemy, "Pieces/Loose").GetTransform().Position(), Vector3(1, 0, 0));
}

TEST_F(EnemyVehicleTest, AnObstacleViewHidesTheLabelAtDeathAndTheEnemyAfterOneAndAHalfSeconds) {
    GameObject& object = Spawn("EnemyObstacle");
    Step();
    object.GetComponent<EnemyObstacleBehavior>()->TakeDamage(30);
    EXPECT_FALSE(Child(object, "Health").ActiveSelf());
    // The two waits add up to 1.4 s and 1.55 s, one on each side of the 1.5 s delay.
    StepSeconds(1.4f);
    EXPECT_TRUE(object.ActiveSelf());
    StepSeconds(0.15f);
    EXPECT_FALSE(object.ActiveSelf());
}

// ---- the moving enemy

TEST_F(EnemyVehicleTest, AMovingEnemyDrivesItsRunAndEscapesByShrinking) {
    GameObject& object = SpawnAt("MovingEnemy", {0, 0, 10});
    auto& enemy = *object.GetComponent<MovingEnemyController>();
    auto* exhaust = Child(object, "Exhaust").GetComponent<Platform::ParticleSystem>();
    Step();
    EXPECT_FALSE(exhaust->IsPlaying());
    enemy.StartMovingBack(36);  // 26 units at 13 per second: 2 s
    EXPECT_TRUE(exhaust->IsPlaying());
    StepSeconds(1);
    // The tolerance of 0.25 units is about 0.02 s of driving at 13 units per second, enough for a
    // small timing error but not for a wrong speed.
    EXPECT_NEAR(object.GetTransform().Position().z, 23, 0.25f);
    // At 2.05 s the run is over, so the position must equal the target exactly and the shrink must
    // already be under way.
    StepSeconds(1.05f);
    EXPECT_EQ(object.GetTransform().Position().z, 36);
    EXPECT_TRUE(enemy.IsInScaleAnimation());
    StepSeconds(0.45f);  // half-way through the shrink, which began on arrival
    EXPECT_NEAR(object.GetTransform().LocalScale().x, 0.55f, 0.03f);
    // Arrival was at 2 s and this is 3.05 s, so the shrink has had its full second and the enemy
    // is switched off.
    StepSeconds(0.55f);
    EXPECT_FALSE(object.ActiveSelf()) << "escaped";
}

TEST_F(EnemyVehicleTest, AMovingEnemyKilledWhileDrivingStopsWhereItIs) {
    GameObject& object = SpawnAt("MovingEnemy", {0, 0, 10});
    auto& enemy = *object.GetComponent<MovingEnemyController>();
    Step();
    enemy.StartMovingBack(100);
    StepSeconds(1);
    // The position is read right after the kill and compared exactly a second later, so the drive
    // must stop in that call and not on a later frame.
    enemy.TakeDamage(20);
    const float z = object.GetTransform().Position().z;
    StepSeconds(1);
    EXPECT_EQ(object.GetTransform().Position().z, z);
    // Death while driving leaves the object active at full size, unlike an escape, which shrinks
    // it and switches it off.
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_EQ(object.GetTransform().LocalScale(), Vector3(1, 1, 1));
    EXPECT_FALSE(Child(object, "Exhaust").GetComponent<Platform::ParticleSystem>()->IsEmitting());
    enemy.StartMovingBack(200);
    StepSeconds(1);
    EXPECT_EQ(object.GetTransform().Position().z, z) << "a dead enemy does not drive again";
}

TEST_F(EnemyVehicleTest, AMovingEnemyKilledWhileShrinkingGrowsBackAndVanishes) {
    GameObject& object = SpawnAt("MovingEnemy", {0, 0, 10});
    auto& enemy = *object.GetComponent<MovingEnemyController>();
    Step();
    // From z = 10 to 23 is 13 units, so the shrink starts at 1 s and the hit at 1.5 s lands in the
    // middle of it.
    enemy.StartMovingBack(23);  // 1 s of driving
    StepSeconds(1.5f);
    ASSERT_TRUE(enemy.IsInScaleAnimation());
    EXPECT_LT(object.GetTransform().LocalScale().x, 0.9f);
    enemy.TakeDamage(20);
    // The enemy is still visible 0.1 s after the kill. By 0.22 s it must be back at full scale and
    // switched off, so growing back comes before vanishing.
    StepSeconds(0.1f);
    EXPECT_TRUE(object.ActiveSelf());
    StepSeconds(0.12f);
    EXPECT_EQ(object.GetTransform().LocalScale(), Vector3(1, 1, 1));
    EXPECT_FALSE(object.ActiveSelf());
}

TEST_F(EnemyVehicleTest, DamageNumbersTravelWithADrivingEnemy) {
    GameObject& object = SpawnAt("MovingEnemy", {0, 0, 10});
    auto& enemy = *object.GetComponent<MovingEnemyController>();
    Step();
    // A run of 90 units takes nearly 7 s, so the enemy is still driving at both readings below.
    enemy.StartMovingBack(100);
    StepSeconds(0.2f);
    enemy.TakeDamage(4);
    std::vector<DamageNumber*> numbers = engine.GetScene().FindObjectsOfType<DamageNumber>();
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_EQ(numbers[0]->GetTransform().Position(),
              Child(object, "HitPoint").GetTransform().Position());
    StepSeconds(0.3f);
    // The hit point is read again because it has moved about 3.9 units in 0.3 s. A number left at
    // its old place would miss the 0.25 tolerance by far.
    const Vector3 hitPoint = Child(object, "HitPoint").GetTransform().Position();
    const Vector3 number = numbers[0]->GetTransform().Position();
    EXPECT_NEAR(number.z, hitPoint.z, 0.25f) << "it kept up with the enemy";
    EXPECT_GT(number.y, hitPoint.y + 0.5f) << "and rises above it";
}

// ---- the battle zone

TEST_F(EnemyVehicleTest, ABattleZoneEnteredTwiceStartsItsEnemiesOnce) {
    GameObject& battle = Spawn("BattleZone");
    auto& zone = *Child(battle, "Zone").GetComponent<BattleZoneController>();
    GameObject& enemyA = Child(battle, "EnemyA");
    // The stranger has a collider and stands at z = 10, where the car later enters the zone, but
    // it lacks the Player tag. It shows that the tag decides and not the contact.
    GameObject& stranger = Create("Stranger");
    stranger.AddComponent<Platform::BoxCollider>();
    stranger.GetTransform().SetPosition({0, 0, 10});
    GameObject& car = Create("Car");
    car.SetTag("Player");
    car.AddComponent<Platform::BoxCollider>();
    car.GetTransform().SetPosition({0, 0, -20});
    Step(3);
    EXPECT_FALSE(zone.IsTriggered()) << "other tags do not count";
    EXPECT_FALSE(Platform::Tween::IsTweening(enemyA.GetTransform()));

    // The car goes in, out and in again, with three frames at each place for physics to notice.
    // The second entry is the one that must change nothing.
    for (float z : {10.0f, -20.0f, 10.0f}) {
        car.GetTransform().SetPosition({0, 0, z});
        Step(3);
    }
    EXPECT_TRUE(zone.IsTriggered());
    for (const char* name : {"EnemyA", "EnemyB"}) {
        // Starting an enemy again could leave a second tween on its transform, so exactly one
        // proves a single start.
        EXPECT_EQ(Platform::Tween::TweensOf(Child(battle, name).GetTransform()).size(), 1u) << name;
    }
    // The enemies have been driving since the car's first entry, so the distance is measured from
    // here and not from the spawn point.
    const float z = enemyA.GetTransform().Position().z;
    StepSeconds(1);
    EXPECT_NEAR(enemyA.GetTransform().Position().z - z, 13, 0.25f) << "toward z = 80";
}
