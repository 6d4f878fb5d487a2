/*
 * Tests the enter and exit messages that colliders exchange when at least one of them is a
 * trigger. Enters are sent during a fixed step, whereas exits come either from a step that finds
 * the overlap gone or at once when an object or collider is switched off. Spies on both sides
 * write to one journal, so the tests check which object hears what and also the order. Taking the
 * journal empties it, which lets a test look at one phase at a time.
 */
#include <gtest/gtest.h>

#include <functional>

#include "PhysicsTestSupport.h"

using namespace Platform;
using Journal = std::vector<std::string>;

class PhysicsTriggers : public TestSupport::PhysicsTest {
protected:
    // A car driving along z at 5 units/s through a gate at z = 5, both one unit deep:
    // they overlap while the car's centre is within one unit of the gate's.
    Journal DriveThroughGate(bool carIsTrigger, bool gateIsTrigger, Journal& atGate) {
        GameObject& gate = Place("gate", {0, 1, 5});
        AddBox(gate, {4, 2, 1}, gateIsTrigger);
        Spy(gate);
        GameObject& car = Place("car", {0, 1, 0});
        AddBox(car, {1, 1, 1}, carIsTrigger);
        Spy(car);
        auto& body = car.AddComponent<Rigidbody>();
        body.SetUseGravity(false);
        body.SetVelocity({0, 0, 5});

        FixedSteps(50);  // the car's centre reaches z = 5
        atGate = TakeJournal();
        // Takes the car on to z = 15; the overlap ended at z = 6.
        FixedSteps(100);
        return TakeJournal();
    }
};

