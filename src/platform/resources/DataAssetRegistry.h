#pragma once
// The data asset types that files may name in their "type" member. Each is registered
// once at start-up under its type name:
//
//     DataAssetRegistry::Instance().Register<GateData>("GateData");
//
// Registering a name twice for different types keeps the first entry and logs an error
// (a programmer mistake, not a content one); registering the same pair again is harmless.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "platform/resources/DataAsset.h"

namespace Platform {

class DataAssetRegistry {
public:
    using Factory = std::function<std::unique_ptr<DataAsset>()>;

    static DataAssetRegistry& Instance();

    template <typename T>
    void Register(std::string typeName) {
        static_assert(std::is_base_of_v<DataAsset, T>);
        static_assert(std::is_default_constructible_v<T>,
                      "Data assets named in files need a default constructor");
        Add(std::move(typeName), std::type_index(typeid(T)),
            [] { return std::unique_ptr<DataAsset>(std::make_unique<T>()); });
    }

    // Null when the name is unknown.
    std::unique_ptr<DataAsset> Create(std::string_view typeName) const;
    bool IsRegistered(std::string_view typeName) const;
    // The registered name of the asset's exact type; "" when it is not registered.
    std::string_view NameOf(const DataAsset& asset) const;
    // The registered name of `type`, or a readable C++ name when it is not registered
    // (for messages about the type a caller asked for).
    std::string DisplayName(std::type_index type) const;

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
