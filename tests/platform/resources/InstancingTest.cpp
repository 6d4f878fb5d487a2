// Templates that hold instances of other templates, with changes on top.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ResourceTestTypes.h"

#include "helpers/HierarchyDump.h"
#include "platform/resources/Instantiate.h"
#include "platform/resources/Resources.h"

using namespace Platform;
using namespace ResourcesTest;
using testing::ElementsAre;

// Adds no members of its own and exists to give these tests their own suite name.
class ResourcesInstances : public ResourceTest {};

TEST_F(ResourcesInstances, AnInstanceTakesItsChangesAddedPartsAndKeepsTheRest) {
    GameObject* squad = Resources::LoadTemplate("Instances/Squad");
    ASSERT_NE(squad, nullptr) << FirstError();
    // References are taken into the loaded template itself. No copy is made in this test, so what
    // is checked is the result of loading: the enemy template's values with the squad's changes
    // laid over them.
    GameObject& enemy = Child(*squad, "Enemy_1");
    GameObject& body = Child(enemy, "Model/Body");

    EXPECT_EQ(enemy.Tag(), "Enemy") << "kept from the template";
    EXPECT_EQ(enemy.GetTransform().LocalPosition(), Vector3(3, 0, 10));
    EXPECT_EQ(body.GetTransform().LocalScale(), Vector3(2, 1, 3)) << "a pose it does not change";
    EXPECT_FALSE(body.ActiveSelf());

    auto& spring = Get<TestSpring>(enemy);
    EXPECT_FLOAT_EQ(spring.stiffness, 7);
    EXPECT_EQ(spring.label, "enemy");
    EXPECT_EQ(spring.mode, SpringMode::Progressive);
    EXPECT_EQ(spring.steps, (std::vector<int>{4, 5}));
    // The change sets the length of the list, but its elements are merged by position: coil 0 gets
    // a new length and keeps the end reference it had in the enemy template.
    ASSERT_EQ(spring.coils.size(), 1u) << "a list takes the length given";
    EXPECT_FLOAT_EQ(spring.coils[0].length, 5);
    EXPECT_EQ(spring.coils[0].end.Get(), &Child(enemy, "Model").GetTransform())
        << "an element keeps what the change leaves out";
    EXPECT_EQ(spring.anchor.Get(), &body.GetTransform()) << "references inside point into the copy";
    EXPECT_EQ(Get<TestGun>(body).ammo, 9);
    // The gun and the spring refer to each other, so both directions must lead to parts of this
    // same instance.
    EXPECT_EQ(Get<TestGun>(body).spring.Get(), &spring);
    EXPECT_TRUE(Get<TestSpy>(enemy).Enabled());

    // Added parts come after the template's own.
    EXPECT_NE(dynamic_cast<TestMarker*>(enemy.Components().back().get()), nullptr);
    // The template's own child Model comes first and the added Flag second, so an index into the
    // original children stays valid.
    ASSERT_EQ(enemy.GetTransform().Children().size(), 2u);
    EXPECT_EQ(enemy.GetTransform().Children()[1]->name(), "Flag");

    // The file's own references reach into its instances.
    auto& squadSpring = Get<TestSpring>(*squad);
    // These references are written in the squad's file but point at parts that exist only once its
    // instances are built, including the added Flag.
    EXPECT_EQ(squadSpring.gun.Get(), &Get<TestGun>(body));
    EXPECT_EQ(squadSpring.anchor.Get(), &Child(enemy, "Flag").GetTransform());
    EXPECT_EQ(squadSpring.target.Get(), &Child(*squad, "Enemy_2"));

    // The instanced template itself is untouched.
    GameObject* original = Resources::LoadTemplate("Instances/Enemy");
    // The changes must be applied to the instance, not to the cached template it came from:
    // stiffness is 7 in the squad but still 2 here, and ammo 9 against 5.
    EXPECT_FLOAT_EQ(Get<TestSpring>(*original).stiffness, 2);
    EXPECT_EQ(Get<TestGun>(Child(*original, "Model/Body")).ammo, 5);
    EXPECT_EQ(Errors(), 0);
}

