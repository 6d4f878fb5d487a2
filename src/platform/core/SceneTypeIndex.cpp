/*
 * Links components and buckets both ways: the bucket holds the pointer and the component holds its
 * slot, so removal needs no search.
 */
#include "platform/core/SceneTypeIndex.h"

#include <cassert>

namespace Platform {

void SceneTypeIndex::Add(Component& component) {
    assert(component._indexSlot < 0 && "a component is indexed once");
    const ComponentTypeId id = component.ConcreteTypeId();
    if (id >= _buckets.size())
        _buckets.resize(id + 1);
    if (id >= _listed.size())
        _listed.resize(id + 1, false);
    if (!_listed[id]) {
        _listed[id] = true;
        _present.push_back(id);
    }
    std::vector<Component*>& bucket = _buckets[id];
    component._indexSlot = static_cast<std::int32_t>(bucket.size());
    bucket.push_back(&component);
}

void SceneTypeIndex::Remove(Component& component) {
    if (component._indexSlot < 0)
        return;
    std::vector<Component*>& bucket = _buckets[component.ConcreteTypeId()];
    const auto slot = static_cast<std::size_t>(component._indexSlot);
    assert(slot < bucket.size() && bucket[slot] == &component);
    // The last entry fills the gap and learns its new slot: removing slot 1 of 4 moves slot 3
    // there. If the component is itself last, the next line rewrites its own slot, so -1 must come
    // afterwards.
    bucket[slot] = bucket.back();
    bucket[slot]->_indexSlot = static_cast<std::int32_t>(slot);
    bucket.pop_back();
    component._indexSlot = -1;
}

}  // namespace Platform
