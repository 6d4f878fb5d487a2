/*
 * Carries a scene's objects through their life: created, brought to life, activated, started,
 * updated and destroyed in batches. Activation marks a subtree active, then runs Awake and
 * OnEnable; an enabled behaviour waits in _pendingStart until RunStarts moves it to _updateList,
 * which both update passes walk. Hooks can call back into the scene, so state flags are set before
 * the hook they guard, and _updateList gets null slots instead of shrinking under a running pass.
 * Destroy requests only queue pointers; ProcessDestroys runs the hooks and then frees, and has to
 * be called outside the update passes because it compacts that list.
 */
#include "platform/core/Scene.h"

#include <algorithm>
#include <cassert>

#include "platform/core/ComponentTypes.h"
#include "platform/core/Log.h"
#include "platform/routines/RoutineScheduler.h"

namespace Platform {

Scene::Scene(RoutineScheduler& routines) : _routines(routines) {}

// Done in the body, while the members still exist, so OnDisable and OnDestroy hooks can still use
// the scene.
Scene::~Scene() {
    DestroyAll();
}

// ---- creation and life -------------------------------------------------------------

GameObject& Scene::CreateObject(std::string name, Transform* parent, bool alive,
                                std::unique_ptr<Transform> transform) {
    _objects.push_back(
        std::unique_ptr<GameObject>(new GameObject(*this, std::move(name), std::move(transform))));
    // _objects holds pointers, so this reference stays valid when a later creation makes the
    // vector grow.
    GameObject& object = *_objects.back();
    Transform& placed = object.GetTransform();
    // The Transform enters the type index here; components added later get there through
    // OnComponentAdded.
    _types.Add(placed);
    placed._parent = parent;
    SiblingsOf(parent).push_back(&placed);
    MarkOrderChanged();
    if (alive)
        BringToLife(object);
    return object;
}

// The whole subtree has to be marked alive first, because MarkActive passes over children that are
// not. A root that is switched off, or sits under an inactive parent, gets no hooks now; they run
// when it is activated later.
void Scene::BringToLife(GameObject& root) {
    MarkAlive(root);
    if (root._activeSelf && ParentActive(root))
        Activate(root);
}

void Scene::MarkAlive(GameObject& object) {
    object._alive = true;
    for (Transform* child : object._transform->_children)
        MarkAlive(child->GetGameObject());
}

// A null parent stands for the top level, so roots and children are ordered and erased by the same
// code.
std::vector<Transform*>& Scene::SiblingsOf(Transform* parent) {
    return parent ? parent->_children : _roots;
}

// A root counts as having an active parent, which leaves its own _activeSelf to decide.
bool Scene::ParentActive(const GameObject& object) const {
    Transform* parent = object._transform->_parent;
    return parent == nullptr || parent->GetGameObject()._activeInHierarchy;
}

void Scene::CollectSubtree(GameObject& object, std::vector<GameObject*>& out) const {
    out.push_back(&object);
    for (Transform* child : object._transform->_children) {
        CollectSubtree(child->GetGameObject(), out);
    }
}

// ---- activation ------------------------------------------------------------------

void Scene::AwakeComponent(Component& component) {
    // The flag is set before the call, so an Awake that leads back here does not run twice.
    // Components that are not Behaviours are flagged too, but have no hook.
    if (component._awoken)
        return;
    component._awoken = true;
    if (auto* behaviour = ComponentCast<Behaviour>(&component))
        behaviour->Awake();
}

void Scene::Activate(GameObject& object) {
    // The whole subtree reads as active before the first hook runs, as in a scene load:
    // an Awake that looks up another object of the same file finds it.
    MarkActive(object);
    RunActivationHooks(object);
}

// The descent stops at a child that is switched off. With a root on, its child off and a
// grandchild on, only the root is marked, and the grandchild stays inactive in the hierarchy
// although its own switch is on.
void Scene::MarkActive(GameObject& object) {
    object._activeInHierarchy = true;
    for (Transform* child : object._transform->_children) {
        GameObject& next = child->GetGameObject();
        if (next._alive && next._activeSelf && !next._activeInHierarchy)
            MarkActive(next);
    }
}

void Scene::RunActivationHooks(GameObject& object) {
    // Hooks may add components or children, or switch objects off again: walk by index
    // and re-check the state before every call.
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        if (!object._activeInHierarchy)
            return;
        Component& component = *object._components[i];
        // Awake runs even for a disabled behaviour; only OnEnable below depends on _enabled.
        AwakeComponent(component);
        auto* behaviour = ComponentCast<Behaviour>(&component);
        // Awake may have switched the object off, or this behaviour off or on, so all of it is
        // read again. _onEnableCalled keeps OnEnable from running a second time when a hook has
        // already enabled the behaviour.
        if (behaviour && behaviour->_enabled && !behaviour->_onEnableCalled &&
            object._activeInHierarchy) {
            EnableBehaviour(*behaviour);
        }
    }
    auto& children = object._transform->_children;
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (!object._activeInHierarchy)
            return;
        GameObject& child = children[i]->GetGameObject();
        // MarkActive set this flag earlier; if it is clear now, a hook has switched the child off
        // since, and its subtree gets no hooks.
        if (child._alive && child._activeInHierarchy)
            RunActivationHooks(child);
    }
}

