/*
 * Supplies the GameObject, Component and Behaviour members that reach into the scene, the engine
 * or the routine scheduler. State changes follow one pattern: the object updates its own flag or
 * component list, then tells the scene, which can read the new state during the call. Destroy only
 * files a request, and coroutine calls go to the scene's scheduler with the behaviour as owner.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace Platform {

GameObject::GameObject(Scene& scene, std::string name, std::unique_ptr<Transform> transform)
    : _name(std::move(name)), _scene(&scene) {
    if (!transform)
        transform = std::make_unique<Transform>();
    // The back pointer is set here because the transform bypasses Attach. Storing it first keeps
    // it at the front of Components(), and _transform stays valid since moving the unique_ptr does
    // not move the transform.
    transform->_gameObject = this;
    _transform = transform.get();
    _components.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, Transform* parent) {
    return Engine::Instance().GetScene().CreateObject(std::move(name), parent);
}

GameObject& GameObject::Create(std::string name, Transform* parent,
                               std::unique_ptr<Transform> transform) {
    return Engine::Instance().GetScene().CreateObject(std::move(name), parent, true,
                                                      std::move(transform));
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active)
        return;
    // Only the object's own flag changes here; _activeInHierarchy is left to the scene.
    _activeSelf = active;
    _scene->OnActiveSelfChanged(*this);
}

// Expects a non-null component. The back pointer must be set before the scene is told, because
// component hooks reach their object through it. The reference is taken before the move, which
// empties the pointer.
void GameObject::Attach(std::unique_ptr<Component> component) {
    component->_gameObject = this;
    Component& added = *component;
    _components.push_back(std::move(component));
    _scene->OnComponentAdded(added);
}

void Destroy(GameObject& object) {
    object.GetScene().RequestDestroy(object);
}

void Destroy(Component& component) {
    component.GetGameObject().GetScene().RequestDestroy(component);
}

void Destroy(GameObject& object, float seconds) {
    // A delay of 0 or less becomes an ordinary request; 2.5 goes to the engine's delayed list.
    if (seconds <= 0) {
        Destroy(object);
        return;
    }
    Engine::Instance().DestroyAfter(object, seconds);
}

// Component and Behaviour members that need the full scene.

Transform& Component::GetTransform() const {
    return _gameObject->GetTransform();
}
const std::string& Component::name() const {
    return _gameObject->name();
}
const std::string& Component::Tag() const {
    return _gameObject->Tag();
}
bool Component::CompareTag(std::string_view tag) const {
    return _gameObject->CompareTag(tag);
}

void Behaviour::SetEnabled(bool enabled) {
    if (_enabled == enabled)
        return;
    _enabled = enabled;
    GetGameObject().GetScene().OnBehaviourEnabledChanged(*this);
}

bool Behaviour::IsActiveAndEnabled() const {
    return _enabled && GetGameObject().ActiveInHierarchy();
}

RoutineId Behaviour::StartCoroutine(Routine routine) {
    // Only the object's activity counts, so a disabled behaviour on an active object can still
    // start routines.
    if (!GetGameObject().ActiveInHierarchy()) {
        Debug::LogError("Coroutine '" + std::string(routine.Name()) +
                        "' couldn't be started because the game object '" + name() +
                        "' is inactive!");
        return {};
    }
    return GetGameObject().GetScene().GetRoutines().Start(std::move(routine), this);
}

void Behaviour::StopCoroutine(RoutineId id) {
    if (!id.IsValid())
        return;
    GetGameObject().GetScene().GetRoutines().Stop(id);
}

void Behaviour::StopCoroutine(std::string_view name) {
    RoutineScheduler& routines = GetGameObject().GetScene().GetRoutines();
    // Matches are gathered first, since stopping one inside the loop would change _routines during
    // iteration. Every routine with this name is stopped.
    std::vector<RoutineId> matching;
    for (RoutineId id : _routines) {
        if (routines.NameOf(id) == name)
            matching.push_back(id);
    }
    for (RoutineId id : matching)
        routines.Stop(id);
}

void Behaviour::StopAllCoroutines() {
    if (_routines.empty())
        return;
    RoutineScheduler& routines = GetGameObject().GetScene().GetRoutines();
    // Stop() removes the id from _routines, so walk a copy.
    std::vector<RoutineId> running = _routines;
    for (RoutineId id : running)
        routines.Stop(id);
}

}  // namespace Platform
