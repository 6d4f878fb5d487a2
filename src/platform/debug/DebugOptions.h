#pragma once
// The debug options console's model: named options grouped by category, which a
// front-end (Dear ImGui in the desktop build) lists and drives.
//
// Game code describes its options in a DebugOptionContainer, usually a member of the
// object that owns the state they touch, and registers the container:
//
//     _debug.Category("Cheats")
//         .Action("Add 1000 coins", [this] { AddCoins(1000); })
//         .Toggle("God mode", [this] { return _god; }, [this](bool on) { _god = on; });
//     if (DebugOptions* options = DebugOptions::Instance()) options->Register(_debug);
//
// A container leaves its registry when it is destroyed, and a registry that goes first
// lets go of its containers, so neither dangles. Options are listed in registration
// order (containers in the order registered, each container's options in the order
// described); options added to a registered container show up at once.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/debug/DebugOption.h"

namespace Platform {

class DebugOptions;

class DebugOptionContainer {
public:
    // Options described before any Category call go under "General".
    DebugOptionContainer() = default;
    ~DebugOptionContainer();
    DebugOptionContainer(const DebugOptionContainer&) = delete;
    DebugOptionContainer& operator=(const DebugOptionContainer&) = delete;

    // The category of the options described after it.
    DebugOptionContainer& Category(std::string category);
    DebugOptionContainer& Action(std::string name, std::function<void()> action);
    DebugOptionContainer& Toggle(std::string name, std::function<bool()> get,
                                 std::function<void(bool)> set);
    DebugOptionContainer& Int(std::string name, std::function<int()> get,
                              std::function<void(int)> set,
                              int min = std::numeric_limits<int>::min(),
                              int max = std::numeric_limits<int>::max());
    DebugOptionContainer& Float(std::string name, std::function<float()> get,
                                std::function<void(float)> set,
                                float min = -std::numeric_limits<float>::infinity(),
                                float max = std::numeric_limits<float>::infinity());
    DebugOptionContainer& Text(std::string name, std::function<std::string()> get);

    std::vector<DebugOption>& GetOptions() { return _options; }

private:
    friend class DebugOptions;
    DebugOptionContainer& Add(DebugOption option);

    std::string _category = "General";
    std::vector<DebugOption> _options;
    DebugOptions* _registry = nullptr;
};

class DebugOptions {
public:
    DebugOptions() = default;
    ~DebugOptions();
    DebugOptions(const DebugOptions&) = delete;
    DebugOptions& operator=(const DebugOptions&) = delete;

    // The current engine's registry (its DebugOptionsSystem's), or null without one.
    static DebugOptions* Instance();

    // Registering again is harmless; a container registered elsewhere moves here.
    void Register(DebugOptionContainer& container);
    // Nothing happens for a container that is not registered here.
    void Unregister(DebugOptionContainer& container);
    bool IsRegistered(const DebugOptionContainer& container) const;

    std::vector<DebugOption*> List() const;
    // In the order they first appear in List.
    std::vector<std::string> Categories() const;
    std::vector<DebugOption*> InCategory(std::string_view category) const;
    // By its name or by "Category/Name"; the first in List order; null when none.
    DebugOption* Find(std::string_view name) const;
    // Invoke on the option found by name (see DebugOption::Invoke); logs a warning and
    // returns false when there is none or it is not an action or a toggle.
    bool Invoke(std::string_view name);

private:
    std::vector<DebugOptionContainer*> _containers;
};

// Holds the engine's registry, for game code and the console front-end to find.
class DebugOptionsSystem : public EngineSystem {
public:
    DebugOptions& GetOptions() { return _options; }

private:
    DebugOptions _options;
};

}  // namespace Platform