// Works from the object down to its children. The flag drops first, so an OnDisable that enables
// another behaviour of this object is turned away by OnBehaviourEnabledChanged.
void Scene::Deactivate(GameObject& object) {
    object._activeInHierarchy = false;
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        auto* behaviour = ComponentCast<Behaviour>(object._components[i].get());
        if (!behaviour)
            continue;
        // Coroutines stop for disabled behaviours as well. This happens here and in the destroy
        // paths; DisableBehaviour does not do it, so switching off a single behaviour takes
        // another route.
        behaviour->StopAllCoroutines();
        if (behaviour->_onEnableCalled)
            DisableBehaviour(*behaviour);
    }
    auto& children = object._transform->_children;
    for (std::size_t i = 0; i < children.size(); ++i) {
        GameObject& child = children[i]->GetGameObject();
        if (child._activeInHierarchy)
            Deactivate(child);
    }
}

void Scene::EnableBehaviour(Behaviour& behaviour) {
    // Set before the hook, so that a behaviour switching itself off inside OnEnable is seen as
    // enabled by OnBehaviourEnabledChanged and gets its matching OnDisable.
    behaviour._onEnableCalled = true;
    behaviour.OnEnable();
    if (!behaviour._onEnableCalled)
        return;  // switched off inside OnEnable
    // Start runs once in a behaviour's life. One that has started goes straight back to the update
    // list; any other waits for RunStarts, and _pendingStart keeps it from being queued twice when
    // it is switched off and on before then.
    if (behaviour._started) {
        ListForUpdate(behaviour);
    } else if (!behaviour._pendingStart) {
        behaviour._pendingStart = true;
        _pendingStart.push_back(&behaviour);
    }
}

// An entry in _pendingStart is left in place. RunStarts skips it if the behaviour is still
// disabled, and uses it if the behaviour was enabled again in time.
void Scene::DisableBehaviour(Behaviour& behaviour) {
    behaviour._onEnableCalled = false;
    UnlistForUpdate(behaviour);
    behaviour.OnDisable();
}

// Both a changed switch and a changed parent end here. Hooks run only when the result differs:
// switching on an object under an inactive parent computes false, equals the present state and
// does nothing.
void Scene::RefreshActiveInHierarchy(GameObject& object) {
    if (!object._alive)
        return;
    bool shouldBeActive = object._activeSelf && ParentActive(object);
    if (shouldBeActive == object._activeInHierarchy)
        return;
    if (shouldBeActive) {
        Activate(object);
    } else {
        Deactivate(object);
    }
}

void Scene::OnActiveSelfChanged(GameObject& object) {
    RefreshActiveInHierarchy(object);
}

