#pragma once
// The scene: owns every GameObject, keeps the root order, drives the lifecycle hooks and
// the per-frame lists of behaviours, and carries out deferred destroys.
//
// "Scene order" (used by the Find functions and by broadcasts) is depth-first over the
// roots in their order, children in sibling order. Look-ups by type go through the
// scene's type index (SceneTypeIndex.h) and the cast table (ComponentTypes.h), with no
// dynamic_cast; each says what it costs.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/SceneTypeIndex.h"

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

    const std::vector<Transform*>& Roots() const { return _roots; }
    int ObjectCount() const { return static_cast<int>(_objects.size()); }

    // Calls `visit(GameObject&)` for each object in scene order until it returns false.
    // Allocates nothing; the visitor may change the objects it has not reached yet.
    // Cost: O(objects visited).
    template <typename Visit>
    void ForEachObject(Visit&& visit) const {
        for (std::size_t i = 0; i < _roots.size(); ++i) {
            if (!VisitSubtree(*_roots[i], visit))
                return;
        }
    }
    // Active objects only. Cost: a walk over the objects in scene order up to the match.
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    GameObject* Find(std::string_view name) const;  // active objects only

    // Calls visit(T&) for every component converting to T, inactive ones too, in no
    // particular order; the visitor must not add or remove components. Cost: the type
    // index's ForEach, without any ordering work.
    template <typename T, typename Visit>
    void ForEachComponentOfType(Visit&& visit) const {
        _types.ForEach<T>([&](T& typed, const Component&) { visit(typed); });
    }
    // Whether `a` comes before `b` in scene order, found by walking up from both (cost
    // O(depth + siblings at the level where their paths part)), with no renumbering: for
    // ordering a few components when the scene changes too often to keep an order.
    static bool IsBefore(const Component& a, const Component& b);

    // The first component converting to T in scene order whose object is active in the
    // hierarchy (or any object with includeInactive), or null. Cost: the type index's
    // ForEach (one table test per class present, one per candidate component), and when
    // two or more candidates exist, a renumbering of the scene order if the hierarchy
    // changed since the last one (O(components in the scene)).
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const {
        T* found = nullptr;
        const Component* foundComponent = nullptr;
        _types.ForEach<T>([&](T& typed, const Component& component) {
            if (!includeInactive && !component.GetGameObject().ActiveInHierarchy())
                return;
            if (foundComponent) {
                EnsureSceneOrder();
                if (component._sceneOrder > foundComponent->_sceneOrder)
                    return;
            }
            found = &typed;
            foundComponent = &component;
        });
        return found;
    }
    // Every such component, in scene order. The second form fills `out` (cleared first)
    // and allocates nothing once its capacity suffices. Cost: as FindObjectOfType, plus
    // sorting the matches by scene order.
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        FindObjectsOfType(found, includeInactive);
        return found;
    }
    template <typename T>
    void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const {
        out.clear();
        _orderScratch.clear();
        _types.ForEach<T>([&](T& typed, const Component& component) {
            if (includeInactive || component.GetGameObject().ActiveInHierarchy())
                _orderScratch.push_back({0, &typed, &component});
        });
        if (_orderScratch.size() > 1) {
            EnsureSceneOrder();
            for (OrderedMatch& match : _orderScratch)
                match.order = match.component->_sceneOrder;
            SortByOrder(_orderScratch);
        }
        for (const OrderedMatch& match : _orderScratch)
            out.push_back(static_cast<T*>(match.typed));
        _orderScratch.clear();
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

    RoutineScheduler& GetRoutines() const { return _routines; }

    // Changes whenever an object or a component joins or leaves the scene, or the
    // hierarchy's order changes (reparenting, sibling moves); activation does not change
    // it. Lets a caller keep what it found by type until the scene's make-up changes.
    std::uint64_t StructureVersion() const { return _structureVersion; }
    // Called by Transform when sibling lists change.
    void MarkOrderChanged() {
        _orderDirty = true;
        ++_structureVersion;
    }

private:
    struct OrderedMatch {
        std::uint32_t order;
        void* typed;
        const Component* component;
    };
    static void SortByOrder(std::vector<OrderedMatch>& matches);

    template <typename Visit>
    static bool VisitSubtree(Transform& at, Visit& visit) {
        if (!visit(at.GetGameObject()))
            return false;
        for (std::size_t i = 0; i < at.Children().size(); ++i) {
            if (!VisitSubtree(*at.Children()[i], visit))
                return false;
        }
        return true;
    }
    // Gives every component its rank in scene order when the hierarchy has changed.
    void EnsureSceneOrder() const {
        if (_orderDirty)
            RenumberSceneOrder();
    }
    void RenumberSceneOrder() const;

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
    void MarkAlive(GameObject& object);
    void DestroyRequestedComponents();
    void DestroyRequestedObjects();
    void FreeObjects(const std::vector<GameObject*>& dying);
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
    // Storage the destroy lists trade with, kept between frames.
    std::vector<Component*> _spareComponents;
    std::vector<GameObject*> _spareRoots;
    std::vector<GameObject*> _dying;
    SceneTypeIndex _types;
    mutable bool _orderDirty = true;
    std::uint64_t _structureVersion = 0;
    mutable std::vector<OrderedMatch> _orderScratch;

    friend class Transform;
};

}  // namespace Platform
