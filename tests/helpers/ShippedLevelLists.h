#pragma once
// The level lists of the shipped game scene (assets/Scenes/Game.json): the names its
// LevelController's "_levelList" (runner levels) or "_dragLevelList" (drag races) holds,
// in play order; empty when the scene cannot be read.

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace TestSupport {

inline std::vector<std::string> ShippedLevelList(const std::string& field) {
    std::ifstream file(std::string(BRISA_ASSETS_DIR) + "/Scenes/Game.json");
    const nlohmann::json scene = nlohmann::json::parse(file, nullptr, false, true);
    std::vector<std::string> names;
    std::function<void(const nlohmann::json&)> visit = [&](const nlohmann::json& node) {
        for (const auto& component : node.value("components", nlohmann::json::array()))
            if (component.value("type", "") == "LevelController")
                names = component["fields"][field].get<std::vector<std::string>>();
        for (const auto& child : node.value("children", nlohmann::json::array()))
            visit(child);
    };
    if (!scene.is_discarded())
        visit(scene);
    return names;
}

inline std::vector<std::string> ShippedRunnerLevels() {
    return ShippedLevelList("_levelList");
}

inline std::vector<std::string> ShippedDragLevels() {
    return ShippedLevelList("_dragLevelList");
}

}  // namespace TestSupport
