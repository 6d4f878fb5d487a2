/*
 * Gives physics tests a fixture that places objects, fits them with colliders and advances time by
 * whole fixed steps. Spies made by the fixture write to one shared journal, so its entries show
 * the order of messages across objects as well as their content. A test usually places objects,
 * attaches spies, steps, and then compares the journal with the expected list.
 */
#pragma once
// Shared pieces of the physics tests: objects with colliders, a spy that journals trigger
// messages, and explicit fixed steps.

#include <functional>
#include <string>
#include <vector>

#include "helpers/EngineFixture.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace TestSupport {

// Journals "<name>.Enter(<other object>)" and "<name>.Exit(<other object>)".
class ContactSpy : public Platform::Behaviour {
public:
    // The journal is held by reference and must outlive the spy. The name is the spy's own string,
    // so entries keep it even if the object is renamed later.
    ContactSpy(std::vector<std::string>& journal, std::string name)
        : _journal(journal), _name(std::move(name)) {}

    void OnTriggerEnter(Platform::Collider& other) override {
        // Written before the hook runs, so messages that the hook itself causes, such as an exit
        // after a deactivation, land behind this enter.
        _journal.push_back(_name + ".Enter(" + other.name() + ")");
        // Calling an empty std::function throws, and most spies have no hook.
        if (onEnter)
            onEnter(other);
    }
    void OnTriggerExit(Platform::Collider& other) override {
        _journal.push_back(_name + ".Exit(" + other.name() + ")");
    }

    std::function<void(Platform::Collider&)> onEnter;

private:
    std::vector<std::string>& _journal;
    std::string _name;
};

class PhysicsTest : public EngineTest {
protected:
    // In seconds, so 50 steps make one second of simulated time.
    static constexpr float kFixed = 0.02f;

    // Frames of exactly one fixed step each.
    void FixedSteps(int steps = 1) { Step(steps, kFixed); }

    // The position is in world space even when a parent is given: a child placed at y = 5 under a
    // parent at y = 6 sits one unit below it.
    Platform::GameObject& Place(const std::string& name, const Platform::Vector3& position,
                                Platform::Transform* parent = nullptr) {
        Platform::GameObject& object = Create(name, parent);
        object.GetTransform().SetPosition(position);
        return object;
    }
    Platform::BoxCollider& AddBox(Platform::GameObject& object,
                                  const Platform::Vector3& size = {1, 1, 1}, bool trigger = false) {
        auto& box = object.AddComponent<Platform::BoxCollider>();
        box.SetSize(size);
        box.SetIsTrigger(trigger);
        return box;
    }
    // The radius is measured before the object's scale: radius 1 on an object scaled by 2 acts as
    // a sphere of radius 2.
    Platform::SphereCollider& AddSphere(Platform::GameObject& object, float radius,
                                        bool trigger = false) {
        auto& sphere = object.AddComponent<Platform::SphereCollider>();
        sphere.SetRadius(radius);
        sphere.SetIsTrigger(trigger);
        return sphere;
    }
    ContactSpy& Spy(Platform::GameObject& object) {
        return object.AddComponent<ContactSpy>(journal, object.name());
    }
};

}  // namespace TestSupport
