/*
 * Gives the loader something to build and the tests a way to look at it. A type with fields lists
 * them in Reflect under the names used in JSON, and an inline registration object ties a type name
 * to its class, which is how text in a file turns into an object. TestSpring and TestSpy keep
 * static state, a count of live instances and a journal pointer, because the loader creates them
 * and a test cannot pass them anything. ResourceTest sets and clears that pointer around a test.
 */
#pragma once
// Test-only components and data assets for the resource tests, and a fixture that
// points Resources at tests/fixtures/resources.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "helpers/EngineFixture.h"
#include "platform/core/FieldVisitor.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/DataAssetRegistry.h"
#include "platform/resources/Resources.h"

namespace ResourcesTest {

using namespace Platform;

// TestSpring and TestGun hold Refs to each other, so one has to be declared before the other is
// defined.
class TestGun;

class TestGateData : public DataAsset {
public:
    float speed = 0;
    Color tint;
    std::string label;
    Ref<GameObject> prefab;
    Ref<TestGateData> next;

    void Reflect(FieldVisitor& visitor) override {
        Field(visitor, "speed", speed);
        Field(visitor, "tint", tint);
        Field(visitor, "label", label);
        Field(visitor, "prefab", prefab);
        Field(visitor, "next", next);
    }
};

class TestTrackData : public DataAsset {
public:
    int laps = 3;
    void Reflect(FieldVisitor& visitor) override { Field(visitor, "laps", laps); }
};

// Files may store the number instead of the name, so the order is part of the format: an
// enumerator put in the middle would change the meaning of stored values.
enum class SpringMode { Linear, Progressive, Stiff };
inline constexpr EnumName kSpringModeNames[] = {{"Linear", SpringMode::Linear},
                                                {"Progressive", SpringMode::Progressive},
                                                {"Stiff", SpringMode::Stiff}};
// The argument is never read; its type selects this overload for SpringMode fields.
constexpr EnumNames EnumFieldNames(SpringMode) {
    return kSpringModeNames;
}

struct Coil {
    float length = 1;
    Ref<Transform> end;
    // Not virtual, as Coil is a plain record held by value in a list. Its field names are joined
    // to the element's place, as in coils[1].length.
    void Reflect(FieldVisitor& visitor) {
        Field(visitor, "length", length);
        Field(visitor, "end", end);
    }
};

// One field of every kind; counts its live instances so tests can see that a failed
// load left none behind.
class TestSpring : public Behaviour {
public:
    TestSpring() { ++instances; }
    ~TestSpring() override { --instances; }

    float stiffness = 1;
    int count = 0;
    std::int64_t serial = 0;
    bool loose = false;
    std::string label;
    Vector2 size{0, 0};
    Vector3 offset{0, 0, 0};
    Quaternion tilt{1, 0, 0, 0};
    Color tint;
    SpringMode mode = SpringMode::Linear;
    Ref<Transform> anchor;
    Ref<TestGun> gun;
    Ref<GameObject> target;
    Ref<TestGateData> gate;
    // The same type as target: whether a reference leads into the same file or to another template
    // is decided by the key in the JSON, "object" or "template", not by the field.
    Ref<GameObject> spawn;
    std::vector<Coil> coils;
    std::vector<int> steps;

    inline static int instances = 0;

    void Reflect(FieldVisitor& visitor) override {
        Field(visitor, "stiffness", stiffness);
        Field(visitor, "count", count);
        Field(visitor, "serial", serial);
        Field(visitor, "loose", loose);
        Field(visitor, "label", label);
        Field(visitor, "size", size);
        Field(visitor, "offset", offset);
        Field(visitor, "tilt", tilt);
        Field(visitor, "tint", tint);
        Field(visitor, "mode", mode);
        Field(visitor, "anchor", anchor);
        Field(visitor, "gun", gun);
        Field(visitor, "target", target);
        Field(visitor, "gate", gate);
        Field(visitor, "spawn", spawn);
        Field(visitor, "coils", coils);
        Field(visitor, "steps", steps);
    }
};

class TestGun : public Behaviour {
public:
    int ammo = 0;
    Ref<TestSpring> spring;
    void Reflect(FieldVisitor& visitor) override {
        Field(visitor, "ammo", ammo);
        Field(visitor, "spring", spring);
    }
};

// Not registered: cannot be cloned.
class UnlistedGun : public TestGun {};

// A derived transform kind with a field of its own, like a UI transform.
class TestRectTransform : public Transform {
public:
    Vector2 pivot{0, 0};
    void Reflect(FieldVisitor& visitor) override { Field(visitor, "pivot", pivot); }
};

// A component that is not a behaviour, so it has no enabled flag.
class TestMarker : public Component {};

// Writes "<label>.<Hook>" into `journal` (when set); remembers what `peer` held at Awake.
class TestSpy : public Behaviour {
public:
    std::string label;
    Ref<GameObject> peer;
    GameObject* peerAtAwake = nullptr;

