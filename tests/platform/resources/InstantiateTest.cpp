/*
 * Checks that Instantiate makes a complete, independent copy of a template or a live object:
 * values, poses, references, order of hooks and placement. Most tests load a template or build a
 * small hierarchy, copy it, and then look at both sides, since the original has to stay as it was.
 * One rule runs through the reference tests: a reference to something inside the original moves to
 * its counterpart in the copy, and one to something outside is kept.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ResourceTestTypes.h"

#include "platform/core/Scene.h"
#include "platform/resources/Instantiate.h"
#include "platform/resources/Resources.h"

using namespace Platform;
using namespace ResourcesTest;
using Journal = std::vector<std::string>;
using testing::HasSubstr;

class ResourcesInstantiate : public ResourceTest {
protected:
    // Turns a failed load into an exception that carries the logged error. The tests want a
    // reference, which cannot be null, and the throw ends the test before anything is read through
    // a missing object.
    GameObject& LoadOrFail(std::string_view path) {
        GameObject* loaded = Resources::LoadTemplate(path);
        if (!loaded)
            throw std::runtime_error(FirstError());
        return *loaded;
    }
};

TEST_F(ResourcesInstantiate, CopyIsADeepCloneAndTheOriginalIsLeftAlone) {
    GameObject& car = LoadOrFail("Cars/Car");
    GameObject& copy = Instantiate(car);

    // Only the root of the copy gets the suffix. Paths such as Body/Wheel therefore work in the
    // copy as they do in the original.
    EXPECT_EQ(copy.name(), "Car(Clone)");
    EXPECT_EQ(Child(copy, "Body").name(), "Body") << "children keep their names";
    EXPECT_EQ(engine.GetScene().Find("Car(Clone)"), &copy);
    EXPECT_EQ(copy.Tag(), "Player");
    EXPECT_EQ(copy.Layer(), 3);
    EXPECT_EQ(copy.GetTransform().LocalPosition(), Vector3(1, 2, 3));
    ExpectSameRotation(copy.GetTransform().LocalRotation(), Mathf::Euler(0, 90, 0));
    EXPECT_EQ(copy.GetTransform().LocalScale(), Vector3(2, 2, 2));
    // Inactive objects and disabled components must be copied in that state and not switched on by
    // the copying.
    EXPECT_FALSE(Child(copy, "Body/Wheel").ActiveSelf());
    EXPECT_EQ(Child(copy, "Body/Wheel").GetTransform().LocalPosition(), Vector3(0, -1, 0));
    EXPECT_FALSE(Get<TestSpy>(copy).Enabled());

    auto& spring = Get<TestSpring>(copy);
    EXPECT_FLOAT_EQ(spring.stiffness, 4.5f);
    // This number does not fit in 32 bits, so it would come out wrong if the copy passed it
    // through a narrower integer or a float.
    EXPECT_EQ(spring.serial, 9000000000);
    EXPECT_EQ(spring.label, "front");
    EXPECT_EQ(spring.tint, (Color{1, 0, 0, 1}));
    ExpectSameRotation(spring.tilt, Mathf::Euler(10, 0, 0));
    EXPECT_EQ(spring.mode, SpringMode::Stiff);
    EXPECT_EQ(spring.steps, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(spring.coils.size(), 2u);
    EXPECT_FLOAT_EQ(spring.coils[1].length, 2);
    EXPECT_EQ(Get<TestGun>(Child(copy, "Body")).ammo, 12);

    auto& original = Get<TestSpring>(car);
    EXPECT_EQ(car.name(), "Car");
    // Still one child: the copy was not hung under the original, and no part was moved from one to
    // the other.
    EXPECT_EQ(car.GetTransform().ChildCount(), 1);
    // Redirecting the copy's references must not touch those of the original, which still lead to
    // its own parts.
    EXPECT_EQ(original.anchor.Get(), &Child(car, "Body/Wheel").GetTransform());
    EXPECT_EQ(original.coils[0].end.Get(), &Child(car, "Body").GetTransform());
    EXPECT_EQ(engine.GetScene().Find("Car"), nullptr) << "the template stays out of the scene";
    EXPECT_EQ(Errors(), 0);
}

// Setting a rotation normalises it, and normalising this unit quaternion again moves it by
// a rounding step: copies made through the setter drifted a little with every generation.
TEST_F(ResourcesInstantiate, CopiesOfCopiesHoldThePoseOfTheOriginalBitForBit) {
    GameObject& original = Create("Windshield");
    original.GetTransform().SetLocalPosition({0, 0.94f, 0.40375f});
    original.GetTransform().SetLocalRotation(Mathf::Euler(-30, 0, 0));
    original.GetTransform().SetLocalScale({1.369f, 0.36f, 0.05f});
    GameObject* copy = &original;
    for (int generation = 1; generation <= 3; ++generation) {
        // Each round copies the previous copy but is compared with the first object, so a rounding
        // step made in each generation would show here. The comparisons are exact on purpose; a
        // tolerance would hide such a drift.
        copy = &Instantiate(*copy);
        SCOPED_TRACE(generation);
        EXPECT_EQ(copy->GetTransform().LocalRotation(), original.GetTransform().LocalRotation());
        EXPECT_EQ(copy->GetTransform().LocalPosition(), original.GetTransform().LocalPosition());
        EXPECT_EQ(copy->GetTransform().LocalScale(), original.GetTransform().LocalScale());
    }
}

TEST_F(ResourcesInstantiate, ReferencesIntoTheOriginalFollowTheCopyAndSharedOnesAreKept) {
    GameObject& car = LoadOrFail("Cars/Car");
    GameObject& copy = Instantiate(car);
    GameObject& body = Child(copy, "Body");
    auto& spring = Get<TestSpring>(copy);
    auto& original = Get<TestSpring>(car);

    // The root counts as part of the original too, so a reference to it becomes one to the new
    // root.
    EXPECT_EQ(spring.target.Get(), &copy);
    EXPECT_EQ(spring.anchor.Get(), &Child(copy, "Body/Wheel").GetTransform());
    EXPECT_EQ(spring.gun.Get(), &Get<TestGun>(body));
    EXPECT_EQ(spring.coils[0].end.Get(), &body.GetTransform());
    EXPECT_EQ(Get<TestGun>(body).spring.Get(), &spring);
    EXPECT_EQ(spring.gate.Get(), original.gate.Get()) << "data assets are shared";
    // The template named by spawn lies outside the car's hierarchy, so the copy refers to the same
    // cached object that LoadTemplate returns.
    EXPECT_EQ(spring.spawn.Get(), Resources::LoadTemplate("Cars/Wheel"));
}

TEST_F(ResourcesInstantiate, LiveOriginalKeepsReferencesToObjectsOutsideIt) {
    GameObject& outside = Create("Outside");
    GameObject& turret = Create("Turret");
    GameObject& barrel = Create("Barrel", &turret.GetTransform());
    auto& spring = turret.AddComponent<TestSpring>();
    spring.target = outside;
    spring.anchor = barrel.GetTransform();
    // References nested in a list of structs follow the same rule as direct fields: this one leads
    // outside the turret and has to be kept.
    spring.coils = {Coil{3, outside.GetTransform()}};

    GameObject& copy = Instantiate(turret);
    auto& copied = Get<TestSpring>(copy);
    EXPECT_EQ(copied.target.Get(), &outside);
    EXPECT_EQ(copied.coils[0].end.Get(), &outside.GetTransform());
    EXPECT_EQ(copied.anchor.Get(), &Child(copy, "Barrel").GetTransform());
    EXPECT_EQ(spring.anchor.Get(), &barrel.GetTransform());
}

TEST_F(ResourcesInstantiate, HooksRunInsideTheCallComponentByComponentParentsFirst) {
    GameObject& rig = LoadOrFail("Spies/Rig");
    GameObject& copy = Instantiate(rig);
    // No frame is stepped before the journal is read, so the hooks ran inside Instantiate. Each
    // component gets Awake and OnEnable together before the next one starts; the disabled one gets
    // Awake alone, and the inactive Leg's spy is missing.
    EXPECT_EQ(TakeJournal(), (Journal{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "off.Awake",
                                      "c.Awake", "c.OnEnable", "d.Awake", "d.OnEnable"}));
    // The spy noted its peer during Awake. That the peer is the copy's own Hand shows that
    // references were redirected before any hook ran.
    EXPECT_EQ(Get<TestSpy>(copy).peerAtAwake, &Child(copy, "Arm/Hand"))
        << "the copy is complete, references included, before the first Awake";

    // Activating the leg runs the hooks that its inactive start held back.
    Child(copy, "Leg").SetActive(true);
    EXPECT_EQ(TakeJournal(), (Journal{"e.Awake", "e.OnEnable"}));
}

TEST_F(ResourcesInstantiate, CopyThatStartsInactiveAwakesAtItsFirstActivation) {
    GameObject& rig = LoadOrFail("Spies/Rig");
    GameObject& inactiveParent = Create("Shelf");
    inactiveParent.SetActive(false);

    GameObject& leg = Instantiate(Child(rig, "Leg"));
    EXPECT_FALSE(leg.ActiveSelf()) << "an inactive original gives an inactive copy";
    // Hand is active itself but placed under an inactive parent, so it is held back as well;
    // ActiveSelf alone does not tell whether an object has come to life.
    GameObject& hand = Instantiate(Child(rig, "Arm/Hand"), &inactiveParent.GetTransform());
    EXPECT_TRUE(hand.ActiveSelf());
    // A whole frame passes to show that the copies are not awakened later by the frame loop
    // either.
    Step();
    EXPECT_TRUE(journal.empty());

    // The hooks follow the order of activation: the leg first (e), then the hand through its
    // parent (d).
    leg.SetActive(true);
    inactiveParent.SetActive(true);
    EXPECT_EQ(TakeJournal(), (Journal{"e.Awake", "e.OnEnable", "d.Awake", "d.OnEnable"}));
}

TEST_F(ResourcesInstantiate, PlacementUnderAParentLocalOrWorld) {
    GameObject& car = LoadOrFail("Cars/Car");
    GameObject& parent = Create("Parent");
    parent.GetTransform().SetPosition(Vector3(10, 0, 0));
    parent.GetTransform().SetEulerAngles(Vector3(0, 90, 0));
    parent.GetTransform().SetLocalScale(Vector3(2, 2, 2));

    // Without a position the copy keeps its local pose, so (1, 2, 3) is now measured from the new
    // parent and its world position differs.
    GameObject& local = Instantiate(car, &parent.GetTransform());
    EXPECT_EQ(local.GetTransform().Parent(), &parent.GetTransform());
    EXPECT_EQ(local.GetTransform().LocalPosition(), Vector3(1, 2, 3));

    const Quaternion turn = Mathf::Euler(0, 45, 0);
    // Position and rotation are given in world space, so the parent's offset, turn and scale have
    // to be worked out of the local pose. Under a parent turned by 90 degrees, a world turn of 45
    // needs a local turn of -45.
    GameObject& placed = Instantiate(car, Vector3(1, 1, 1), turn, &parent.GetTransform());
    EXPECT_EQ(placed.GetTransform().Parent(), &parent.GetTransform());
    // The way through the parent's turn and scale costs some rounding, hence the tolerance here
    // and the exact comparison for the copy without a parent below.
    EXPECT_NEAR(glm::distance(placed.GetTransform().Position(), Vector3(1, 1, 1)), 0, 1e-4f);
    ExpectSameRotation(placed.GetTransform().Rotation(), turn);
    // Placement applies to the root alone; the parts below keep their local positions.
    EXPECT_EQ(Child(placed, "Body/Wheel").GetTransform().LocalPosition(), Vector3(0, -1, 0));

    GameObject& atRoot = Instantiate(car, Vector3(0, 5, 0), turn);
    EXPECT_EQ(atRoot.GetTransform().Parent(), nullptr);
    EXPECT_EQ(atRoot.GetTransform().Position(), Vector3(0, 5, 0));
}

TEST_F(ResourcesInstantiate, CopyUnderTheOriginalItselfCopiesTheOriginalOnce) {
    GameObject& turret = Create("Turret");
    Create("Barrel", &turret.GetTransform());
    // The copy goes under the very object being copied. If the copying walked into the new child
    // as well, it would copy its own result.
    GameObject& copy = Instantiate(turret, &turret.GetTransform());
    EXPECT_EQ(turret.GetTransform().ChildCount(), 2);
    EXPECT_EQ(copy.GetTransform().ChildCount(), 1);
    // Turret, Barrel, the copy and the copy's Barrel make 4.
    EXPECT_EQ(engine.GetScene().ObjectCount(), 4);
}

TEST_F(ResourcesInstantiate, UnregisteredComponentIsLeftOutWithAnError) {
    GameObject& turret = Create("Turret");
    GameObject& barrel = Create("Barrel", &turret.GetTransform());
    // UnlistedGun can be assigned to the gun reference, so it is a kind of TestGun, but it is not
    // registered and cannot be recreated in a copy.
    auto& unlisted = barrel.AddComponent<UnlistedGun>();
    auto& spring = turret.AddComponent<TestSpring>();
    spring.gun = unlisted;
    spring.stiffness = 8;

    GameObject& copy = Instantiate(turret);
    EXPECT_EQ(Errors(), 1);
    EXPECT_THAT(FirstError(), HasSubstr("object \"Turret/Barrel\""));
    EXPECT_THAT(FirstError(), HasSubstr("UnlistedGun"));
    // Asking for the base type shows that no plain TestGun was put in its place.
    EXPECT_EQ(Child(copy, "Barrel").GetComponent<TestGun>(), nullptr);
    // The target was inside the original but has no counterpart. Keeping the old reference would
    // tie the copy to the original's gun, so it becomes null; the rest of the spring is still
    // copied.
    EXPECT_FALSE(Get<TestSpring>(copy).gun) << "a reference to the left-out component reads null";
    EXPECT_FLOAT_EQ(Get<TestSpring>(copy).stiffness, 8);
    EXPECT_EQ(spring.gun.Get(), &unlisted);
}

TEST_F(ResourcesInstantiate, DerivedTransformKindAndItsFieldsAreCopied) {
    GameObject* panel = Resources::LoadTemplateFromText(
        "Panel.json",
        R"({"name": "Panel", "transform": {"type": "TestRectTransform", "fields": {"pivot": [0.5, 1]}}})");
    ASSERT_NE(panel, nullptr) << FirstError();
    // The cast succeeds only if the copy's transform was made as the derived kind. A plain
    // Transform would have lost the pivot.
    auto* rect = dynamic_cast<TestRectTransform*>(&Instantiate(*panel).GetTransform());
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->pivot, Vector2(0.5f, 1));
}