void Scene::OnParentChanged(GameObject& object, Transform*) {
    RefreshActiveInHierarchy(object);
}

void Scene::OnComponentAdded(Component& component) {
    // Indexed before Awake, so a look-up by type made inside that Awake can already find the
    // component.
    _types.Add(component);
    MarkOrderChanged();
    GameObject& object = component.GetGameObject();
    // On an inactive object the hooks are put off; RunActivationHooks walks all its components
    // once it becomes active.
    if (!object._alive || !object._activeInHierarchy)
        return;
    AwakeComponent(component);
    auto* behaviour = ComponentCast<Behaviour>(&component);
    if (behaviour && behaviour->_enabled && object._activeInHierarchy &&
        !behaviour->_onEnableCalled) {
        EnableBehaviour(*behaviour);
    }
}

void Scene::OnBehaviourEnabledChanged(Behaviour& behaviour) {
    GameObject& object = behaviour.GetGameObject();
    if (!object._alive || !object._activeInHierarchy)
        return;
    if (behaviour._enabled && !behaviour._onEnableCalled) {
        // Usually a no-op. During an activation, though, the subtree is marked active before its
        // hooks run, so a hook can enable a behaviour the walk has not reached yet; Awake must
        // still come before its OnEnable.
        AwakeComponent(behaviour);
        EnableBehaviour(behaviour);
    } else if (!behaviour._enabled && behaviour._onEnableCalled) {
        DisableBehaviour(behaviour);
    }
}

// ---- per-frame lists -------------------------------------------------------------

void Scene::ListForUpdate(Behaviour& behaviour) {
    // An index of -1 means not listed. Listing twice does nothing, which RunStarts relies on when
    // Start has already led to the behaviour being listed.
    if (behaviour._updateIndex >= 0)
        return;
    behaviour._updateIndex = static_cast<int>(_updateList.size());
    _updateList.push_back(&behaviour);
}

void Scene::UnlistForUpdate(Behaviour& behaviour) {
    if (behaviour._updateIndex < 0)
        return;
    // The slot is emptied, not erased: a pass may be walking the list, and the _updateIndex of the
    // behaviours behind it must stay right.
    _updateList[behaviour._updateIndex] = nullptr;
    behaviour._updateIndex = -1;
    ++_updateHoles;
}

void Scene::CompactUpdateList() {
    if (_updateHoles == 0)
        return;
    // Erasing keeps the order but moves entries, so every index is written anew: in [A, null, B],
    // B goes from 2 to 1.
    std::erase(_updateList, nullptr);
    for (std::size_t i = 0; i < _updateList.size(); ++i) {
        _updateList[i]->_updateIndex = static_cast<int>(i);
    }
    _updateHoles = 0;
}

void Scene::RunStarts() {
    if (_pendingStart.empty())
        return;
    _startBatch.clear();
    // The batch is taken out first. Behaviours enabled by a Start in this loop land in the emptied
    // _pendingStart and wait for the next call; the two vectors trade storage and keep their
    // capacity.
    std::swap(_startBatch, _pendingStart);
    for (std::size_t i = 0; i < _startBatch.size(); ++i) {
        Behaviour* behaviour = _startBatch[i];
        if (!behaviour)
            continue;  // destroyed meanwhile
        // Cleared even if the behaviour is skipped below, so that one disabled before its Start is
        // queued again by EnableBehaviour when it is next enabled.
        behaviour->_pendingStart = false;
        if (!behaviour->_onEnableCalled || behaviour->_started)
            continue;
        behaviour->_started = true;
        behaviour->Start();
        // Start may have switched the behaviour off; it is then listed when it is enabled again,
        // since _started is set.
        if (behaviour->_onEnableCalled)
            ListForUpdate(*behaviour);
    }
    _startBatch.clear();
}

