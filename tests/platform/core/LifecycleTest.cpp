/*
 * Drives small scenes frame by frame and compares the hook calls that spy behaviours write to a
 * shared journal with the exact list expected. Taking the journal also empties it, so each
 * comparison covers only what happened since the previous one. Calls such as SetActive and
 * AddComponent can run hooks at once, while updates and destruction need a Step. The remaining
 * tests watch the same scenes through Ref handles, scene look-ups and the clock instead of the
 * journal.
 */
#include <gtest/gtest.h>

#include <functional>

#include "helpers/EngineFixture.h"

using namespace Platform;
using TestSupport::SpyBehaviour;
using Journal = std::vector<std::string>;

class Lifecycle : public TestSupport::EngineTest {
protected:
    Journal Take() { return TakeJournal(); }
};

TEST_F(Lifecycle, HooksRunInOrderAcrossAFullLife) {
    GameObject& object = Create();
    object.AddComponent<SpyBehaviour>(journal, "a");
    object.AddComponent<SpyBehaviour>(journal, "b");
    // Awake and OnEnable run inside AddComponent, before any frame, so a is fully awake before b
    // exists.
    EXPECT_EQ(Take(), (Journal{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));

    Step();
    // Each phase goes through all behaviours before the next phase begins: both Start calls, then
    // both Update calls, then both LateUpdate calls.
    EXPECT_EQ(Take(), (Journal{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate",
                               "b.LateUpdate"}));

    object.SetActive(false);
    EXPECT_EQ(Take(), (Journal{"a.OnDisable", "b.OnDisable"}));
    Step();
    EXPECT_TRUE(Take().empty());

    // Awake and Start belong to the first activation only; the second one brings back just
    // OnEnable and the updates.
    object.SetActive(true);
    Step();
    EXPECT_EQ(Take(), (Journal{"a.OnEnable", "b.OnEnable", "a.Update", "b.Update", "a.LateUpdate",
                               "b.LateUpdate"}));

    Destroy(object);
    EXPECT_TRUE(Take().empty()) << "destroy waits for the end of the frame";
    Step();
    // The object still gets its whole last frame. Only then are both behaviours disabled, and both
    // are disabled before the first OnDestroy runs.
    EXPECT_EQ(Take(), (Journal{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate",
                               "a.OnDisable", "b.OnDisable", "a.OnDestroy", "b.OnDestroy"}));
}

// Creates a spied object from inside its own Update, once.
class Spawner : public Behaviour {
public:
    explicit Spawner(std::function<void()> spawn) : _spawn(std::move(spawn)) {}
    void Update() override {
        // The function is taken out of the member before it is called, so later frames find it
        // empty and spawn nothing.
        if (_spawn)
            std::exchange(_spawn, nullptr)();
    }

private:
    std::function<void()> _spawn;
};

TEST_F(Lifecycle, ObjectCreatedDuringUpdateStartsInTheNextFrame) {
    // The new object awakes inside the running Update, but its Start and both updates wait for the
    // next frame; it doesn't even join the LateUpdate of the frame that created it.
    Create("spawner").AddComponent<Spawner>([this] {
        GameObject& child = GameObject::Create("late");
        child.AddComponent<SpyBehaviour>(journal, "late");
    });
    Step();
    EXPECT_EQ(Take(), (Journal{"late.Awake", "late.OnEnable"}));
    Step();
    EXPECT_EQ(Take(), (Journal{"late.Start", "late.Update", "late.LateUpdate"}));
}

TEST_F(Lifecycle, InactiveObjectAwakesAtFirstActivationAndDisabledBehaviourOnlyAwakes) {
    GameObject& parent = Create("parent");
    parent.SetActive(false);
    GameObject& child = Create("child", &parent.GetTransform());
    child.AddComponent<SpyBehaviour>(journal, "child");
    auto& disabled = child.AddComponent<SpyBehaviour>(journal, "off");
    // Disabled while the parent is still inactive, so this behaviour has not been awake yet when
    // it is switched off.
    disabled.SetEnabled(false);
    Step();
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(child.ActiveInHierarchy());

    parent.SetActive(true);
    EXPECT_TRUE(child.ActiveInHierarchy());
    // Activation wakes the disabled behaviour as well, but its OnEnable and Start are held back
    // until it is enabled.
    EXPECT_EQ(Take(), (Journal{"child.Awake", "child.OnEnable", "off.Awake"}));
    Step();
    EXPECT_EQ(Take(), (Journal{"child.Start", "child.Update", "child.LateUpdate"}));

    disabled.SetEnabled(true);
    Step();
    // OnEnable comes from SetEnabled itself, and Start follows in the next frame just before the
    // updates. The sibling, started long before, isn't started again.
    EXPECT_EQ(Take(), (Journal{"off.OnEnable", "off.Start", "child.Update", "off.Update",
                               "child.LateUpdate", "off.LateUpdate"}));
}

TEST_F(Lifecycle, DestroyIsDeferredAndHandlesReadNullAfterwardsForTheWholeSubtree) {
    GameObject& parent = Create("parent");
    GameObject& child = Create("child", &parent.GetTransform());
    auto& spy = child.AddComponent<SpyBehaviour>(journal, "child");
    Ref<GameObject> parentRef(parent);
    Ref<SpyBehaviour> spyRef(spy);
    Ref<Transform> childTransform(child.GetTransform());

    Destroy(parent);
    Destroy(parent);  // a second request changes nothing
    // Until the frame ends, the handles still read as alive, so code running in between can go on
    // using the objects.
    EXPECT_TRUE(parentRef);
    EXPECT_TRUE(spyRef);
    Step();
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(spyRef);
    EXPECT_FALSE(childTransform);
    EXPECT_EQ(engine.GetScene().ObjectCount(), 0);
    // The count is taken over the whole journal, so it would show a second OnDestroy caused by the
    // repeated request.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "child.OnDestroy"), 1);
}

TEST_F(Lifecycle, DestroyingAComponentKeepsTheObject) {
    GameObject& object = Create();
    auto& spy = object.AddComponent<SpyBehaviour>(journal, "a");
    Ref<SpyBehaviour> ref(spy);
    Destroy(spy);
    // An object can't lose its Transform: the request is refused with an error, and the object is
    // still in the scene after the frame.
    Destroy(object.GetTransform());
    EXPECT_TRUE(log.Contains(LogType::Error, "Can't destroy Transform"));
    Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(object.GetComponent<SpyBehaviour>(), nullptr);
    EXPECT_EQ(engine.GetScene().ObjectCount(), 1);
}

TEST_F(Lifecycle, DestroyAfterSecondsFollowsScaledTime) {
    Ref<GameObject> object(Create());
    Destroy(*object, 1.0f);
    // The scaled clock reads 0.25 s here. The 20 frames at scale 0 add nothing, two more frames
    // bring it to 0.75 s, and the last one to 1 s. Quarters are exact in binary, so no rounding
    // blurs the limit.
    Step(1, 0.25f);
    engine.time().timeScale = 0;
    Step(20, 0.25f);
    EXPECT_TRUE(object);
    engine.time().timeScale = 1;
    Step(2, 0.25f);
    EXPECT_TRUE(object);
    Step(1, 0.25f);  // scaled time reaches 1 s
    EXPECT_FALSE(object);
}

TEST_F(Lifecycle, PauseAndQuitReachEveryBehaviour) {
    GameObject& object = Create();
    object.AddComponent<SpyBehaviour>(journal, "a");
    Create("other").AddComponent<SpyBehaviour>(journal, "b");
    // Drops the Awake and OnEnable entries. No frame is run in this test, so pause and quit are
    // shown to reach behaviours that haven't started.
    Take();
    engine.SetApplicationPaused(true);
    engine.SetApplicationPaused(false);
    EXPECT_EQ(Take(),
              (Journal{"a.Pause(true)", "b.Pause(true)", "a.Pause(false)", "b.Pause(false)"}));
    engine.Shutdown();
    // All behaviours hear of the quit before anything is torn down. After that the objects go one
    // by one, each disabled and destroyed before the next is disabled.
    Journal expected{"a.Quit",      "b.Quit",      "a.OnDisable",
                     "a.OnDestroy", "b.OnDisable", "b.OnDestroy"};
    EXPECT_EQ(Take(), expected);
}

TEST_F(Lifecycle, FindByTypeTagAndNameSeeOnlyActiveObjectsInSceneOrder) {
    GameObject& first = Create("first");
    GameObject& inner = Create("inner", &first.GetTransform());
    GameObject& second = Create("second");
    inner.SetTag("Player");
    second.SetTag("Player");
    auto& innerSpy = inner.AddComponent<SpyBehaviour>(journal, "inner");
    second.AddComponent<SpyBehaviour>(journal, "second");

    EXPECT_EQ(engine.GetScene().FindObjectOfType<SpyBehaviour>(), &innerSpy);
    EXPECT_EQ(engine.GetScene().FindWithTag("Player"), &inner);
    EXPECT_EQ(engine.GetScene().FindGameObjectsWithTag("Player").size(), 2u);
    inner.SetActive(false);
    EXPECT_EQ(engine.GetScene().FindWithTag("Player"), &second);
    EXPECT_EQ(engine.GetScene().FindObjectOfType<SpyBehaviour>(true), &innerSpy);
    EXPECT_EQ(engine.GetScene().Find("inner"), nullptr);
    // Unlike the look-up by name in the scene, the one through the parent's Transform also finds
    // an inactive child.
    EXPECT_EQ(first.GetTransform().Find("inner"), &inner.GetTransform());
}

TEST_F(Lifecycle, TimeScaleScalesDeltaAndFixedStepsFollowScaledTime) {
    int fixedSteps = 0;
    struct Counter : EngineSystem {
        int* count;
        explicit Counter(int* c) : count(c) {}
        void FixedStep() override { ++*count; }
    };
    engine.AddSystem<Counter>(&fixedSteps);
    Step(1, 0.1f);
    // 0.1 s of scaled time gives 5 steps, so one fixed step is 0.02 s.
    EXPECT_EQ(fixedSteps, 5);
    engine.time().timeScale = 0.5f;
    Step(1, 0.1f);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.05f);
    EXPECT_EQ(fixedSteps, 7);  // 0.05 s more: 2 steps and a half in store
    Step(1, 1.0f);             // one long frame is capped at 1/3 s
    // The cap applies to the unscaled time as well, not only to the time that scripts see scaled.
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 1.0f / 3.0f);
    EXPECT_EQ(Time::FrameCount(), 3);
}

// Records whether another object of the same hierarchy already reads as active.
class LooksForSibling : public Behaviour {
public:
    bool sawSiblingActive = false;
    void Awake() override {
        GameObject* sibling = GetGameObject().GetScene().Find("second");
        // Find skips inactive objects, so a null result already means that the sibling didn't read
        // as active.
        sawSiblingActive = sibling && sibling->ActiveInHierarchy();
    }
};

TEST_F(Lifecycle, WholeHierarchyReadsActiveBeforeTheFirstAwakeOfAnActivation) {
    GameObject& root = Create("root");
    root.SetActive(false);
    // This object comes before its sibling and so awakes first. It sees the sibling as active only
    // if the whole hierarchy is marked before any Awake runs.
    auto& looker = Create("first", &root.GetTransform()).AddComponent<LooksForSibling>();
    Create("second", &root.GetTransform()).AddComponent<SpyBehaviour>(journal, "second");
    root.SetActive(true);
    EXPECT_TRUE(looker.sawSiblingActive);
    EXPECT_EQ(Take(), (Journal{"second.Awake", "second.OnEnable"}));
}