    inline static std::vector<std::string>* journal = nullptr;

    void Reflect(FieldVisitor& visitor) override {
        Field(visitor, "label", label);
        Field(visitor, "peer", peer);
    }
    void Awake() override {
        peerAtAwake = peer.Get();
        Record("Awake");
    }
    void OnEnable() override { Record("OnEnable"); }
    void OnDisable() override { Record("OnDisable"); }

private:
    void Record(const char* hook) {
        // The label is read when the hook runs, so an entry like "manager.Awake" also shows that
        // fields were filled before Awake. With no journal set the hook does nothing.
        if (journal)
            journal->push_back(label + "." + hook);
    }
};

// Registered when the test program starts, like the game's own types.
inline const ComponentType<TestSpring> kTestSpringComponentType{"TestSpring"};
// inline gives the program one object for the several source files that include this header, so a
// type is registered once; a plain const would make a copy in each of them.
inline const ComponentType<TestGun> kTestGunComponentType{"TestGun"};
inline const ComponentType<TestSpy> kTestSpyComponentType{"TestSpy"};
inline const ComponentType<TestMarker> kTestMarkerComponentType{"TestMarker"};
inline const ComponentType<TestRectTransform> kTestRectTransformComponentType{"TestRectTransform"};
inline const DataAssetType<TestGateData> kTestGateDataDataAssetType{"TestGateData"};
inline const DataAssetType<TestTrackData> kTestTrackDataDataAssetType{"TestTrackData"};

inline std::filesystem::path FixtureRoot() {
    return std::filesystem::path(BRISA_TEST_FIXTURES) / "resources";
}

// Points Resources at the fixture folder for the test's duration.
class ScopedResourceRoot {
public:
    // The old root is saved in the initialiser list, before the body replaces it.
    ScopedResourceRoot() : _previous(Resources::Root()) { Resources::SetRoot(FixtureRoot()); }
    ~ScopedResourceRoot() { Resources::SetRoot(_previous); }

private:
    std::filesystem::path _previous;
};

class ResourceTest : public TestSupport::EngineTest {
protected:
    ResourceTest() { TestSpy::journal = &journal; }
    // Runs before the base fixture is torn down, so hooks that fire while the engine goes away
    // find no journal and write nothing.
    ~ResourceTest() override { TestSpy::journal = nullptr; }

    int Errors() const { return log.Count(LogType::Error); }
    std::string FirstError() const {
        for (const LogEntry& entry : log.Entries()) {
            if (entry.type == LogType::Error)
                return entry.message;
        }
        return {};
    }
    template <typename T>
    static T& Get(GameObject& object) {
        // A reference cannot be null, and GoogleTest's ASSERT macros do not work in a function
        // that returns a value, so a missing component throws; the exception ends the test as a
        // failure.
        T* component = object.GetComponent<T>();
        if (!component)
            throw std::runtime_error("missing component on " + object.name());
        return *component;
    }
    static void ExpectSameRotation(const Quaternion& actual, const Quaternion& expected) {
        // q and -q are the same rotation, hence the absolute value. The dot product of unit
        // quaternions is the cosine of half the angle between them, so 0.9999 allows a difference
        // of about 1.6 degrees.
        EXPECT_GT(std::abs(glm::dot(actual, expected)), 0.9999f)
            << Mathf::EulerAngles(actual).x << ", " << Mathf::EulerAngles(actual).y << ", "
            << Mathf::EulerAngles(actual).z;
    }
    static GameObject& Child(GameObject& object, std::string_view path) {
        Transform* found = object.GetTransform().Find(path);
        if (!found)
            throw std::runtime_error("no child " + std::string(path));  // fails the test
        return found->GetGameObject();
    }

    ScopedResourceRoot root;
};

}  // namespace ResourcesTest
