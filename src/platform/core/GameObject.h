#pragma once
// A scene object: a name, a tag, a layer, an active flag, a Transform and components.
//
// Objects are owned by the Scene. Create them with GameObject::Create (or instantiate a
// template); remove them with Destroy, which takes effect at the end of the frame.
// Activation is hierarchical: an object is active in the hierarchy when it and all its
// parents are active.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentTypes.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace Platform {

class Component;
class Transform;
class Scene;

class GameObject : public Object {
public:
    ~GameObject() override;

    // A new active object at the scene root (or under `parent`) of the current engine.
    static GameObject& Create(std::string name = "GameObject", Transform* parent = nullptr);
    // The same with a transform of a derived kind (a UI object's RectTransform).
    static GameObject& Create(std::string name, Transform* parent,
                              std::unique_ptr<Transform> transform);

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    Transform& GetTransform() const { return *_transform; }
    Scene& GetScene() const { return *_scene; }
    bool IsDestroyRequested() const { return _destroyRequested; }

    // Adds a component of type T built from `args`; Awake/OnEnable run at once when the
    // object is active.
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    Component& AddComponent(std::unique_ptr<Component> component) {
        Component& added = *component;
        Attach(std::move(component));
        return added;
    }

    // The first component converting to T (T may be any class: a component, a base, an
    // interface), or null. Cost: one table test per component of this object
    // (ComponentTypes.h), no dynamic_cast.
    template <typename T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (T* typed = ComponentCast<T>(component.get()))
                return typed;
        }
        return nullptr;
    }
    // Every such component, in order. The second form appends to `out` and allocates
    // nothing once its capacity suffices.
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        GetComponents(found);
        return found;
    }
    template <typename T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& component : _components) {
            if (T* typed = ComponentCast<T>(component.get()))
                out.push_back(typed);
        }
    }
    // Depth-first from this object; inactive objects are skipped unless asked for.
    // Cost: one table test per component in the subtree walked, no dynamic_cast.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // Appends to `out`; allocates nothing once its capacity suffices.
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    // This object first, then each parent up to the root, active or not. Cost: one table
    // test per component of each object on the way up.
    template <typename T>
    T* GetComponentInParent() const;

    // The transform first, then the other components in the order they were added.
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

private:
    friend class Scene;
    friend class Transform;
    GameObject(Scene& scene, std::string name, std::unique_ptr<Transform> transform);
    void Attach(std::unique_ptr<Component> component);

    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;  // becomes true when the scene brings it to life
    bool _alive = false;              // lifecycle hooks run only once the object is alive
    bool _destroyRequested = false;
    bool _dyingNow = false;  // collected by the destroy round under way
    Scene* _scene;
    Transform* _transform;
    std::vector<std::unique_ptr<Component>> _components;
};

// Removes the object (with its children) or the component at the end of this frame.
void Destroy(GameObject& object);
void Destroy(Component& component);
// Removes it after `seconds` of scaled time.
void Destroy(GameObject& object, float seconds);

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy)
        return nullptr;
    if (T* own = GetComponent<T>())
        return own;
    for (Transform* child : _transform->Children()) {
        if (T* found = child->GetGameObject().GetComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    GetComponentsInChildren(found, includeInactive);
    return found;
}

template <typename T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy)
        return;
    GetComponents(out);
    for (Transform* child : _transform->Children())
        child->GetGameObject().GetComponentsInChildren(out, includeInactive);
}

template <typename T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* at = _transform; at; at = at->Parent()) {
        if (T* found = at->GetGameObject().GetComponent<T>())
            return found;
    }
    return nullptr;
}

template <typename T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent() const {
    return _gameObject->GetComponentInParent<T>();
}

}  // namespace Platform
