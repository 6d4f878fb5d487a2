// Look-ups by type through the scene's type index, checked against a plain walk of the
// scene with dynamic_cast after every kind of change the index must follow.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "helpers/EngineFixture.h"
#include "platform/core/ComponentTypes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/Instantiate.h"

using namespace Platform;

namespace {

// An interface behind another base, so that the cast moves the pointer.
class IProbe {
public:
    // IProbe is unrelated to Component, so a component can be found through it only by a cast
    // across its dynamic type.
    virtual ~IProbe() = default;
    // The number tells which implementation was reached, which shows that a returned pointer is
    // usable and not merely non-null.
    virtual int Kind() const = 0;
};

// The chain below ProbeBase makes a look-up for a base type also return components of derived
// types.
class ProbeBase : public Behaviour {};
class ProbeDerived : public ProbeBase {};
// Behaviour comes first among the bases and IProbe second, so the IProbe part normally sits at
// another address than the Component.
class ProbeWithInterface : public Behaviour, public IProbe {
public:
    int Kind() const override { return 7; }
};
class ProbeDerivedWithInterface : public ProbeDerived, public IProbe {
public:
    int Kind() const override { return 8; }
};
// This one derives from Component directly, so a look-up for Behaviour has to leave it out.
class PlainProbe : public Component {};

// Runs before each test on the one shared registry, so the same names are registered again with
// the same types.
void RegisterProbes() {
    ComponentRegistry& registry = ComponentRegistry::Instance();
    registry.Register<ProbeBase>("FindByTypeProbeBase");
    registry.Register<ProbeDerived>("FindByTypeProbeDerived");
    registry.Register<ProbeWithInterface>("FindByTypeProbeWithInterface");
    registry.Register<ProbeDerivedWithInterface>("FindByTypeProbeDerivedWithInterface");
    registry.Register<PlainProbe>("FindByTypePlainProbe");
}

// What the look-ups must return: every component in scene order, tested by dynamic_cast.
template <typename T>
std::vector<T*> WalkAndCast(const Scene& scene, bool includeInactive) {
    std::vector<T*> found;
    scene.ForEachObject([&](GameObject& object) {
        // An inactive object only has its components passed over. The callback still returns true,
        // because the walk has to go on to the objects after it.
        if (includeInactive || object.ActiveInHierarchy()) {
            for (const auto& component : object.Components()) {
                if (T* typed = dynamic_cast<T*>(component.get()))
                    found.push_back(typed);
            }
        }
        return true;
    });
    return found;
}

class FindByType : public TestSupport::EngineTest {
protected:
    void SetUp() override { RegisterProbes(); }

    // Compares pointers and their order, not just counts. The single look-up has to give the first
    // element of the same walk, or null when the walk finds nothing, so both functions are held to
    // one scene order.
    template <typename T>
    void ExpectIndexAgreesWithWalk(const std::string& step) {
        const Scene& scene = engine.GetScene();
        for (bool includeInactive : {false, true}) {
            SCOPED_TRACE(step + (includeInactive ? " (inactive included)" : ""));
            const std::vector<T*> expected = WalkAndCast<T>(scene, includeInactive);
            EXPECT_EQ(scene.FindObjectsOfType<T>(includeInactive), expected);
            EXPECT_EQ(scene.FindObjectOfType<T>(includeInactive),
                      expected.empty() ? nullptr : expected.front());
        }
    }

    // Scene::IsBefore orders every pair as the walk does.
    void ExpectPairsInWalkOrder(const std::string& step) {
        // Includes each component paired with itself, where i < j is false, so IsBefore must be a
        // strict order. With all components in one list, it also covers two components of the same
        // object.
        SCOPED_TRACE(step);
        const std::vector<Component*> all = WalkAndCast<Component>(engine.GetScene(), true);
        for (std::size_t i = 0; i < all.size(); ++i) {
            for (std::size_t j = 0; j < all.size(); ++j)
                ASSERT_EQ(Scene::IsBefore(*all[i], *all[j]), i < j) << i << " " << j;
        }
    }

