#pragma once
// The scene: owns every GameObject, keeps the root order, drives the lifecycle hooks and
// the per-frame lists of behaviours, and carries out deferred destroys.
//
// "Scene order" (used by the Find functions and by broadcasts) is depth-first over the
// roots in their order, children in sibling order.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"

namespace Platform {

class RoutineScheduler;

class Scene {
public:
    explicit Scene(RoutineScheduler& routines);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // A new object under `parent` (or at the root). When `alive`, it is active at once
    // (Awake/OnEnable of components added later run as they are added). Objects made
    // with alive = false get no hooks until BringToLife is called on their root; this is
    // how an instantiated hierarchy is assembled before its first Awake.
    // `transform` may be a derived kind (RectTransform); null gives a plain Transform.
    GameObject& CreateObject(std::string name, Transform* parent = nullptr, bool alive = true,
                             std::unique_ptr<Transform> transform = nullptr);
    void BringToLife(GameObject& root);

    void RequestDestroy(GameObject& object);
    void RequestDestroy(Component& component);
    // Removes everything asked for this frame: OnDisable, then OnDestroy, then free.
    void ProcessDestroys();
    // Destroys every object at once (engine shutdown); hooks run as for Destroy.
    void DestroyAll();

    const std::vector<Transform*>& roots() const { return _roots; }
    int ObjectCount() const { return static_cast<int>(_objects.size()); }

    // Calls `visit` for each object in scene order; return false to stop.
    void ForEachObject(const std::function<bool(GameObject&)>& visit) const;
    GameObject* FindWithTag(std::string_view tag) const;  // active objects only
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    GameObject* Find(std::string_view name) const;  // active objects only
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const {
        T* found = nullptr;
        ForEachObject([&](GameObject& object) {
            if (!includeInactive && !object.activeInHierarchy())
                return true;
            found = object.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        ForEachObject([&](GameObject& object) {
            if (!includeInactive && !object.activeInHierarchy())
                return true;
            for (T* component : object.GetComponents<T>())
                found.push_back(component);
            return true;
        });
        return found;
    }

    // Frame phases, called by the engine.
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void BroadcastApplicationPause(bool paused);
    void BroadcastApplicationQuit();

    // Called by GameObject and Behaviour.
    void OnComponentAdded(Component& component);
    void OnActiveSelfChanged(GameObject& object);
    void OnBehaviourEnabledChanged(Behaviour& behaviour);
    void OnParentChanged(GameObject& object, Transform* oldParent);

    RoutineScheduler& routines() const { return _routines; }

private:
    void Activate(GameObject& object);
    void MarkActive(GameObject& object);
    void RunActivationHooks(GameObject& object);
    void Deactivate(GameObject& object);
    void EnableBehaviour(Behaviour& behaviour);
    void DisableBehaviour(Behaviour& behaviour);
    void AwakeComponent(Component& component);
    void ListForUpdate(Behaviour& behaviour);
    void UnlistForUpdate(Behaviour& behaviour);
    void CompactUpdateList();
    void CollectSubtree(GameObject& object, std::vector<GameObject*>& out) const;
    void FreeObject(GameObject& object);
    void RefreshActiveInHierarchy(GameObject& object);
    bool ParentActive(const GameObject& object) const;
    std::vector<Transform*>& SiblingsOf(Transform* parent);

    RoutineScheduler& _routines;
    std::vector<std::unique_ptr<GameObject>> _objects;
    std::vector<Transform*> _roots;
    std::vector<Behaviour*> _updateList;  // null slots are compacted at the end of frame
    int _updateHoles = 0;
    std::vector<Behaviour*> _pendingStart;
    std::vector<Behaviour*> _startBatch;
    std::vector<GameObject*> _destroyObjects;
    std::vector<Component*> _destroyComponents;

    friend class Transform;
};

}  // namespace Platform