void Scene::RunUpdates() {
    // Behaviours listed during this pass wait for the next frame.
    const std::size_t count = _updateList.size();
    // Indexes below `count` stay valid because only CompactUpdateList shortens the list. A
    // behaviour disabled during the pass leaves a null slot and is passed over.
    for (std::size_t i = 0; i < count; ++i) {
        if (Behaviour* behaviour = _updateList[i])
            behaviour->Update();
    }
}

void Scene::RunLateUpdates() {
    // Counted afresh, so behaviours listed while RunUpdates ran are included here.
    const std::size_t count = _updateList.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (Behaviour* behaviour = _updateList[i])
            behaviour->LateUpdate();
    }
}

// ---- destroy ---------------------------------------------------------------------

void Scene::RequestDestroy(GameObject& object) {
    // The flag keeps each object in the queue once, however often it is asked for. The object goes
    // on working until ProcessDestroys.
    if (object._destroyRequested)
        return;
    object._destroyRequested = true;
    _destroyObjects.push_back(&object);
}

void Scene::RequestDestroy(Component& component) {
    if (ComponentCast<Transform>(&component)) {
        Debug::LogError("Can't destroy Transform component of '" + component.name() +
                        "'. Destroy the GameObject instead.");
        return;
    }
    if (component._destroyRequested)
        return;
    component._destroyRequested = true;
    _destroyComponents.push_back(&component);
}

// At most 16 rounds, so hooks that keep asking for destroys cannot hold up the frame for ever;
// what is left stays queued for the next call. Null entries are swept out only after the last
// round.
void Scene::ProcessDestroys() {
    // OnDestroy may ask for more destroys; they are carried out in the same frame.
    for (int round = 0; round < 16 && (!_destroyObjects.empty() || !_destroyComponents.empty());
         ++round) {
        DestroyRequestedComponents();
        DestroyRequestedObjects();
    }
    std::erase(_pendingStart, nullptr);
    CompactUpdateList();
}

// The request lists and the working lists trade storage, so that a frame with destroys
// allocates nothing once they have grown.
void Scene::DestroyRequestedComponents() {
    std::vector<Component*> components;
    std::swap(components, _destroyComponents);
    // The request list becomes an empty vector with room in it, so requests made by the hooks
    // below do not disturb the loop and are met in the next round.
    std::swap(_destroyComponents, _spareComponents);
    for (Component* component : components) {
        GameObject& owner = component->GetGameObject();
        if (owner._destroyRequested)
            continue;  // goes with its object below
        if (auto* behaviour = ComponentCast<Behaviour>(component)) {
            behaviour->StopAllCoroutines();
            if (behaviour->_onEnableCalled)
                DisableBehaviour(*behaviour);
            // OnDestroy is paired with Awake: a behaviour that never awoke is removed without it.
            if (behaviour->_awoken)
                behaviour->OnDestroy();
            if (behaviour->_pendingStart)
                std::replace(_pendingStart.begin(), _pendingStart.end(), behaviour,
                             (Behaviour*)nullptr);
        }
        // The index has to drop the component while it still exists; the erase below frees it.
        _types.Remove(*component);
        MarkOrderChanged();
        std::erase_if(owner._components,
                      [component](const auto& c) { return c.get() == component; });
    }
    components.clear();
    std::swap(components, _spareComponents);
}

