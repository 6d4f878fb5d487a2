// The two attack variants of the shooting element queue, queue removal, configuration
// errors, and a player car carrying a queue.

#include <gtest/gtest.h>

#include <vector>

#include "runner/controllers/PlayerController.h"
#include "runner/queue/QueueTestSupport.h"

using namespace Brisa::Runner;
using Platform::GameObject;
using Platform::Vector3;

namespace {

// Each test starts from a freshly loaded queue scene and spawns its own rig, either automatic,
// where the queue elements shoot, or manual, where a pooled copy of the head jumps ahead and the
// rig shoots.
class QueueAttackTest : public QueueTest::QueueTest {
protected:
    void SetUp() override {
        QueueTest::SetUp();
        LoadQueueScene();
    }
    // An automatic rig, built, at attack speed 1, with bullets that stay in flight.
    AutomaticAttackController& BuiltAutomaticRig() {
        auto& rig = SpawnRig<AutomaticAttackController>("queue/AutomaticRig");
        BuildQueue();
        // Attack speed scales the tweens of the queue, so at 1 the times stepped in the tests can
        // be read directly as seconds of the attack cycle.
        rig.SetAttackSpeed(1);
        rig.SetRange(1000);
        return rig;
    }
};

}  // namespace

TEST_F(QueueAttackTest, AutomaticHeadShootsShrinksAndTheCycleRepeatsWhileAttackModeIsOn) {
    AutomaticAttackController& rig = BuiltAutomaticRig();
    auto& queue = *static_cast<AutomaticQueueController*>(rig.GetQueueController());
    // This is a snapshot of the order before the first attack: e[0] is the head and e[3] the
    // hidden spare. The names keep pointing to the same elements while the queue rotates beneath
    // them.
    const auto e = Elements(queue);
    auto* head = static_cast<AutoShootingQueueElement*>(e[0]);
    rig.SetAttackingActive(true);

    // The two steps straddle the shot at 0.25 s: 0.23 s is just before it and 0.27 s just after,
    // which leaves room for the length of a frame.
    StepSeconds(0.23f);
    EXPECT_EQ(BulletsInFlight(), 0) << "the head fires 0.25 s after the attack";
    StepSeconds(0.04f);
    ASSERT_EQ(BulletsInFlight(), 1);
    const BulletShooter* shooter = head->GetBulletShooter();
    EXPECT_EQ(shooter->GetDamage(), 5);
    EXPECT_EQ(shooter->GetRange(), 1000);
    EXPECT_EQ(shooter->GetBulletSpeed(), 30);
    EXPECT_EQ(shooter->GetShooterTransform(), &head->GetTransform());
    EXPECT_EQ(Scale(head), 1) << "it waits in place until 0.5 s";

    StepSeconds(0.43f);  // 0.7 s: shrinking toward 0.2 over 0.4 s
    // At 0.7 s the shrink that began at 0.5 s is half done. A straight line from 1 to 0.2 would
    // give 0.6; the wide bounds leave the easing curve open.
    EXPECT_GT(Scale(head), 0.2f);
    EXPECT_LT(Scale(head), 0.9f);
    StepSeconds(0.25f);  // 0.95 s: gone, the column moves up, the spare grows in
    EXPECT_FALSE(head->GetIsModelActive());
    EXPECT_TRUE(e[3]->GetIsModelActive());
    EXPECT_LT(Scale(e[3]), 1);
    const std::vector<QueueElementBase*> rotated = {e[1], e[2], e[3], e[0]};
    EXPECT_EQ(Elements(queue), rotated);

    StepSeconds(0.3f);  // 1.25 s: the next head has attacked
    // The shrink ends at 0.9 s and the move up takes 0.25 s, so the column is at rest from about
    // 1.15 s and e[1] stands at the front.
    EXPECT_FLOAT_EQ(LocalZ(e[1]), 0);
    EXPECT_FLOAT_EQ(Scale(e[3]), 1);
    StepSeconds(0.25f);  // 1.5 s
    // The second bullet comes from e[1], 0.25 s after its own attack began. The first is still in
    // flight because of the long range, so the count is a total.
    EXPECT_EQ(BulletsInFlight(), 2);
    const std::vector<QueueElementBase*> twice = {e[2], e[3], e[0], e[1]};
    EXPECT_EQ(Elements(queue), twice);

    rig.SetAttackingActive(false);  // the running cycle ends, no new one starts
    // A full cycle takes little more than a second, so three seconds would show a third bullet and
    // another rotation if the switch were ignored.
    StepSeconds(3);
    EXPECT_EQ(BulletsInFlight(), 2);
    EXPECT_EQ(Elements(queue), twice);
    // The cycle that was running has completed: e[1] has shrunk away and is the new spare, and
    // e[0], the spare before it, has grown back in at the tail.
    EXPECT_FALSE(e[1]->GetIsModelActive());
    EXPECT_TRUE(e[0]->GetIsModelActive());
    EXPECT_EQ(Errors(), 0);
}

