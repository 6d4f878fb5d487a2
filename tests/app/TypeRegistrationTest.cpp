// Components and data assets register themselves when the program starts. Every type a
// shipped data file or a test fixture names must therefore be known before any test has
// run: a type that lost its registration line fails here, naming the file.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/DataAssetRegistry.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Files whose point is a type nobody registered (the error paths of the loaders).
const std::set<std::string> kDeliberatelyUnknown = {
    "app/CheckAssets/Broken/UnknownComponent.json",
    "app/CheckAssets/Broken/UnknownAssetType.json",
    "resources/Gates/UnknownType.json",
};

struct NamedTypes {
    std::set<std::string> components;
    std::set<std::string> dataAssets;
};

void CollectComponents(const json& node, std::set<std::string>& components) {
    if (node.is_array()) {
        for (const json& item : node)
            CollectComponents(item, components);
        return;
    }
    if (!node.is_object())
        return;
    if (auto list = node.find("components"); list != node.end() && list->is_array()) {
        for (const json& component : *list) {
            if (component.is_object() && component.contains("type") &&
                component["type"].is_string())
                components.insert(component["type"].get<std::string>());
        }
    }
    for (const auto& [key, value] : node.items())
        CollectComponents(value, components);
}

NamedTypes TypesNamedIn(const fs::path& file) {
    std::ifstream in(file);
    const json root =
        json::parse(in, nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true);
    NamedTypes named;
    if (root.is_discarded())
        return named;  // the loaders' own tests cover files that do not parse
    CollectComponents(root, named.components);
    // A file whose root has a "type" and no hierarchy is a data asset.
    if (root.is_object() && root.contains("type") && root["type"].is_string() &&
        !root.contains("components") && !root.contains("children"))
        named.dataAssets.insert(root["type"].get<std::string>());
    return named;
}

void ExpectEveryNamedTypeRegistered(const fs::path& folder) {
    const auto& components = Platform::ComponentRegistry::Instance();
    const auto& dataAssets = Platform::DataAssetRegistry::Instance();
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".json" ||
            kDeliberatelyUnknown.contains(fs::relative(entry.path(), folder).string()))
            continue;
        ++files;
        const NamedTypes named = TypesNamedIn(entry.path());
        for (const std::string& type : named.components)
            EXPECT_TRUE(components.IsRegistered(type))
                << entry.path() << " names the unregistered component " << type;
        for (const std::string& type : named.dataAssets)
            EXPECT_TRUE(dataAssets.IsRegistered(type))
                << entry.path() << " names the unregistered data asset " << type;
    }
    EXPECT_GT(files, 0) << folder;
}

TEST(TypeRegistration, EveryTypeTheShippedAssetsNameIsRegistered) {
    ExpectEveryNamedTypeRegistered(BRISA_ASSETS_DIR);
}

TEST(TypeRegistration, EveryTypeTheTestFixturesNameIsRegistered) {
    ExpectEveryNamedTypeRegistered(BRISA_TEST_FIXTURES);
}

}  // namespace