void Scene::DestroyRequestedObjects() {
    std::vector<GameObject*> roots;
    std::swap(roots, _destroyObjects);
    std::swap(_destroyObjects, _spareRoots);
    std::vector<GameObject*> dying;
    std::swap(dying, _dying);
    dying.clear();
    for (GameObject* root : roots) {
        // A root whose ancestor dies too is handled as part of that ancestor.
        bool coveredByAncestor = false;
        for (Transform* at = root->_transform->_parent; at; at = at->_parent) {
            if (at->GetGameObject()._destroyRequested)
                coveredByAncestor = true;
        }
        if (coveredByAncestor)
            continue;
        if (root->_activeInHierarchy)
            Deactivate(*root);
        // Remembers where this root's subtree begins in `dying`, so the loop runs hooks for its
        // objects alone and not again for those of earlier roots.
        std::size_t first = dying.size();
        CollectSubtree(*root, dying);
        for (std::size_t i = first; i < dying.size(); ++i) {
            GameObject* object = dying[i];
            object->_destroyRequested = true;
            // Tells what is freed this round from what is merely requested; FreeObjects filters by
            // it. If an OnDestroy asks for an object further on in this subtree, the request is
            // queued, but dropped there because by then that object is marked too.
            object->_dyingNow = true;
            for (auto& component : object->_components) {
                auto* behaviour = ComponentCast<Behaviour>(component.get());
                if (!behaviour)
                    continue;
                behaviour->StopAllCoroutines();
                if (behaviour->_awoken)
                    behaviour->OnDestroy();
            }
        }
    }
    if (!dying.empty())
        FreeObjects(dying);
    roots.clear();
    std::swap(roots, _spareRoots);
    dying.clear();
    std::swap(dying, _dying);
}

// Clears the references to the dying objects from the scene's lists and type index before the last
// line frees them. Called after all OnDestroy hooks of the round, so these can still reach the
// other dying objects.
void Scene::FreeObjects(const std::vector<GameObject*>& dying) {
    for (GameObject* object : dying) {
        for (auto& component : object->_components) {
            auto* behaviour = ComponentCast<Behaviour>(component.get());
            if (behaviour && behaviour->_pendingStart) {
                std::replace(_pendingStart.begin(), _pendingStart.end(), behaviour,
                             static_cast<Behaviour*>(nullptr));
            }
        }
    }
    for (GameObject* object : dying) {
        Transform* parent = object->_transform->_parent;
        if (parent == nullptr || !parent->GetGameObject()._destroyRequested) {
            std::erase(SiblingsOf(parent), object->_transform);
        }
        for (auto& component : object->_components)
            _types.Remove(*component);
    }
    MarkOrderChanged();
    // Only what this round collected dies now. An object whose destroy an OnDestroy above
    // asked for is marked but not collected: it dies in the next round, with its own
    // hooks. Requests for objects that die now are dropped, so that no round meets a freed
    // object.
    std::erase_if(_destroyObjects, [](const GameObject* object) { return object->_dyingNow; });
    // The test reads the component's owner, so it must run before _objects lets go of the objects.
    std::erase_if(_destroyComponents,
                  [](const Component* component) { return component->GetGameObject()._dyingNow; });
    std::erase_if(_objects, [](const auto& object) { return object->_dyingNow; });
}

// Requesting only fills the queue and leaves _roots unchanged, so the loop is sound; the list
// shrinks later, in ProcessDestroys.
void Scene::DestroyAll() {
    for (Transform* root : _roots)
        RequestDestroy(root->GetGameObject());
    ProcessDestroys();
}

// ---- queries ---------------------------------------------------------------------

void Scene::RenumberSceneOrder() const {
    std::uint32_t next = 0;
    ForEachObject([&next](GameObject& object) {
        // Ranks run on across objects: a root with two components gives them 0 and 1, and its
        // first child starts at 2. Parents thus rank before their children.
        for (auto& component : object._components)
            component->_sceneOrder = next++;
        return true;
    });
    _orderDirty = false;
}