TEST_F(QueueAttackTest, AnElementReplacedInTheMiddleOfItsAttackDoesNotStopTheCycle) {
    AutomaticAttackController& rig = BuiltAutomaticRig();
    auto& queue = *static_cast<AutomaticQueueController*>(rig.GetQueueController());
    const auto e = Elements(queue);
    rig.SetAttackingActive(true);
    StepSeconds(0.1f);
    GameObject* object = Brisa::Game::ObjectPool::Instance()->SpawnFromPool(
        "AutoTestElement", Vector3(0.0f), Platform::Quaternion(1, 0, 0, 0), true);
    // The attack moved the head to the back of the list the moment it began, so 0.1 s later the
    // attacking element is found at index 3 and not at 0.
    queue.ReplaceElementAtIndex(*object->GetComponent<QueueElementBase>(), 3);  // the head
    StepSeconds(0.3f);  // its shot is dropped, the column has moved up
    // 0.4 s have passed since the attack, well beyond the 0.25 s at which the replaced head would
    // have fired.
    EXPECT_EQ(BulletsInFlight(), 0);
    EXPECT_FLOAT_EQ(LocalZ(e[1]), 0);
    StepSeconds(0.3f);  // the next head attacked once the tail was in
    EXPECT_EQ(BulletsInFlight(), 1);
    // e[1] took the front and attacked in its turn, which rotated it to the last index as well.
    EXPECT_EQ(queue.GetElementAt(3), e[1]);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(QueueAttackTest, AnAutomaticAttackAskedForBeforeTheSetUpStartsRightAfterIt) {
    auto& rig = SpawnRig<AutomaticAttackController>("queue/AutomaticRig");
    rig.SetRange(1000);
    Step();
    rig.SetAttackingActive(true);
    // The first 0.3 s are the queue's set-up delay. The attack asked for earlier then starts by
    // itself and fires 0.25 s later, with 0.02 s to spare.
    StepSeconds(0.3f + 0.27f);
    EXPECT_EQ(BulletsInFlight(), 1);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(QueueAttackTest, ManualCopyJumpsFiresOnceFliesOffAndGoesBackToThePool) {
    auto& rig = SpawnRig<ManualAttackController>("queue/ManualRig");
    auto& queue = *static_cast<ManualQueueController*>(rig.GetQueueController());
    BuildQueue();
    rig.SetAttackSpeed(1);
    rig.SetRange(1000);
    const auto e = Elements(queue);
    // Only the head gets level 7, so the check on the copy below proves that the level came from
    // the head and not from the template or a neighbour.
    e[0]->SetLevel(7);
    rig.SetAttackingActive(true);

    // No time is stepped before these checks: taking the copy from the pool, hiding the head and
    // rotating the queue all happen inside SetAttackingActive.
    ASSERT_EQ(rig.GetTransform().ChildCount(), 3) << "column, landing point and the copy";
    QueueElementBase* copy =
        rig.GetTransform().GetChild(2)->GetGameObject().GetComponent<QueueElementBase>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(std::count(e.begin(), e.end(), copy), 0) << "a pooled copy, not the head";
    EXPECT_EQ(copy->GetTransform().Position(), e[0]->GetTransform().Position());
    EXPECT_EQ(copy->GetLevel(), 7);
    EXPECT_EQ(copy->GetRange(), 1000);
    EXPECT_TRUE(copy->GetIsModelActive());
    EXPECT_FALSE(e[0]->GetIsModelActive()) << "the head is the new spare";
    const std::vector<QueueElementBase*> rotated = {e[1], e[2], e[3], e[0]};
    EXPECT_EQ(Elements(queue), rotated);

    StepSeconds(0.25f);
    EXPECT_GT(copy->GetTransform().LocalPosition().y, 2.5f) << "mid-jump, 3 high";
    EXPECT_EQ(BulletsInFlight(), 0);
    // The copy is a child of the rig, so moving the rig in the middle of the jump shifts the
    // landing point too: 3 + 5 = 8.
    rig.GetTransform().SetPosition({0, 0, 3});  // the car drives on: the jump rides along
    // 0.25 + 0.27 = 0.52 s, just past the end of the 0.5 s jump. The shot belongs to the landing,
    // so there was none before.
    StepSeconds(0.27f);
    EXPECT_EQ(BulletsInFlight(), 1);
    // Here the rig owns the shooter and fires from its own transform, while in the automatic
    // variant each element has a shooter of its own.
    const BulletShooter* shooter = rig.GetBulletShooter();
    EXPECT_EQ(shooter->GetBulletTag(), "PlayerBullet");
    EXPECT_EQ(shooter->GetDamage(), 5);
    EXPECT_EQ(shooter->GetRange(), 1000);
    EXPECT_EQ(shooter->GetShooterTransform(), &rig.GetTransform());
    EXPECT_NEAR(copy->GetTransform().Position().z, 8, 0.5f) << "landed 5 ahead of the moved car";
    EXPECT_GT(copy->GetTransform().Position().y, 0);

    StepSeconds(0.45f);  // 0.97 s: flying up toward 12
    EXPECT_GT(copy->GetTransform().Position().y, 8);
    // 1.03 s after the first attack the copy must be back under the pool, switched off, and the
    // second attack has already rotated the queue again.
    StepSeconds(0.06f);
    EXPECT_FALSE(copy->GetGameObject().ActiveSelf());
    EXPECT_EQ(copy->GetTransform().Parent(), &PoolTransform());
    const std::vector<QueueElementBase*> twice = {e[2], e[3], e[0], e[1]};
    EXPECT_EQ(Elements(queue), twice) << "the next attack 1 s after the first";

    rig.SetAttackingActive(false);
    // The second attack was already under way when the switch went off, so its bullet still comes
    // and makes two; the unchanged order shows that no third attack began.
    StepSeconds(3);
    EXPECT_EQ(Elements(queue), twice);
    EXPECT_EQ(BulletsInFlight(), 2);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(QueueAttackTest, ManualAttacksWaitAtAttackSpeedZero) {
    auto& rig = SpawnRig<ManualAttackController>("queue/ManualRig");
    BuildQueue();
    rig.SetAttackSpeed(0);
    rig.SetRange(1000);
    rig.SetAttackingActive(true);
    StepSeconds(3);
    EXPECT_EQ(BulletsInFlight(), 0) << "the copy hangs at the start of its jump";
    // Nothing has to be restarted: the waiting jump simply begins to run. At speed 2 its 0.5 s
    // take 0.25 s, so the bullet is out after 0.27 s.
    rig.SetAttackSpeed(2);
    StepSeconds(0.27f);
    EXPECT_EQ(BulletsInFlight(), 1);
}

TEST_F(QueueAttackTest, RemovingTheQueueSendsEveryElementBackToThePool) {
    struct Case {
        const char* when;
        float removeAfter;
        int bullets;
    };
    // 0.1 s lies before the shot at 0.25 s, and 0.7 s lies inside the shrink from 0.5 to 0.9 s, so
    // each row interrupts a different stage of the attack.
    const Case cases[] = {
        {"before the head's shot", 0.1f, 0},
        {"while the head shrinks", 0.7f, 1},
    };
    for (const Case& c : cases) {
        AutomaticAttackController& rig = BuiltAutomaticRig();
        QueueControllerBase& queue = *rig.GetQueueController();
        const auto e = Elements(queue);
        // Counting from here keeps bullets left over from an earlier row out of the result.
        const int before = BulletsInFlight();
        rig.SetAttackingActive(true);
        StepSeconds(c.removeAfter);
        queue.GetGameObject().SetActive(false);
        // The wait gives a pending shot or tween of the removed queue time to show up if it had
        // not been cancelled.
        StepSeconds(2);
        EXPECT_EQ(BulletsInFlight() - before, c.bullets) << c.when;
        EXPECT_EQ(queue.GetElementCount(), 0) << c.when;
        for (QueueElementBase* element : e) {
            EXPECT_FALSE(element->GetGameObject().ActiveSelf()) << c.when;
            EXPECT_EQ(element->GetTransform().Parent(), &PoolTransform()) << c.when;
            // An element removed in the middle of its shrink has to be restored, or its next user
            // would get a shrunken one from the pool.
            EXPECT_EQ(Scale(element), 1) << c.when;
        }
        queue.GetGameObject().SetActive(true);
        StepSeconds(0.35f);
        EXPECT_EQ(queue.GetElementCount(), 4) << "built anew, " << c.when;
        Platform::Destroy(rig.GetGameObject());
        Step();
    }
    EXPECT_EQ(Errors(), 0);
}

TEST_F(QueueAttackTest, APlayerCarHandsItsQueueItsRangeAndAttackSpeedAndSwitchesItOn) {
    GameObject& car = Spawn("queue/PlayerWithQueue");
    auto& rig = *car.GetComponentInChildren<AutomaticAttackController>();
    QueueControllerBase& queue = *rig.GetQueueController();
    BuildQueue();
    EXPECT_EQ(queue.GetAttackRange(), 40);
    EXPECT_EQ(queue.GetAttackSpeed(), 0) << "the car's attack speed starts at 0";
    const auto e = Elements(queue);
    EXPECT_EQ(e[0]->GetRange(), 40);

    StartRun();
    EXPECT_TRUE(rig.IsAttackingActive());
    EXPECT_TRUE(
        car.GetComponent<PlayerController>()->GetPlayerAttackController()->IsAttackingActive());
    StepSeconds(0.3f);
    EXPECT_EQ(BulletsInFlight(), 1) << "the head's shot; the gun fires at 1 s";
    // The shot came at its usual time because its delay does not depend on attack speed. The
    // shrink due at 0.5 s does, so even after 2.3 s the scale is still 1.
    StepSeconds(2);
    EXPECT_FLOAT_EQ(Scale(e[0]), 1) << "at attack speed 0 the shrink stands still";
    rig.SetAttackSpeed(1);  // what an attack-speed gate hands over
    // At speed 1 the shrink needs 0.4 s and the move up 0.25 s, together 0.65 s, which fits into
    // this step.
    StepSeconds(0.8f);
    EXPECT_FLOAT_EQ(LocalZ(e[1]), 0);
    EXPECT_EQ(Errors(), 0);
}

// ---- configuration errors ------------------------------------------------------------

namespace {

class QueueConfigurationTest : public QueueTest::QueueTest {};

constexpr const char* kRigWithoutQueue = R"({"name": "Rig", "components": [
  {"type": "AutomaticAttackController"}]})";
// The reference to a queue is set here, but it leads to the automatic kind, which a manual
// controller cannot drive.
constexpr const char* kManualRigOnAutomaticQueue = R"({"name": "Rig", "components": [
  {"type": "ManualAttackController",
   "fields": {"_queueController": {"object": ""}, "_animationEndPos": {"object": ""}}},
  {"type": "AutomaticQueueController", "fields": {"_parentTransform": {"object": ""}}}]})";
