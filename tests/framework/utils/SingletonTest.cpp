/*
 * Exercises two singleton bases against a running engine. Singleton creates its own object when
 * Instance() finds none, whereas SingletonBehaviour only logs a warning and returns null. In both,
 * the first component wins and a duplicate's whole game object is gone after the next Step,
 * without its awake hook having run. The counters in Manager and Controller record those hooks,
 * and the last Singleton test builds its own engines to follow the state across a shutdown.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/utils/Singleton.h"
#include "framework/utils/SingletonBehaviour.h"
#include "helpers/EngineFixture.h"

using Platform::LogType;

namespace SingletonTests {

class Manager : public TillerUtils::Singleton<Manager> {
public:
    int singletonAwakes = 0;

protected:
    void OnSingletonAwake() override { ++singletonAwakes; }
};

class Controller : public TillerUtils::SingletonBehaviour<Controller> {
public:
    int onAwakes = 0;

protected:
    void OnAwake() override { ++onAwakes; }
};

// Reads Manager::Instance() while the scene is torn down.
class LateReader : public Platform::Behaviour {
public:
    // The result goes through a pointer to the test's own variable, since this component no longer
    // exists when the test checks it.
    explicit LateReader(Manager** seen) : _seen(seen) {}
    void OnDestroy() override { *_seen = Manager::Instance(); }

private:
    Manager** _seen;
};

}  // namespace SingletonTests

using SingletonTests::Controller;
using SingletonTests::Manager;

class SingletonTest : public TestSupport::EngineTest {};

TEST_F(SingletonTest, ASecondInstanceIsDestroyedWithAnError) {
    Manager& first = Create("First").AddComponent<Manager>();
    Platform::GameObject& second = Create("Second");
    Manager& duplicate = second.AddComponent<Manager>();

    EXPECT_TRUE(log.Contains(LogType::Error,
                             "Instance of SingletonTests::Manager already exists, removing "
                             "Second (SingletonTests::Manager)"));
    // The duplicate may still be read here because its removal waits for Step; afterwards only
    // secondRef may be consulted.
    EXPECT_EQ(duplicate.singletonAwakes, 0);
    EXPECT_EQ(first.singletonAwakes, 1);

    Platform::Ref<Platform::GameObject> secondRef(second);
    Step();
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(Manager::Instance(), &first);
}

TEST_F(SingletonTest, InstanceFindsTheSceneComponentOrCreatesOne) {
    Manager& placed = Create("Placed").AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), &placed);
    Platform::Destroy(placed.GetGameObject());
    Step();

    // A destroyed instance counts as absent: the next access creates a new one.
    Manager* created = Manager::Instance();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->name(), "Manager");
    EXPECT_EQ(created->singletonAwakes, 1);
    EXPECT_EQ(Manager::Instance(), created);
    // One object proves that "Placed" is gone and that the repeated Instance() call reused the
    // created one.
    EXPECT_EQ(engine.GetScene().ObjectCount(), 1);
}

TEST_F(SingletonTest, NothingIsCreatedOnceTheApplicationQuits) {
    Manager* seen = nullptr;
    Create("Reader").AddComponent<SingletonTests::LateReader>(&seen);
    // After Shutdown this pointer is only compared, never dereferenced, because its component has
    // been destroyed.
    Manager* placed = &Create("Placed").AddComponent<Manager>();

    engine.Shutdown();

    // The reader saw the placed instance or nothing, never a new one.
    EXPECT_TRUE(seen == nullptr || seen == placed);
    EXPECT_EQ(Manager::Instance(), nullptr);
    EXPECT_EQ(engine.GetScene().ObjectCount(), 0);
}

// Uses plain TEST because it must control the lifetime of two engines, one after the other.
TEST(SingletonAcrossEngines, ANewEngineSeesNoStaleInstanceAndIsNotQuitting) {
    Platform::ScopedLogCapture log;
    {
        Platform::Engine first;
        ASSERT_NE(Manager::Instance(), nullptr);
    }  // shuts down: the quit belongs to this engine
    Platform::Engine second;
    Manager* fresh = Manager::Instance();
    ASSERT_NE(fresh, nullptr);
    // Compares scenes rather than instance addresses, since a new instance could be allocated
    // where the old one was.
    EXPECT_EQ(&fresh->GetGameObject().GetScene(), &second.GetScene());
}

class SingletonBehaviourTest : public TestSupport::EngineTest {};

TEST_F(SingletonBehaviourTest, TheFirstComponentBecomesTheInstanceAndDuplicatesGo) {
    Controller& first = Create("First").AddComponent<Controller>();
    EXPECT_EQ(first.onAwakes, 1);
    EXPECT_EQ(Controller::Instance(), &first);

    Platform::Ref<Platform::GameObject> second(Create("Second"));
    Controller& duplicate = second->AddComponent<Controller>();
    EXPECT_EQ(duplicate.onAwakes, 0);
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(Controller::Instance(), &first);
    EXPECT_EQ(first.onAwakes, 1);
    // Duplicates of a SingletonBehaviour are removed without a warning.
    EXPECT_EQ(log.Count(LogType::Warning), 0);
}

TEST_F(SingletonBehaviourTest, InstanceWithoutAComponentWarnsAndCreatesNothing) {
    EXPECT_EQ(Controller::Instance(), nullptr);
    EXPECT_TRUE(log.Contains(
        LogType::Warning,
        "An instance of SingletonTests::Controller is needed in the scene, but there is none."));
    EXPECT_EQ(engine.GetScene().ObjectCount(), 0);

    // Set by hand: no OnAwake.
    Controller& placed = Create("Placed").AddComponent<Controller>();
    // Clearing the instance first makes the next call a real assignment; onAwakes stays at the 1
    // it got from AddComponent.
    Controller::SetInstance(nullptr);
    Controller::SetInstance(&placed);
    EXPECT_EQ(placed.onAwakes, 1);
    EXPECT_EQ(Controller::Instance(), &placed);
}
