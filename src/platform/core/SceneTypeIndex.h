#pragma once
// Every component of a scene grouped by concrete class, so that a look-up by type visits
// only the components that can match.
//
// The scene keeps it up to date: a component joins when it is attached to an object
// (alive or not, active or not) and leaves when it is removed or its object is freed.
// Activation does not change it; look-ups test activity themselves. Buckets are in no
// particular order: the scene sorts by its own scene order where order matters.
//
// Cost of ForEach<T>: one table test per concrete class present in the scene (see
// ComponentTypes.h) plus one call per component of a matching class. Add and Remove are
// O(1) (amortised).

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentTypes.h"

namespace Platform {

class SceneTypeIndex {
public:
    void Add(Component& component);
    void Remove(Component& component);

    // Calls visit(T&, Component&) for every indexed component that converts to T.
    // The visitor must not add or remove components.
    template <typename T, typename Visit>
    void ForEach(Visit&& visit) const {
        for (ComponentTypeId id : _present) {
            const std::vector<Component*>& bucket = _buckets[id];
            if (bucket.empty())
                continue;
            if (!ComponentCast<T>(bucket.front()))
                continue;  // the class does not convert: nothing in this bucket does
            for (Component* component : bucket)
                visit(*ComponentCast<T>(component), *component);
        }
    }

private:
    std::vector<std::vector<Component*>> _buckets;  // by concrete class id
    std::vector<ComponentTypeId> _present;          // ids that have a bucket, in first-seen order
    std::vector<bool> _listed;                      // by id: in _present
};

}  // namespace Platform