constexpr const char* kQueueWithoutParent = R"({"name": "Rig", "components": [
  {"type": "AutomaticAttackController", "fields": {"_queueController": {"object": ""}}},
  {"type": "AutomaticQueueController"}]})";
// This rig is correctly wired and serves the rows in which the mistake lies in the pool.
constexpr const char* kAutomaticRig = R"({"name": "Rig", "components": [
  {"type": "AutomaticAttackController", "fields": {"_queueController": {"object": ""}}},
  {"type": "AutomaticQueueController", "fields": {"_parentTransform": {"object": ""}}}]})";

}  // namespace

TEST_F(QueueConfigurationTest, EachMistakeGetsOneErrorLineAndTheGameGoesOn) {
    struct Case {
        const char* elementTemplate;  // the pool's "AutoTestElement", null for none
        const char* rig;
        const char* error;
    };
    // The first three rows pair a good pool element with a faulty rig, the last three a good rig
    // with a pool that is empty or holds the wrong kind of element.
    const Case cases[] = {
        {"queue/Element", kRigWithoutQueue,
         "must name the queue it drives (AutomaticQueueController)"},
        {"queue/Element", kManualRigOnAutomaticQueue,
         "must name the queue it drives (ManualQueueController)"},
        {"queue/Element", kQueueWithoutParent, "queue without _parentTransform"},
        {"queue/Bare", kAutomaticRig, "has no queue element"},
        {nullptr, kAutomaticRig, "the pool has no \"AutoTestElement\" object"},
        {"queue/ManualElement", kAutomaticRig, "is no AutoShootingQueueElement"},
    };
    for (const Case& c : cases) {
        auto& pool = Create("Pool").AddComponent<Brisa::Game::ObjectPool>();
        if (c.elementTemplate) {
            pool.Pools().push_back(
                {"AutoTestElement", Platform::Resources::LoadTemplate(c.elementTemplate), 4});
        }
        GameObject* original = Platform::Resources::LoadTemplateFromText("Rig", c.rig);
        // The mistakes are not caught by loading: each text must give a template, and the error
        // appears once the rig is running.
        ASSERT_NE(original, nullptr) << c.rig;
        GameObject& rig = Platform::Instantiate(*original);
        BuildQueue();
        for (auto* attack : rig.GetComponents<AttackControllerBase>()) {
            // Attacking is switched on although the set-up failed, to show that a broken rig stays
            // quiet and does not add an error for each frame or attack.
            attack->SetAttackingActive(true);
            StepSeconds(2);
        }
        EXPECT_EQ(Errors(), 1) << c.error;
        EXPECT_TRUE(log.Contains(Platform::LogType::Error, c.error)) << c.error;
        // Clearing the log lets the next row expect exactly one error again.
        log.Clear();
        Platform::Destroy(rig);
        Platform::Destroy(pool.GetGameObject());
        Step();
    }
}
