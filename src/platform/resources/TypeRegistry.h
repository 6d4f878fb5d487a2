#pragma once
// Types that data files may name, each registered once at start-up under its type name.
// Loading creates instances by name; cloning makes a fresh instance of an object's exact
// type through the same entry. Registering a name twice for different types keeps the
// first entry and logs an error (a programmer mistake, not a content one); registering
// the same pair again is harmless.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "platform/core/Log.h"
#include "platform/resources/ResourceLoading.h"

namespace Platform {

template <typename Base>
class TypeRegistry {
public:
    using Factory = std::function<std::unique_ptr<Base>()>;

    template <typename T>
    void Register(std::string typeName) {
        static_assert(std::is_base_of_v<Base, T>);
        static_assert(std::is_default_constructible_v<T>,
                      "Types named in data files need a default constructor");
        Add(std::move(typeName), std::type_index(typeid(T)),
            [] { return std::unique_ptr<Base>(std::make_unique<T>()); });
    }

    // Null when the name is unknown.
    std::unique_ptr<Base> Create(std::string_view typeName) const {
        auto name = _byName.find(std::string(typeName));
        return name == _byName.end() ? nullptr : _byType.at(name->second).factory();
    }
    // A fresh instance of the same registered type as `object`; null when unregistered.
    std::unique_ptr<Base> CreateLike(const Base& object) const {
        auto entry = _byType.find(std::type_index(typeid(object)));
        return entry == _byType.end() ? nullptr : entry->second.factory();
    }
    bool IsRegistered(std::string_view typeName) const {
        return _byName.contains(std::string(typeName));
    }
    // The registered name of the object's exact type; "" when it is not registered.
    std::string_view NameOf(const Base& object) const {
        auto entry = _byType.find(std::type_index(typeid(object)));
        return entry == _byType.end() ? std::string_view() : std::string_view(entry->second.name);
    }
    // The registered name of `type`, or a readable C++ name when it is not registered
    // (for messages about the type a caller asked for).
    std::string DisplayName(std::type_index type) const {
        auto entry = _byType.find(type);
        return entry == _byType.end() ? ReadableTypeName(type.name()) : entry->second.name;
    }

protected:
    explicit TypeRegistry(const char* kind) : _kind(kind) {}

private:
    void Add(std::string typeName, std::type_index type, Factory factory) {
        if (auto known = _byName.find(typeName); known != _byName.end()) {
            if (known->second != type) {
                Debug::LogError(std::string(_kind) + " type name '" + typeName +
                                "' is registered twice.");
            }
            return;
        }
        _byName.emplace(typeName, type);
        _byType.emplace(type, Entry{std::move(typeName), std::move(factory)});
    }

    struct Entry {
        std::string name;
        Factory factory;
    };
    const char* _kind;
    std::unordered_map<std::string, std::type_index> _byName;
    std::unordered_map<std::type_index, Entry> _byType;
};

}  // namespace Platform