// The flat file spells out the same hierarchy without instances. Comparing full dumps catches
// differences in parts that the test above does not name, and a failure prints the first place
// where the two differ.
TEST_F(ResourcesInstances, InstancesBuildTheSameObjectsAndValuesAsTheFileWrittenOut) {
    GameObject* instanced = Resources::LoadTemplate("Instances/Squad");
    GameObject* written = Resources::LoadTemplate("Instances/SquadFlat");
    ASSERT_NE(instanced, nullptr) << FirstError();
    ASSERT_NE(written, nullptr) << FirstError();
    EXPECT_EQ(TestSupport::FirstDifference(TestSupport::HierarchyDump::Of(*written),
                                           TestSupport::HierarchyDump::Of(*instanced)),
              "");
}

TEST_F(ResourcesInstances, InstancesNestAndChangesReachIntoNestedCopies) {
    GameObject* platoon = Resources::LoadTemplate("Instances/Platoon");
    ASSERT_NE(platoon, nullptr) << FirstError();
    GameObject& bodyA = Child(*platoon, "Squad_A/Enemy_1/Model/Body");
    GameObject& bodyB = Child(*platoon, "Squad_B/Enemy_1/Model/Body");
    // The enemy template starts with 5, the squad changes that to 9, and the platoon changes it to
    // 11 in Squad_B alone. The outermost change wins and must not spill over into Squad_A.
    EXPECT_EQ(Get<TestGun>(bodyA).ammo, 9) << "the squad's change";
    EXPECT_EQ(Get<TestGun>(bodyB).ammo, 11) << "the platoon's change on top of it";
    // Even two levels deep, the squad's reference must lead to the gun of its own copy, not to the
    // one in Squad_A.
    EXPECT_EQ(Get<TestSpring>(Child(*platoon, "Squad_B")).gun.Get(), &Get<TestGun>(bodyB));

    // Live copies of the platoon come to life with the whole nest.
    GameObject& live = Instantiate(*platoon);
    // Each squad gives three entries: one spy awakes and is enabled, the other only awakes,
    // because a disabled component still gets Awake but no OnEnable. Nothing comes before them, so
    // loading the platoon ran no hooks.
    EXPECT_THAT(TakeJournal(), ElementsAre("enemy.Awake", "enemy.OnEnable", "enemy.Awake",
                                           "enemy.Awake", "enemy.OnEnable", "enemy.Awake"));
    EXPECT_EQ(Get<TestGun>(Child(live, "Squad_B/Enemy_1/Model/Body")).ammo, 11);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(ResourcesInstances, ATemplateThatInstancesItselfIsRefusedWithTheChain) {
    struct Case {
        const char* path;
        const char* message;
    };
    // Each file on the way puts its own place in front of the message, and the end lists the chain
    // from the first template back to itself. The second case shows that the loop is also found
    // when it passes through another file.
    const Case cases[] = {
        {"Instances/Self",
         R"(Instances/Self.json: object "Again": instance "Instances/Self": )"
         R"("Instances/Self" refers back to itself: "Instances/Self" -> "Instances/Self")"},
        {"Instances/LoopA", R"(Instances/LoopA.json: object "B": instance "Instances/LoopB": )"
                            R"(Instances/LoopB.json: object "A": instance "Instances/LoopA": )"
                            R"("Instances/LoopA" refers back to itself: )"
                            R"("Instances/LoopA" -> "Instances/LoopB" -> "Instances/LoopA")"},
    };
    for (const Case& c : cases) {
        // Clearing the log for each case makes the count below mean one error per load, even where
        // the failure passes through several files.
        log.Clear();
        EXPECT_EQ(Resources::LoadTemplate(c.path), nullptr) << c.path;
        EXPECT_EQ(Errors(), 1) << c.path;
        EXPECT_EQ(FirstError(), c.message);
    }
    // A refused load must leave no half-built objects behind in the scene.
    EXPECT_EQ(engine.GetScene().ObjectCount(), 0);
}
