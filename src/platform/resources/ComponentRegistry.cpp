#include "platform/resources/ComponentRegistry.h"

#include "platform/core/Log.h"

namespace Platform {

ComponentRegistry& ComponentRegistry::Instance() {
    static ComponentRegistry registry;
    return registry;
}

void ComponentRegistry::Add(std::string typeName, std::type_index type, Factory factory) {
    if (_byName.contains(typeName)) {
        if (_byName.at(typeName) != type) {
            Debug::LogError("Component type name '" + typeName + "' is registered twice.");
        }
        return;
    }
    _byName.emplace(typeName, type);
    _byType.emplace(type, Entry{std::move(typeName), std::move(factory)});
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view typeName) const {
    auto name = _byName.find(std::string(typeName));
    if (name == _byName.end()) return nullptr;
    return _byType.at(name->second).factory();
}

std::unique_ptr<Component> ComponentRegistry::CreateLike(const Component& component) const {
    auto entry = _byType.find(std::type_index(typeid(component)));
    return entry == _byType.end() ? nullptr : entry->second.factory();
}

bool ComponentRegistry::IsRegistered(std::string_view typeName) const {
    return _byName.contains(std::string(typeName));
}

std::string_view ComponentRegistry::NameOf(const Component& component) const {
    auto entry = _byType.find(std::type_index(typeid(component)));
    return entry == _byType.end() ? std::string_view() : std::string_view(entry->second.name);
}

}  // namespace Platform
