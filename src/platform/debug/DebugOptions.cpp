/*
 * Collects options from containers that stay owned by game code. The registry's list and each
 * container's _registry pointer refer to each other, and registering, unregistering and both
 * destructors change the two sides together. Look-ups build on List, which walks the containers
 * afresh on each call, so nothing needs refreshing when options are added.
 */
#include "platform/debug/DebugOptions.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace Platform {

DebugOptionContainer::~DebugOptionContainer() {
    if (_registry)
        _registry->Unregister(*this);
}

DebugOptionContainer& DebugOptionContainer::Category(std::string category) {
    _category = std::move(category);
    return *this;
}

DebugOptionContainer& DebugOptionContainer::Add(DebugOption option) {
    // Growing the vector can move its options, so pointers taken earlier from List, InCategory or
    // Find must not be used after an option is added to the same container.
    _options.push_back(std::move(option));
    return *this;
}

DebugOptionContainer& DebugOptionContainer::Action(std::string name, std::function<void()> action) {
    // The current category is copied into the option, so a later Category call leaves options
    // already described where they are.
    return Add(DebugOption::Action(_category, std::move(name), std::move(action)));
}

DebugOptionContainer& DebugOptionContainer::Toggle(std::string name, std::function<bool()> get,
                                                   std::function<void(bool)> set) {
    return Add(DebugOption::Toggle(_category, std::move(name), std::move(get), std::move(set)));
}

DebugOptionContainer& DebugOptionContainer::Int(std::string name, std::function<int()> get,
                                                std::function<void(int)> set, int min, int max) {
    return Add(
        DebugOption::Int(_category, std::move(name), std::move(get), std::move(set), min, max));
}

DebugOptionContainer& DebugOptionContainer::Float(std::string name, std::function<float()> get,
                                                  std::function<void(float)> set, float min,
                                                  float max) {
    return Add(
        DebugOption::Float(_category, std::move(name), std::move(get), std::move(set), min, max));
}

DebugOptionContainer& DebugOptionContainer::Text(std::string name,
                                                 std::function<std::string()> get) {
    return Add(DebugOption::Text(_category, std::move(name), std::move(get)));
}

DebugOptions::~DebugOptions() {
    // Clearing the back pointers keeps a container that outlives the registry from calling
    // Unregister on it in its own destructor.
    for (DebugOptionContainer* container : _containers)
        container->_registry = nullptr;
}

DebugOptions* DebugOptions::Instance() {
    Engine* engine = Engine::TryCurrent();
    auto* system = engine ? engine->GetSystem<DebugOptionsSystem>() : nullptr;
    // Null both without a current engine and when the engine has no DebugOptionsSystem, so callers
    // must test the result.
    return system ? &system->GetOptions() : nullptr;
}

void DebugOptions::Register(DebugOptionContainer& container) {
    if (container._registry == this)
        return;
    // Leaving the old registry first keeps a container in one list at most; its destructor
    // unregisters from only the one that _registry names.
    if (container._registry)
        container._registry->Unregister(container);
    container._registry = this;
    _containers.push_back(&container);
}

void DebugOptions::Unregister(DebugOptionContainer& container) {
    if (container._registry != this)
        return;
    container._registry = nullptr;
    std::erase(_containers, &container);
}

bool DebugOptions::IsRegistered(const DebugOptionContainer& container) const {
    return container._registry == this;
}

std::vector<DebugOption*> DebugOptions::List() const {
    std::vector<DebugOption*> all;
    for (DebugOptionContainer* container : _containers) {
        for (DebugOption& option : container->_options)
            all.push_back(&option);
    }
    return all;
}

std::vector<std::string> DebugOptions::Categories() const {
    std::vector<std::string> categories;
    for (DebugOption* option : List()) {
        // The linear search keeps first-seen order, which a sorted set would lose.
        if (std::find(categories.begin(), categories.end(), option->Category()) == categories.end())
            categories.push_back(option->Category());
    }
    return categories;
}

std::vector<DebugOption*> DebugOptions::InCategory(std::string_view category) const {
    std::vector<DebugOption*> found = List();
    std::erase_if(found,
                  [category](DebugOption* option) { return option->Category() != category; });
    return found;
}

DebugOption* DebugOptions::Find(std::string_view name) const {
    for (DebugOption* option : List()) {
        if (option->name() == name)
            return option;
        const std::string& category = option->Category();
        // The length test comes first: it guarantees that the separator's index exists and that
        // category and name cannot overlap. For "Cheats/God mode" it is 6 + 1 + 8 = 15, with the
        // slash at index 6. Both forms are tried on one option before the next, so an earlier
        // match on either form wins.
        if (name.size() == category.size() + 1 + option->name().size() &&
            name.starts_with(category) && name[category.size()] == '/' &&
            name.ends_with(option->name()))
            return option;
    }
    return nullptr;
}

bool DebugOptions::Invoke(std::string_view name) {
    DebugOption* option = Find(name);
    if (!option) {
        Debug::LogWarning("Debug option '" + std::string(name) + "' does not exist.");
        return false;
    }
    // An action or toggle has already run when this returns true; on false nothing was changed,
    // and only the warning is left to give.
    if (!option->Invoke()) {
        Debug::LogWarning("Debug option '" + std::string(name) +
                          "' is a value, not an action or a toggle.");
        return false;
    }
    return true;
}

}  // namespace Platform