    // Repeats the comparison for a base, a derived type, an interface, the general Behaviour, a
    // type outside Behaviour, and Transform. Every object has a Transform, so that last one checks
    // the order of the objects themselves, even those without probes.
    void ExpectAllAgree(const std::string& step) {
        ExpectPairsInWalkOrder(step);
        ExpectIndexAgreesWithWalk<ProbeBase>(step);
        ExpectIndexAgreesWithWalk<ProbeDerived>(step);
        ExpectIndexAgreesWithWalk<IProbe>(step);
        ExpectIndexAgreesWithWalk<Behaviour>(step);
        ExpectIndexAgreesWithWalk<PlainProbe>(step);
        ExpectIndexAgreesWithWalk<Transform>(step);
    }
};

// Applies a series of changes to one scene and compares index and walk after each of them, so an
// error is reported under the name of the step that caused it.
TEST_F(FindByType, IndexFollowsEveryChangeOfTheScene) {
    GameObject& a = Create("a");
    GameObject& b = Create("b");
    GameObject& child = Create("child", &a.GetTransform());
    GameObject& grandchild = Create("grandchild", &child.GetTransform());
    // Both pointers are filled in by steps further down, so the steps that use them depend on the
    // earlier ones having run.
    GameObject* inactiveFromStart = nullptr;
    GameObject* clone = nullptr;

    struct Change {
        const char* name;
        std::function<void()> make;
    };
    // The steps share one scene and build on each other, so they can't be reordered freely. From
    // the reparenting on, child and grandchild hang below b and die with it; once that frame has
    // ended, the references to b, child and grandchild and the pointer inactiveFromStart must not
    // be used.
    const std::vector<Change> changes = {
        {"components added",
         [&] {
             // The order of adding differs on purpose from the scene order a, child, grandchild,
             // b. For ProbeBase the walk gives the one on a, the ProbeDerived on child, then the
             // two on b, although b got its first component before a did. An index that kept the
             // order of arrival would fail here.
             b.AddComponent<ProbeDerivedWithInterface>();
             a.AddComponent<ProbeBase>();
             grandchild.AddComponent<ProbeWithInterface>();
             child.AddComponent<ProbeDerived>();
             a.AddComponent<PlainProbe>();
             b.AddComponent<ProbeBase>();
         }},
        {"an object made inactive",
         [&] {
             // The object is put to sleep before it gets its component, so the index must learn of
             // a component whose object was not active when it was added.
             inactiveFromStart = &Create("asleep", &b.GetTransform());
             inactiveFromStart->SetActive(false);
             inactiveFromStart->AddComponent<ProbeWithInterface>();
         }},
        {"a subtree deactivated", [&] { child.SetActive(false); }},
        {"the subtree active again", [&] { child.SetActive(true); }},
        {"a behaviour disabled", [&] { a.GetComponent<ProbeBase>()->SetEnabled(false); }},
        {"reparented to the end", [&] { child.GetTransform().SetParent(&b.GetTransform()); }},
        {"moved first among the roots", [&] { b.GetTransform().SetAsFirstSibling(); }},
        {"moved among siblings", [&] { inactiveFromStart->GetTransform().SetSiblingIndex(0); }},
        {"a component destroyed (before the end of the frame)",
         [&] { Destroy(*b.GetComponent<ProbeDerivedWithInterface>()); }},
        {"a component destroyed (after)", [&] { Step(); }},
        {"a hierarchy instantiated", [&] { clone = &Instantiate(b, &a.GetTransform()); }},
        {"the original destroyed (before the end of the frame)", [&] { Destroy(b); }},
        {"the original destroyed (after)", [&] { Step(); }},
        {"components added to the clone",
         [&] {
             // The component of this type on b was gone before b was cloned, so the clone gets its
             // first one here. Child 0 exists because b had two children when it was copied.
             clone->AddComponent<ProbeDerivedWithInterface>();
             clone->GetTransform().GetChild(0)->GetGameObject().AddComponent<PlainProbe>();
         }},
        {"everything destroyed", [&] {
             // By now the clone hangs below a and b is gone, so destroying a empties the scene.
             Destroy(a);
             Step();
         }}};
    for (const Change& change : changes) {
        change.make();
        ExpectAllAgree(change.name);
    }
    // A direct check beside the comparisons: after the last step even a look-up that includes
    // inactive objects finds nothing.
    EXPECT_EQ(engine.GetScene().FindObjectOfType<ProbeBase>(true), nullptr);
}

TEST_F(FindByType, ComponentCastAgreesWithDynamicCastAndAdjustsThePointer) {
    GameObject& object = Create();
    // One component of each kind on one object, so that each cast below meets both types that
    // match and types that don't.
    std::vector<Component*> components = {&object.GetTransform(),
                                          &object.AddComponent<ProbeBase>(),
                                          &object.AddComponent<ProbeDerived>(),
                                          &object.AddComponent<ProbeWithInterface>(),
                                          &object.AddComponent<ProbeDerivedWithInterface>(),
                                          &object.AddComponent<PlainProbe>()};
    // Twice: the first pass learns each pair, the second answers from the table.
    for (int pass = 0; pass < 2; ++pass) {
        for (Component* component : components) {
            SCOPED_TRACE(std::string(typeid(*component).name()) + " pass " + std::to_string(pass));
            // Comparing with dynamic_cast checks the address as well as the yes or no: for the two
            // classes with the interface the result has to be the moved pointer, for the others
            // null.
            EXPECT_EQ(ComponentCast<IProbe>(component), dynamic_cast<IProbe*>(component));
            EXPECT_EQ(ComponentCast<ProbeBase>(component), dynamic_cast<ProbeBase*>(component));
            EXPECT_EQ(ComponentCast<ProbeDerived>(component),
                      dynamic_cast<ProbeDerived*>(component));
            EXPECT_EQ(ComponentCast<Behaviour>(component), dynamic_cast<Behaviour*>(component));
            EXPECT_EQ(ComponentCast<Transform>(component), dynamic_cast<Transform*>(component));
        }
    }
    // Components are searched in the order they were added, so the ProbeWithInterface with its 7
    // comes before the derived one with its 8.
    EXPECT_EQ(object.GetComponent<IProbe>()->Kind(), 7);
    EXPECT_EQ(object.GetComponents<IProbe>().size(), 2u);
    EXPECT_EQ(ComponentCast<IProbe>(static_cast<Component*>(nullptr)), nullptr);
}

TEST_F(FindByType, ChildrenLookUpsKeepDepthFirstOrderAndSkipInactiveSubtrees) {
    GameObject& root = Create("root");
    GameObject& first = Create("first", &root.GetTransform());
    GameObject& nested = Create("nested", &first.GetTransform());
    GameObject& second = Create("second", &root.GetTransform());
    // The component on second is added first, so the order expected below can come only from the
    // hierarchy.
    auto& inSecond = second.AddComponent<ProbeWithInterface>();
    auto& inNested = nested.AddComponent<ProbeDerivedWithInterface>();

    // The subtree of first is finished before second is visited, so nested wins although it lies
    // one level deeper.
    EXPECT_EQ(root.GetComponentInChildren<IProbe>(), &inNested);
    EXPECT_EQ(root.GetComponentsInChildren<IProbe>(), (std::vector<IProbe*>{&inNested, &inSecond}));
    // Only first is switched off. The object nested keeps its own flag but is hidden with its
    // parent, until the call asks for inactive objects too.
    first.SetActive(false);
    EXPECT_EQ(root.GetComponentInChildren<IProbe>(), &inSecond);
    EXPECT_EQ(root.GetComponentInChildren<IProbe>(true), &inNested);
    // The search upwards begins at the object itself, accepts a derived type, and here finds it
    // although nested is inactive in the hierarchy.
    EXPECT_EQ(nested.GetComponentInParent<ProbeBase>(), &inNested);
}

}  // namespace
