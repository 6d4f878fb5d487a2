#pragma once
// Components and behaviours: the pieces of game code attached to scene objects.
//
// Lifecycle of a Behaviour (hooks are called only by the engine):
//   Awake      once, when its object first becomes active in the hierarchy (at creation,
//              inside Instantiate, or at the first activation of an object made inactive),
//              even when the behaviour itself is disabled.
//   OnEnable   right after Awake when enabled, and at every later activation/enable.
//   Start      once, before its first Update: in the frame it was enabled if it was
//              enabled before that frame's Update phase began, otherwise in the next.
//   Update     every frame while enabled and active, after the fixed steps.
//   LateUpdate every frame after routines and tweens.
//   OnDisable  when disabled, deactivated (itself or a parent) or destroyed while enabled.
//              Deactivating the object also stops every routine started on its behaviours;
//              disabling only the behaviour does not.
//   OnDestroy  when removed at the end of the frame in which Destroy was called (only for
//              behaviours that had their Awake).
// Within one activation or instantiation, each component gets Awake then OnEnable before
// the next component's Awake; parents before children.
//
// The template members of Component are defined in GameObject.h.

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"
#include "platform/routines/RoutineId.h"

namespace Platform {

class GameObject;
class Transform;
class Collider;
class Routine;
class FieldVisitor;

// The id of a component's concrete class (see ComponentTypes.h).
using ComponentTypeId = std::uint32_t;
inline constexpr ComponentTypeId kNoComponentType = std::numeric_limits<ComponentTypeId>::max();

class Component : public Object {
public:
    ~Component() override = default;

    GameObject& GetGameObject() const { return *_gameObject; }
    Transform& GetTransform() const;
    const std::string& name() const;
    const std::string& Tag() const;
    bool CompareTag(std::string_view tag) const;

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;

    // Editor fields: a component lists them once here; loading from data, cloning and
    // reference remapping all go through this list.
    virtual void Reflect(FieldVisitor&) {}

    // The id of this component's most-derived class; given at the first call, which must
    // come after construction (the object attaching it makes that call).
    ComponentTypeId ConcreteTypeId() const;

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class Scene;
    friend class SceneTypeIndex;
    template <typename T>
    friend T* ComponentCast(Component* component);

    GameObject* _gameObject = nullptr;
    mutable ComponentTypeId _concreteType = kNoComponentType;
    // Where the scene's type index keeps it, and its rank in scene order (valid while
    // the scene's order is up to date).
    std::int32_t _indexSlot = -1;
    std::uint32_t _sceneOrder = 0;
    bool _awoken = false;
    bool _destroyRequested = false;
};

class Behaviour : public Component {
public:
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;
    // True once Start has run; a behaviour that subscribes in Start subscribes again in a
    // later OnEnable only when this is true.
    bool HasStarted() const { return _started; }

    // Runs the routine at once up to its first wait; afterwards it advances in this
    // behaviour's frame loop. Fails (error logged, invalid id) when the object is inactive.
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    // Stops every routine of this behaviour whose name is `name`.
    void StopCoroutine(std::string_view name);
    void StopAllCoroutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Scene;
    friend class RoutineScheduler;
    bool _enabled = true;
    bool _started = false;
    bool _onEnableCalled = false;  // OnEnable ran and OnDisable has not yet
    bool _pendingStart = false;
    int _updateIndex = -1;  // slot in the scene's update list, -1 when not listed
    std::vector<RoutineId> _routines;
};

}  // namespace Platform
