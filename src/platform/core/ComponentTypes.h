#pragma once
// Component classes as small integers, and which of them convert to which other type, so
// that finding a component by type costs neither a dynamic_cast nor a comparison of type
// names.
//
// Every component carries the id of its concrete (most-derived) class, given when it is
// attached to an object: one look-up of its type_info, once per component. Nothing has to
// be declared per class. A query type T may be any class: a component class, a base such
// as Behaviour, or an interface such as a pointer-event handler. Whether concrete class C
// converts to T, and the pointer adjustment that does it, is learnt once per (C, T) pair
// from the first component of class C that is tested against T (one dynamic_cast), and
// kept in a table per T indexed by C. The answer holds for every object of C because an
// object's layout depends on its most-derived class alone.
//
// Cost of ComponentCast<T>(component): two indexed loads and a compare once the pair has
// been met; the first time, one dynamic_cast.
//
// Main thread only (the engine is single-threaded); ids live for the whole process and are
// shared by every engine in it.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/Component.h"

namespace Platform {

namespace ComponentTypes {

// The id of a concrete class, registered on first sight.
ComponentTypeId IdOf(const std::type_info& type);
// How many concrete classes have ids so far (ids run from 0).
std::size_t Count();

// One query type's answers, by concrete id: the byte offset from the Component to the T
// inside it, or one of the two markers.
class CastRow {
public:
    static constexpr std::int32_t kUnknown = std::numeric_limits<std::int32_t>::min();
    static constexpr std::int32_t kNotConvertible = kUnknown + 1;

    std::int32_t Lookup(ComponentTypeId id) const {
        return id < _offsets.size() ? _offsets[id] : kUnknown;
    }
    void Record(ComponentTypeId id, std::int32_t offset);

private:
    std::vector<std::int32_t> _offsets;
};

template <typename T>
struct CastRowOf {
    static inline CastRow row;
};

template <typename T>
T* Learn(Component* component, CastRow& row) {
    T* typed = dynamic_cast<T*>(component);
    const std::int32_t offset =
        typed ? static_cast<std::int32_t>(reinterpret_cast<const char*>(typed) -
                                          reinterpret_cast<const char*>(component))
              : CastRow::kNotConvertible;
    row.Record(component->ConcreteTypeId(), offset);
    return typed;
}

}  // namespace ComponentTypes

// The component as a T, or null when its class does not convert to T (as dynamic_cast,
// without its cost once the pair is known). Null in, null out.
template <typename T>
T* ComponentCast(Component* component) {
    using Query = std::remove_cv_t<T>;
    if constexpr (std::is_base_of_v<Query, Component>) {
        return component;
    } else {
        if (!component)
            return nullptr;
        ComponentTypes::CastRow& row = ComponentTypes::CastRowOf<Query>::row;
        const std::int32_t offset = row.Lookup(component->_concreteType);
        if (offset == ComponentTypes::CastRow::kNotConvertible)
            return nullptr;
        if (offset == ComponentTypes::CastRow::kUnknown)
            return ComponentTypes::Learn<Query>(component, row);
        return reinterpret_cast<Query*>(reinterpret_cast<char*>(component) + offset);
    }
}

template <typename T>
const T* ComponentCast(const Component* component) {
    return ComponentCast<T>(const_cast<Component*>(component));
}

}  // namespace Platform
