#pragma once
// The component types that data files may name. Every component that appears in a scene
// file or a template is registered once at start-up under its type name:
//
//     ComponentRegistry::Instance().Register<BoxCollider>("BoxCollider");
//
// Loading looks types up by name; cloning makes a fresh instance of a component's exact
// type through the same entry. Registering a name twice keeps the first entry and logs
// an error (a programmer mistake, not a content one).

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "platform/core/Component.h"

namespace Platform {

class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    static ComponentRegistry& Instance();

    template <typename T>
    void Register(std::string typeName) {
        static_assert(std::is_base_of_v<Component, T>);
        static_assert(std::is_default_constructible_v<T>,
                      "Components named in data need a default constructor");
        Add(std::move(typeName), std::type_index(typeid(T)),
            [] { return std::unique_ptr<Component>(std::make_unique<T>()); });
    }

    // Null when the name is unknown.
    std::unique_ptr<Component> Create(std::string_view typeName) const;
    // A fresh instance of the same registered type as `component`; null when unregistered.
    std::unique_ptr<Component> CreateLike(const Component& component) const;
    bool IsRegistered(std::string_view typeName) const;
    // "" when the type is not registered.
    std::string_view NameOf(const Component& component) const;

private:
    void Add(std::string typeName, std::type_index type, Factory factory);

    struct Entry {
        std::string name;
        Factory factory;
    };
    std::unordered_map<std::string, std::type_index> _byName;
    std::unordered_map<std::type_index, Entry> _byType;
};

}  // namespace Platform
