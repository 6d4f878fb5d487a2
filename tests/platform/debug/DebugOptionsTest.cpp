/*
 * Exercises a registry that gathers debug options from containers owned by other objects. A
 * container describes actions, toggles, values and texts through callbacks, and the registry
 * lists, finds and invokes them by name. The options hold no state of their own in these tests:
 * every read and write goes through to the owner. The last test shows when an engine system makes
 * its registry the current one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Log.h"
#include "platform/debug/DebugOptions.h"

using namespace Platform;

namespace {

// A stand-in for a game object that offers debug options over its own state.
struct Cheats {
    int coins = 0;
    bool godMode = false;
    int level = 1;
    float speed = 1;
    DebugOptionContainer debug;

    // A category holds for the options that follow it until the next one is named. The callbacks
    // capture this object's address, so a Cheats must not be copied or moved once it is built.
    Cheats() {
        debug.Category("Cheats")
            .Action("Add coins", [this] { coins += 1000; })
            .Toggle(
                "God mode", [this] { return godMode; }, [this](bool on) { godMode = on; })
            .Category("Level")
            .Int(
                "Level", [this] { return level; }, [this](int value) { level = value; }, 1, 20)
            .Float(
                "Speed", [this] { return speed; }, [this](float value) { speed = value; }, 0.5f, 3)
            .Text("Summary", [this] { return "level " + std::to_string(level); });
    }
};

// Joins category and name into the same path that Find and Invoke accept.
std::vector<std::string> Names(const std::vector<DebugOption*>& options) {
    std::vector<std::string> names;
    for (const DebugOption* option : options)
        names.push_back(option->Category() + "/" + option->name());
    return names;
}

}  // namespace

TEST(DebugOptions, ListsOptionsInRegistrationOrderByCategory) {
    DebugOptions options;
    Cheats cheats;
    DebugOptionContainer extra;
    // Added without naming a category, so the option is listed under General.
    extra.Action("Reset save", [] {});
    options.Register(cheats.debug);
    options.Register(extra);
    // Registering a container a second time neither doubles its options nor moves them behind the
    // later ones.
    options.Register(cheats.debug);

    EXPECT_EQ(Names(options.List()),
              (std::vector<std::string>{"Cheats/Add coins", "Cheats/God mode", "Level/Level",
                                        "Level/Speed", "Level/Summary", "General/Reset save"}));
    EXPECT_EQ(options.Categories(), (std::vector<std::string>{"Cheats", "Level", "General"}));
    EXPECT_EQ(Names(options.InCategory("Cheats")),
              (std::vector<std::string>{"Cheats/Add coins", "Cheats/God mode"}));

    // The container is already registered, so the list has to be built from its present content: 5
    // options of the cheats plus 2 here.
    extra.Toggle(
        "Late", [] { return true; }, [](bool) {});
    EXPECT_EQ(options.List().size(), 7u) << "an option added later shows at once";
}

TEST(DebugOptions, InvokesActionsAndTogglesAndKeepsValuesInTheirLimits) {
    ScopedLogCapture log;
    DebugOptions options;
    Cheats cheats;
    options.Register(cheats.debug);

    // A bare name and the full path reach the same action, hence 2000 coins after two calls.
    EXPECT_TRUE(options.Invoke("Add coins"));
    EXPECT_TRUE(options.Invoke("Cheats/Add coins"));
    EXPECT_EQ(cheats.coins, 2000);
    // Invoking a toggle flips it, here from off to on.
    EXPECT_TRUE(options.Invoke("God mode"));
    EXPECT_TRUE(cheats.godMode);
    EXPECT_EQ(options.Find("God mode")->GetText(), "On");

    DebugOption& level = *options.Find("Level/Level");
    EXPECT_EQ(level.GetKind(), DebugOptionKind::Int);
    // The range given at registration is 1 to 20, so 50 is cut to 20 before the setter sees it. In
    // the same way 0.1 becomes 0.5 below.
    level.SetInt(50);
    EXPECT_EQ(cheats.level, 20);
    EXPECT_EQ(options.Find("Summary")->GetText(), "level 20") << "texts read the live state";
    DebugOption& speed = *options.Find("Speed");
    speed.SetFloat(0.1f);
    EXPECT_FLOAT_EQ(cheats.speed, 0.5f);
    EXPECT_EQ(speed.GetText(), "0.5");

    // A value can't be invoked: the call reports failure and logs a warning, as it does for an
    // unknown name.
    EXPECT_FALSE(options.Invoke("Speed"));
    EXPECT_FALSE(options.Invoke("Fly"));
    EXPECT_TRUE(log.Contains(LogType::Warning, "'Speed' is a value, not an action or a toggle"));
    EXPECT_TRUE(log.Contains(LogType::Warning, "Debug option 'Fly' does not exist"));
}

TEST(DebugOptions, UnregisteringOrDestroyingAContainerRemovesItsOptions) {
    DebugOptions options;
    Cheats kept;
    options.Register(kept.debug);
    {
        // Has the same names as the first container, and both sets are listed: 5 and 5 make 10.
        Cheats temporary;
        options.Register(temporary.debug);
        EXPECT_EQ(options.List().size(), 10u);
    }
    EXPECT_EQ(options.List().size(), 5u) << "a destroyed container leaves by itself";

    // Unlike above, the container lives on here, so it can be registered elsewhere afterwards.
    options.Unregister(kept.debug);
    EXPECT_TRUE(options.List().empty());
    EXPECT_FALSE(options.IsRegistered(kept.debug));
    EXPECT_EQ(options.Find("Add coins"), nullptr);

    auto registry = std::make_unique<DebugOptions>();
    registry->Register(kept.debug);
    registry.reset();  // the container must not point at the gone registry
    options.Register(kept.debug);
    EXPECT_TRUE(options.IsRegistered(kept.debug));
}

TEST(DebugOptions, TheEngineSystemIsTheCurrentRegistry) {
    EXPECT_EQ(DebugOptions::Instance(), nullptr);
    Engine engine;
    // Creating an engine is not enough; the registry becomes current when the system is added.
    EXPECT_EQ(DebugOptions::Instance(), nullptr);
    auto& system = engine.AddSystem<DebugOptionsSystem>();
    EXPECT_EQ(DebugOptions::Instance(), &system.GetOptions());
}