bool Scene::IsBefore(const Component& a, const Component& b) {
    const GameObject& first = a.GetGameObject();
    const GameObject& second = b.GetGameObject();
    if (&first == &second) {
        for (const auto& component : first._components) {
            // The first of the two met in the component list is the earlier. Comparing a component
            // with itself gives false, as a strict ordering needs.
            if (component.get() == &a || component.get() == &b)
                return component.get() == &a && &a != &b;
        }
        return false;
    }
    // The chains from each object up to its root, root first.
    constexpr std::size_t kMaxDepth = 64;
    const Transform* up[2][kMaxDepth];
    std::size_t depth[2] = {0, 0};
    const Transform* starts[2] = {&first.GetTransform(), &second.GetTransform()};
    for (int side = 0; side < 2; ++side) {
        const Transform* at = starts[side];
        for (; at && depth[side] < kMaxDepth; at = at->_parent)
            up[side][depth[side]++] = at;
        if (at) {  // deeper than any sensible scene: number the whole scene instead
            first.GetScene().EnsureSceneOrder();
            return a._sceneOrder < b._sceneOrder;
        }
    }
    // Strips the shared ancestors from the root end. For a chain A, P, R against B, R, removing R
    // leaves i = 2 and j = 1, so P and B, siblings under R, are compared next.
    std::size_t i = depth[0], j = depth[1];
    while (i > 0 && j > 0 && up[0][i - 1] == up[1][j - 1]) {
        --i;
        --j;
    }
    if (i == 0)
        return true;  // `a` sits on an ancestor of `b`: parents come first
    if (j == 0)
        return false;
    // Siblings under the same parent (or both roots): the earlier one in the list.
    const Transform* parent = up[0][i - 1]->_parent;
    const std::vector<Transform*>& siblings = parent ? parent->_children : first.GetScene()._roots;
    for (const Transform* sibling : siblings) {
        if (sibling == up[0][i - 1])
            return true;
        if (sibling == up[1][j - 1])
            return false;
    }
    return false;
}

// Each component has a rank of its own, so the result is fully determined although std::sort is
// not stable.
void Scene::SortByOrder(std::vector<OrderedMatch>& matches) {
    std::sort(matches.begin(), matches.end(),
              [](const OrderedMatch& a, const OrderedMatch& b) { return a.order < b.order; });
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    ForEachObject([&](GameObject& object) {
        if (object._activeInHierarchy && object.CompareTag(tag))
            found = &object;
        // Returning false ends the walk, so the first match in scene order wins. Null means no
        // active object carries the tag.
        return found == nullptr;
    });
    return found;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    ForEachObject([&](GameObject& object) {
        if (object._activeInHierarchy && object.CompareTag(tag))
            found.push_back(&object);
        return true;
    });
    return found;
}

GameObject* Scene::Find(std::string_view name) const {
    GameObject* found = nullptr;
    ForEachObject([&](GameObject& object) {
        if (object._activeInHierarchy && object.name() == name)
            found = &object;
        return found == nullptr;
    });
    return found;
}

// ---- application events ----------------------------------------------------------

namespace {
// Collects every Behaviour in scene order, awoken or not and on inactive objects too; the callers
// test _awoken themselves.
std::vector<Behaviour*> AwokenBehaviours(const Scene& scene) {
    std::vector<Behaviour*> behaviours;
    scene.ForEachObject([&](GameObject& object) {
        for (auto& component : object.Components()) {
            auto* behaviour = ComponentCast<Behaviour>(component.get());
            if (behaviour)
                behaviours.push_back(behaviour);
        }
        return true;
    });
    return behaviours;
}
}  // namespace

void Scene::BroadcastApplicationPause(bool paused) {
    // The receivers are fixed before the first call, as a hook may add or remove objects and so
    // upset a walk in progress. Refs are kept instead of pointers, so one whose behaviour is gone
    // by its turn reads null and is skipped.
    std::vector<Ref<Behaviour>> behaviours;
    for (Behaviour* behaviour : AwokenBehaviours(*this)) {
        if (behaviour->_awoken)
            behaviours.emplace_back(behaviour);
    }
    for (auto& behaviour : behaviours) {
        if (behaviour)
            behaviour->OnApplicationPause(paused);
    }
}

// Reaches awoken behaviours even if they are disabled or their object is inactive, as the pause
// broadcast does. Nothing is destroyed here; that is left to DestroyAll.
void Scene::BroadcastApplicationQuit() {
    std::vector<Ref<Behaviour>> behaviours;
    for (Behaviour* behaviour : AwokenBehaviours(*this)) {
        if (behaviour->_awoken)
            behaviours.emplace_back(behaviour);
    }
    for (auto& behaviour : behaviours) {
        if (behaviour)
            behaviour->OnApplicationQuit();
    }
}

}  // namespace Platform
