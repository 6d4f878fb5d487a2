#pragma once
// Editor fields. A component (or a data asset, or a plain record inside one) lists its
// editor fields once, in its Reflect(FieldVisitor&) override:
//
//     void Reflect(FieldVisitor& visitor) override {
//         Field(visitor, "speed", _speed);          // numbers, text, vectors, colours
//         Field(visitor, "kind", _kind);            // enumerations, by name or number
//         Field(visitor, "target", _target);        // Ref<T>: an object in the same file
//         Field(visitor, "gate", _gateData);        //   … or a data asset by path
//         Field(visitor, "pools", pools);           // lists of any of these, and records
//     }
//
// That one list drives loading from JSON, cloning and reference remapping: each of those
// is a FieldVisitor. Records are plain structs with a `void Reflect(FieldVisitor&)`
// member. References are type-erased into a ReferenceSlot, which knows how to read and
// write the Ref and which objects it accepts (a T, or a GameObject carrying a T).
//
// An enumeration is written by name in data files when it lists its names beside it
// (EnumNames.h); without them it is a plain number.

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/EnumNames.h"
#include "platform/core/Object.h"
#include "platform/math/Math.h"

namespace Platform {

class GameObject;

// One Ref<T> field, seen without its T.
struct ReferenceSlot {
    void* field;
    Object* (*get)(void* field);
    void (*set)(void* field, Object* target);
    // The object to store when the data names `candidate`: the candidate itself when it
    // is a T; for a GameObject, its first T component; null when it does not fit.
    Object* (*accept)(Object* candidate);
    const char* typeName;
};

// One list field: its length can be read and changed, and each element visited.
struct ListSlot {
    void* field;
    std::size_t (*size)(void* field);
    void (*resize)(void* field, std::size_t size);
    void (*visitElement)(void* field, std::size_t index, class FieldVisitor& visitor);
};

// One nested record field.
struct RecordSlot {
    void* field;
    void (*reflect)(void* field, class FieldVisitor& visitor);
};

class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;
    // Inside a list, `name` is empty and the element's place is given by the list.
    virtual void Visit(std::string_view name, bool& value) = 0;
    virtual void Visit(std::string_view name, int& value) = 0;
    virtual void Visit(std::string_view name, std::int64_t& value) = 0;
    virtual void Visit(std::string_view name, float& value) = 0;
    virtual void Visit(std::string_view name, std::string& value) = 0;
    virtual void Visit(std::string_view name, Vector2& value) = 0;
    virtual void Visit(std::string_view name, Vector3& value) = 0;
    // Stored in data as Euler angles in degrees.
    virtual void Visit(std::string_view name, Quaternion& value) = 0;
    virtual void Visit(std::string_view name, Color& value) = 0;
    // An enumeration that has names, as its number; visitors that read or write text
    // use the names.
    virtual void VisitEnum(std::string_view name, int& value, EnumNames /*names*/) {
        Visit(name, value);
    }
    virtual void VisitReference(std::string_view name, const ReferenceSlot& slot) = 0;
    virtual void VisitList(std::string_view name, const ListSlot& slot) = 0;
    virtual void VisitRecord(std::string_view name, const RecordSlot& slot) = 0;
};

namespace Detail {

template <typename T>
concept ReflectableRecord = requires(T& record, FieldVisitor& visitor) {
    record.Reflect(visitor);
}
&&!std::is_base_of_v<Object, T>;

template <typename T>
struct IsRef : std::false_type {};
template <typename T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};

template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {
    using Element = T;
};

template <typename T>
Object* AcceptAs(Object* candidate);

template <typename T>
concept NamedEnum = std::is_enum_v<T> && requires(T value) {
    { EnumFieldNames(value) } -> std::convertible_to<EnumNames>;
};

}  // namespace Detail

template <typename T>
void Field(FieldVisitor& visitor, std::string_view name, T& value);

namespace Detail {

template <typename T>
ReferenceSlot MakeReferenceSlot(Ref<T>& ref) {
    return ReferenceSlot{
        &ref,
        [](void* field) -> Object* { return static_cast<Ref<T>*>(field)->Get(); },
        [](void* field, Object* target) {
            *static_cast<Ref<T>*>(field) = Ref<T>(static_cast<T*>(target));
        },
        &AcceptAs<T>,
        typeid(T).name(),
    };
}

template <typename Element>
ListSlot MakeListSlot(std::vector<Element>& list) {
    using List = std::vector<Element>;
    return ListSlot{
        &list,
        [](void* field) { return static_cast<List*>(field)->size(); },
        [](void* field, std::size_t size) { static_cast<List*>(field)->resize(size); },
        [](void* field, std::size_t index, FieldVisitor& visitor) {
            List& elements = *static_cast<List*>(field);
            if constexpr (std::is_same_v<Element, bool>) {
                bool element = elements[index];
                Field(visitor, "", element);
                elements[index] = element;
            } else {
                Field(visitor, "", elements[index]);
            }
        },
    };
}

template <typename Record>
RecordSlot MakeRecordSlot(Record& record) {
    return RecordSlot{&record, [](void* field, FieldVisitor& visitor) {
                          static_cast<Record*>(field)->Reflect(visitor);
                      }};
}

}  // namespace Detail

// Visits one editor field of any supported type.
template <typename T>
void Field(FieldVisitor& visitor, std::string_view name, T& value) {
    if constexpr (Detail::NamedEnum<T>) {
        int number = static_cast<int>(value);
        visitor.VisitEnum(name, number, EnumFieldNames(value));
        value = static_cast<T>(number);
    } else if constexpr (std::is_enum_v<T>) {
        int number = static_cast<int>(value);
        visitor.Visit(name, number);
        value = static_cast<T>(number);
    } else if constexpr (Detail::IsRef<T>::value) {
        visitor.VisitReference(name, Detail::MakeReferenceSlot(value));
    } else if constexpr (Detail::IsVector<T>::value) {
        visitor.VisitList(name, Detail::MakeListSlot(value));
    } else if constexpr (Detail::ReflectableRecord<T>) {
        visitor.VisitRecord(name, Detail::MakeRecordSlot(value));
    } else {
        visitor.Visit(name, value);
    }
}

}  // namespace Platform

#include "platform/core/GameObject.h"

namespace Platform::Detail {

template <typename T>
Object* AcceptAs(Object* candidate) {
    if (!candidate)
        return nullptr;
    if (auto* typed = dynamic_cast<T*>(candidate))
        return typed;
    if constexpr (std::is_base_of_v<Component, T>) {
        if (auto* object = dynamic_cast<GameObject*>(candidate))
            return object->GetComponent<T>();
        if (auto* component = dynamic_cast<Component*>(candidate)) {
            return component->GetComponent<T>();
        }
    }
    if constexpr (std::is_same_v<T, GameObject>) {
        if (auto* component = dynamic_cast<Component*>(candidate))
            return &component->GetGameObject();
    }
    return nullptr;
}

}  // namespace Platform::Detail