TEST_F(PhysicsTriggers, PassingThroughReportsEnterAndExitOnceToBothObjects) {
    struct Case {
        const char* name;
        bool carIsTrigger;
        bool gateIsTrigger;
        bool reported;
    };
    // One trigger in the pair is enough, whichever side it is on. Two solid colliders send no
    // trigger messages.
    const Case cases[] = {
        {"solid car, trigger gate", false, true, true},
        {"trigger car, solid gate", true, false, true},
        {"trigger car, trigger gate", true, true, true},
        {"solid car, solid gate", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Journal atGate;
        Journal after = DriveThroughGate(c.carIsTrigger, c.gateIsTrigger, atGate);
        if (c.reported) {
            // The overlap lasts for many steps at 0.1 units each, yet each side hears a single
            // enter.
            EXPECT_EQ(atGate, (Journal{"gate.Enter(car)", "car.Enter(gate)"}));
            EXPECT_EQ(after, (Journal{"gate.Exit(car)", "car.Exit(gate)"}));
        } else {
            EXPECT_TRUE(atGate.empty());
            EXPECT_TRUE(after.empty());
        }
        for (Transform* root : std::vector<Transform*>(engine.GetScene().Roots()))
            Destroy(root->GetGameObject());
        Step();
        TakeJournal();
    }
}

TEST_F(PhysicsTriggers, SwitchingOffInsideReportsExitAtOnceAndSwitchingOnReportsNewEnter) {
    struct Case {
        const char* name;
        // Called with false and later with true, so one function both breaks the contact and makes
        // it possible again.
        std::function<void(GameObject& bullet, bool on)> switchTo;
        Journal exits;  // an inactive object hears nothing, not even its exit
    };
    const Case cases[] = {
        {"bullet deactivated",
         [](GameObject& bullet, bool on) { bullet.SetActive(on); },
         {"gate.Exit(bullet)"}},
        {"bullet's parent deactivated",
         [](GameObject& bullet, bool on) {
             bullet.GetTransform().Parent()->GetGameObject().SetActive(on);
         },
         {"gate.Exit(bullet)"}},
        {"bullet's collider disabled",
         [](GameObject& bullet, bool on) { bullet.GetComponent<Collider>()->SetEnabled(on); },
         {"gate.Exit(bullet)", "bullet.Exit(gate)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& gate = Place("gate", {0, 1, 0});
        AddBox(gate, {4, 2, 2}, true);
        Spy(gate);
        GameObject& pool = Place("pool", {0, 0, 0});
        GameObject& bullet = Place("bullet", {0, 1, 0}, &pool.GetTransform());
        // Neither object has a Rigidbody; the overlap is reported all the same.
        AddSphere(bullet, 0.2f);
        Spy(bullet);
        FixedSteps();
        EXPECT_EQ(TakeJournal(), (Journal{"gate.Enter(bullet)", "bullet.Enter(gate)"}));

        c.switchTo(bullet, false);
        // No step has run since the switch, so the exit must have been sent from within it.
        EXPECT_EQ(TakeJournal(), c.exits);
        FixedSteps(3);
        EXPECT_TRUE(TakeJournal().empty()) << "the exit is reported once";

        c.switchTo(bullet, true);
        EXPECT_TRUE(TakeJournal().empty()) << "enters wait for the fixed step";
        FixedSteps();
        EXPECT_EQ(TakeJournal(), (Journal{"gate.Enter(bullet)", "bullet.Enter(gate)"}));

        // Returned to the pool and fired again before the next step: a fresh contact.
        c.switchTo(bullet, false);
        // Off and on again between two steps leaves the overlap looking unbroken to the next step.
        // The contact has to be forgotten when it is switched off, or no new enter would follow.
        c.switchTo(bullet, true);
        FixedSteps();
        // The exits come first, as they are sent at the switch, before the step that sends the
        // enters.
        Journal again = c.exits;
        again.insert(again.end(), {"gate.Enter(bullet)", "bullet.Enter(gate)"});
        EXPECT_EQ(TakeJournal(), again);

        Destroy(gate);
        Destroy(pool);
        Step();
        // Removing overlapping objects can itself send exits; they are dropped here so that the
        // next case starts with an empty journal.
        TakeJournal();
    }
}

TEST_F(PhysicsTriggers, DestroyingInsideReportsExitWhenTheObjectIsRemoved) {
    GameObject& gate = Place("gate", {0, 1, 0});
    AddBox(gate, {4, 2, 2}, true);
    Spy(gate);
    GameObject& bullet = Place("bullet", {0, 1, 0});
    AddBox(bullet, {0.2f, 0.2f, 0.2f});
    Spy(bullet);
    FixedSteps();
    TakeJournal();

    Destroy(bullet);
    // Destroy only marks the object; until the frame ends the contact stands and nothing is sent.
    EXPECT_TRUE(TakeJournal().empty());
    FixedSteps();  // deactivated and removed at the end of this frame
    // The bullet is already inactive when the contact ends, so only the gate hears the exit.
    EXPECT_EQ(TakeJournal(), (Journal{"gate.Exit(bullet)"}));
    FixedSteps(2);
    EXPECT_TRUE(TakeJournal().empty());
    // The contact must also be gone from the world's own list, not just silent.
    EXPECT_EQ(Physics::World().ContactCount(), 0);
}

TEST_F(PhysicsTriggers, OnTriggerEnterMaySwitchOffOrDestroyTheOtherObjects) {
    struct Case {
        const char* name;
        std::function<void(GameObject&)> kill;
        // Messages from within the fixed step, while the gate's hook is removing bullets from the
        // contacts being reported.
        Journal duringStep;
        // Messages sent when destroyed objects are removed after the step; empty when the hook has
        // already ended the contacts by deactivating.
        Journal endOfFrame;
    };
    const Case cases[] = {
        {"deactivate",
         [](GameObject& bullet) { bullet.SetActive(false); },
         // Each bullet is switched off before its own side hears the enter, so it hears
         // nothing; the gate hears enter and exit.
         {"gate.Enter(b1)", "gate.Exit(b1)", "gate.Enter(b2)", "gate.Exit(b2)", "gate.Enter(b3)",
          "gate.Exit(b3)"},
         {}},
        {"destroy",
         [](GameObject& bullet) { Destroy(bullet); },
         {"gate.Enter(b1)", "b1.Enter(gate)", "gate.Enter(b2)", "b2.Enter(gate)", "gate.Enter(b3)",
          "b3.Enter(gate)"},
         {"gate.Exit(b1)", "gate.Exit(b2)", "gate.Exit(b3)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& gate = Place("gate", {0, 1, 0});
        AddBox(gate, {4, 2, 2}, true);
        // The hook refers to this iteration's case, so the gate carrying it is removed before the
        // loop moves on.
        Spy(gate).onEnter = [&](Collider& other) { c.kill(other.GetGameObject()); };
        // Three bullets show that removing one during the reporting neither skips nor repeats the
        // others.
        for (const char* name : {"b1", "b2", "b3"}) {
            GameObject& bullet = Place(name, {0, 1, 0});
            AddSphere(bullet, 0.1f);
            Spy(bullet);
        }
        // One frame with one fixed step: its messages, then the frame's destroys.
        FixedSteps();
        Journal expected = c.duringStep;
        expected.insert(expected.end(), c.endOfFrame.begin(), c.endOfFrame.end());
        EXPECT_EQ(TakeJournal(), expected);
        FixedSteps(2);
        EXPECT_TRUE(TakeJournal().empty());

        for (Transform* root : std::vector<Transform*>(engine.GetScene().Roots()))
            Destroy(root->GetGameObject());
        Step();
        TakeJournal();
    }
}

TEST_F(PhysicsTriggers, ContactsAreReportedInRegistrationOrder) {
    GameObject& gate = Place("gate", {0, 1, 0});
    // Spans x from -3 to 3, wide enough to hold the bullets at -2, 0 and 2 at once.
    AddBox(gate, {6, 2, 2}, true);
    Spy(gate);
    // Registered in an order unlike their places along every axis.
    const std::pair<const char*, Vector3> bullets[] = {
        {"c", {2, 1, 0.5f}}, {"a", {-2, 1, -0.5f}}, {"b", {0, 1.5f, 0}}};
    // Sorted by x, by z or by name they would come out as a, b, c, so the expected c, a, b can
    // only follow registration.
    for (const auto& [name, position] : bullets) {
        GameObject& bullet = Place(name, position);
        AddSphere(bullet, 0.2f);
        Spy(bullet);
    }
    FixedSteps();
    EXPECT_EQ(TakeJournal(), (Journal{"gate.Enter(c)", "c.Enter(gate)", "gate.Enter(a)",
                                      "a.Enter(gate)", "gate.Enter(b)", "b.Enter(gate)"}));
}

TEST_F(PhysicsTriggers, ChildCollidersTellTheirRigidbodyObjectAndIgnoreEachOther) {
    GameObject& gate = Place("gate", {0, 1, 0});
    AddBox(gate, {4, 2, 2}, true);
    Spy(gate);
    GameObject& car = Place("car", {0, 1, 0});
    // Kinematic, so that gravity doesn't move the car while its contacts are checked.
    car.AddComponent<Rigidbody>().SetIsKinematic(true);
    AddBox(car, {2, 2, 2}, true);  // the car's own trigger volume
    Spy(car);
    // Has no Rigidbody of its own and so belongs to the car's. That is why the car is told about
    // the shell's contacts, and why shell and car send nothing about each other though they
    // overlap and one is a trigger.
    GameObject& shell = Place("shell", {0, 1, 0}, &car.GetTransform());
    AddBox(shell, {1, 1, 1});
    Spy(shell);

    FixedSteps();
    // gate-car, then gate-shell (whose message also reaches the car); never car-shell.
    EXPECT_EQ(TakeJournal(), (Journal{"gate.Enter(car)", "car.Enter(gate)", "gate.Enter(shell)",
                                      "shell.Enter(gate)", "car.Enter(gate)"}));

    car.GetTransform().SetPosition({0, 1, 10});  // the shell goes along with its parent
    FixedSteps();
    // Two contacts end in the order in which they began. The car hears two exits from the gate,
    // one for its own box and one for the shell, matching its two enters.
    EXPECT_EQ(TakeJournal(), (Journal{"gate.Exit(car)", "car.Exit(gate)", "gate.Exit(shell)",
                                      "shell.Exit(gate)", "car.Exit(gate)"}));
}

TEST_F(PhysicsTriggers, OverlapIsTestedOnTheRotatedBoxNotItsBounds) {
    GameObject& gate = Place("gate", {0, 1, 0});
    // Turned by 45 degrees, the box has a face across the diagonal, 0.5 from its centre. The
    // bullet's centre is 0.6 × 1.414 = 0.85 away in that direction, so with its radius of 0.05 it
    // stays clear.
    gate.GetTransform().SetEulerAngles({0, 45, 0});
    AddBox(gate, {1, 1, 1}, true);
    Spy(gate);
    // Inside the gate's bounding box (half width 0.707) but clear of the box itself.
    GameObject& bullet = Place("bullet", {0.6f, 1, 0.6f});
    AddSphere(bullet, 0.05f);
    // Makes sure the bounds do overlap; otherwise the empty journal below would prove nothing
    // about the exact test.
    ASSERT_TRUE(gate.GetComponent<Collider>()->GetBounds().Overlaps(
        bullet.GetComponent<Collider>()->GetBounds()));
    FixedSteps();
    EXPECT_TRUE(TakeJournal().empty());

    // Now 0.3 × 1.414 = 0.42 from the centre, within the face at 0.5.
    bullet.GetTransform().SetPosition({0.3f, 1, 0.3f});
    FixedSteps();
    // The bullet carries no spy, so only the gate's side appears.
    EXPECT_EQ(TakeJournal(), (Journal{"gate.Enter(bullet)"}));
}
