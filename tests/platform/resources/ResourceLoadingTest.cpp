/*
 * Loads well-formed resources and checks what comes out: field values, resolved references, one
 * shared object per path, and the difference between a template, which stays outside the scene,
 * and a scene file, whose objects go live with their hooks. Resources keeps what it has loaded
 * until UnloadAll or the end of the engine, and two tests hold Refs across these to see the
 * objects go. The cache lifetime test makes its own engines, so that it can end one midway.
 */
#include <gtest/gtest.h>

#include "ResourceTestTypes.h"

#include "platform/core/Scene.h"
#include "platform/resources/Resources.h"

using namespace Platform;
using namespace ResourcesTest;
using Journal = std::vector<std::string>;

class ResourcesLoad : public ResourceTest {};

TEST_F(ResourcesLoad, TemplateReadsEveryFieldKindAndResolvesForwardReferences) {
    GameObject* car = Resources::LoadTemplate("Cars/Car");
    ASSERT_NE(car, nullptr) << FirstError();
    GameObject& body = Child(*car, "Body");
    GameObject& wheel = Child(*car, "Body/Wheel");

    EXPECT_EQ(car->name(), "Car");
    EXPECT_EQ(car->Tag(), "Player");
    EXPECT_EQ(car->Layer(), 3);
    EXPECT_EQ(car->GetTransform().LocalPosition(), Vector3(1, 2, 3));
    ExpectSameRotation(car->GetTransform().LocalRotation(), Mathf::Euler(0, 90, 0));
    EXPECT_EQ(car->GetTransform().LocalScale(), Vector3(2, 2, 2));
    EXPECT_FALSE(wheel.ActiveSelf());
    EXPECT_EQ(wheel.GetTransform().LocalPosition(), Vector3(0, -1, 0));

    auto& spring = Get<TestSpring>(*car);
    EXPECT_FLOAT_EQ(spring.stiffness, 4.5f);
    EXPECT_EQ(spring.count, 7);
    // Does not fit in 32 bits, so it shows that the value is read at full width.
    EXPECT_EQ(spring.serial, 9000000000);
    EXPECT_TRUE(spring.loose);
    EXPECT_EQ(spring.label, "front");
    EXPECT_EQ(spring.size, Vector2(1, 2));
    EXPECT_EQ(spring.offset, Vector3(0.5f, 0, -1));
    ExpectSameRotation(spring.tilt, Mathf::Euler(10, 0, 0));
    EXPECT_EQ(spring.tint, (Color{1, 0, 0, 1})) << "alpha defaults to 1";
    EXPECT_EQ(spring.mode, SpringMode::Stiff);
    EXPECT_EQ(spring.steps, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(spring.coils.size(), 2u);
    EXPECT_FLOAT_EQ(spring.coils[0].length, 0.5f);
    EXPECT_FLOAT_EQ(spring.coils[1].length, 2);
    EXPECT_FALSE(spring.coils[1].end);

    // References: forward, to the root, to a component through its object, to a record's
    // object, to a data asset and to another template.
    EXPECT_EQ(spring.anchor.Get(), &wheel.GetTransform());
    EXPECT_EQ(spring.target.Get(), car);
    EXPECT_EQ(spring.gun.Get(), &Get<TestGun>(body));
    EXPECT_EQ(spring.coils[0].end.Get(), &body.GetTransform());
    // The spring points at the gun and the gun back at the spring, so no order of building could
    // resolve both on the way; the targets have to exist before the references are filled in.
    EXPECT_EQ(Get<TestGun>(body).spring.Get(), &spring);
    // Comparing addresses shows that the reference and a direct load share one cached object, not
    // two equal copies.
    EXPECT_EQ(spring.gate.Get(), Resources::Load<TestGateData>("Gates/Speed"));
    EXPECT_EQ(spring.spawn.Get(), Resources::LoadTemplate("Cars/Wheel"));
    EXPECT_EQ(Get<TestGun>(body).ammo, 12);

    EXPECT_FALSE(Get<TestSpy>(*car).Enabled());
    EXPECT_EQ(Resources::LoadTemplate("Cars/Car"), car) << "cached by path";
    EXPECT_EQ(Errors(), 0);
}

TEST_F(ResourcesLoad, DataAssetsAreSharedPerPathAndMayReferToOtherFiles) {
    auto* gate = Resources::Load<TestGateData>("Gates/Speed");
    ASSERT_NE(gate, nullptr) << FirstError();
    EXPECT_EQ(gate->path(), "Gates/Speed");
    EXPECT_FLOAT_EQ(gate->speed, 12.5f);
    EXPECT_EQ(gate->tint, (Color{0, 1, 0, 0.5f}));
    EXPECT_EQ(gate->label, "boost");
    EXPECT_EQ(gate->prefab.Get(), Resources::Load<GameObject>("Cars/Wheel"));
    ASSERT_TRUE(gate->next);
    EXPECT_FLOAT_EQ(gate->next->speed, 2);

    EXPECT_EQ(gate->next.Get(), Resources::Load<TestGateData>("Gates/Slow"));
    EXPECT_EQ(Resources::LoadAsset("Gates/Speed"), gate);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(ResourcesLoad, LookupFailuresNameThePathAndTheTypes) {
    EXPECT_EQ(Resources::LoadTemplate("Cars/Nope"), nullptr);
    EXPECT_EQ(FirstError(), "Resource not found: Cars/Nope");
    // FirstError returns the oldest error, so without this the next check would still see the
    // message above.
    log.Clear();

    EXPECT_EQ(Resources::Load<TestGateData>("Tracks/Oval"), nullptr);
    EXPECT_EQ(Errors(), 1);
    EXPECT_EQ(FirstError(), "Resource \"Tracks/Oval\" is a TestTrackData, not a TestGateData");
    auto* track = Resources::Load<TestTrackData>("Tracks/Oval");
    ASSERT_NE(track, nullptr);
    // The class default is 3, so 5 comes from the file. The failed request for the wrong type does
    // not spoil the path for the right one.
    EXPECT_EQ(track->laps, 5);
}

TEST_F(ResourcesLoad, TemplatesStayOutOfTheLiveScene) {
    GameObject* rig = Resources::LoadTemplate("Spies/Rig");
    ASSERT_NE(rig, nullptr) << FirstError();
    Step(3);
    EXPECT_TRUE(journal.empty()) << "templates never get hooks";

    Scene& scene = engine.GetScene();
    EXPECT_EQ(scene.Find("Rig"), nullptr);
    EXPECT_EQ(scene.Find("Arm"), nullptr);
    EXPECT_EQ(scene.FindObjectOfType<TestSpy>(true), nullptr);
    EXPECT_TRUE(scene.Roots().empty());
    EXPECT_EQ(scene.ObjectCount(), 0);
    int visited = 0;
    scene.ForEachObject([&](GameObject&) { return ++visited, true; });
    EXPECT_EQ(visited, 0);
}

TEST_F(ResourcesLoad, UnloadAllFreesTemplatesAndAssets) {
    const int springsBefore = TestSpring::instances;
    // A Ref turns false when its object is destroyed, so it can still be tested after UnloadAll,
    // where a raw pointer would dangle.
    Ref<GameObject> car(Resources::LoadTemplate("Cars/Car"));
    Ref<TestGateData> gate(Resources::Load<TestGateData>("Gates/Speed"));
    ASSERT_TRUE(car && gate);

    Resources::UnloadAll();
    EXPECT_FALSE(car);
    EXPECT_FALSE(gate);
    EXPECT_EQ(TestSpring::instances, springsBefore);
    EXPECT_NE(Resources::LoadTemplate("Cars/Car"), nullptr) << "loads again afterwards";
}

TEST(ResourcesCacheLifetime, TheCacheGoesWithItsEngine) {
    ScopedResourceRoot root;
    ScopedLogCapture log;
    // Declared outside the block so that they outlive the engine. The root and the log do too, as
    // they serve the second engine as well.
    Ref<GameObject> car;
    Ref<TestGateData> gate;
    {
        Engine engine;
        car = Resources::LoadTemplate("Cars/Car");
        gate = Resources::Load<TestGateData>("Gates/Speed");
        ASSERT_TRUE(car && gate);
    }
    EXPECT_FALSE(car);
    EXPECT_FALSE(gate);

    Engine next;
    GameObject* again = Resources::LoadTemplate("Cars/Car");
    ASSERT_NE(again, nullptr);
    // Component types are registered for the program and not per engine, so a second engine can
    // still build a TestSpring.
    EXPECT_NE(again->GetComponent<TestSpring>(), nullptr);
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(ResourcesLoad, DerivedTransformKindIsMadeFromTheTransformType) {
    GameObject* panel = Resources::LoadTemplateFromText("Panel.json", R"({
        "name": "Panel",
        "transform": {"type": "TestRectTransform", "position": [1, 0, 0], "fields": {"pivot": [0.5, 1]}}
    })");
    ASSERT_NE(panel, nullptr) << FirstError();
    // GetTransform returns the base type, so the cast is what tells the kind that was really
    // built.
    auto* rect = dynamic_cast<TestRectTransform*>(&panel->GetTransform());
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->pivot, Vector2(0.5f, 1));
    EXPECT_EQ(rect->LocalPosition(), Vector3(1, 0, 0));
}

TEST_F(ResourcesLoad, SceneFileBecomesLiveObjectsWithTheirHooks) {
    GameObject* main = Resources::LoadIntoScene("Scenes/Main");
    ASSERT_NE(main, nullptr) << FirstError();
    // The spy on the root gets both of its hooks before the one on Score, further down the tree,
    // gets its first.
    EXPECT_EQ(TakeJournal(),
              (Journal{"manager.Awake", "manager.OnEnable", "score.Awake", "score.OnEnable"}));
    EXPECT_EQ(main->name(), "Main") << "a scene keeps its file's names";

    GameObject* score = engine.GetScene().Find("Score");
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score, &Child(*main, "Hud/Score"));
    auto& manager = Get<TestSpy>(*main);
    EXPECT_EQ(manager.peer.Get(), score) << "references point at the live objects";
    // Score has not had its own Awake at that moment, yet the reference already leads to it:
    // references are resolved before the first hook runs.
    EXPECT_EQ(manager.peerAtAwake, score);

    Resources::LoadIntoScene("Scenes/Main");
    EXPECT_EQ(engine.GetScene().Roots().size(), 2u) << "each load builds a new set";
    // Main, Hud and Score, built twice: 3 + 3.
    EXPECT_EQ(engine.GetScene().ObjectCount(), 6);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(ResourcesLoad, EnumerationsReadTheirNamesAndTheNumbersOfOlderFiles) {
    struct Case {
        const char* value;
        SpringMode expected;
    };
    for (const Case& c :
         {Case{R"("Stiff")", SpringMode::Stiff}, Case{R"("Progressive")", SpringMode::Progressive},
          Case{"0", SpringMode::Linear}, Case{"2", SpringMode::Stiff}}) {
        // The value is pasted in as JSON text, so a name carries its own quotes and a number has
        // none. Numbers follow the enumerators from zero: 2 is Stiff.
        std::string text =
            R"({"name": "S", "components": [{"type": "TestSpring", "fields": {"mode": )" +
            std::string(c.value) + "}}]}";
        // The same name is used for four texts, and the results differ, so the text is read again
        // and not looked up by name.
        GameObject* loaded = Resources::LoadTemplateFromText("Springs/Mode.json", text);
        ASSERT_NE(loaded, nullptr) << FirstError();
        EXPECT_EQ(Get<TestSpring>(*loaded).mode, c.expected) << c.value;
    }
    EXPECT_EQ(Errors(), 0);
}
