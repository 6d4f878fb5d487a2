#include "platform/resources/DataAssetRegistry.h"

#include "platform/core/Log.h"
#include "platform/resources/ResourceLoading.h"

namespace Platform {

DataAssetRegistry& DataAssetRegistry::Instance() {
    static DataAssetRegistry registry;
    return registry;
}

void DataAssetRegistry::Add(std::string typeName, std::type_index type, Factory factory) {
    if (_byName.contains(typeName)) {
        if (_byName.at(typeName) != type)
            Debug::LogError("Data asset type name '" + typeName + "' is registered twice.");
        return;
    }
    _byName.emplace(typeName, type);
    _byType.emplace(type, Entry{std::move(typeName), std::move(factory)});
}

std::unique_ptr<DataAsset> DataAssetRegistry::Create(std::string_view typeName) const {
    auto name = _byName.find(std::string(typeName));
    if (name == _byName.end())
        return nullptr;
    return _byType.at(name->second).factory();
}

bool DataAssetRegistry::IsRegistered(std::string_view typeName) const {
    return _byName.contains(std::string(typeName));
}

std::string_view DataAssetRegistry::NameOf(const DataAsset& asset) const {
    auto entry = _byType.find(std::type_index(typeid(asset)));
    return entry == _byType.end() ? std::string_view() : std::string_view(entry->second.name);
}

std::string DataAssetRegistry::DisplayName(std::type_index type) const {
    auto entry = _byType.find(type);
    return entry == _byType.end() ? ReadableTypeName(type.name()) : entry->second.name;
}

}  // namespace Platform
