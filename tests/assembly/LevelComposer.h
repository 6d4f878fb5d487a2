#pragma once
// Builds a level file from a layout that names shipped templates instead of copying them:
// a node {"template": "Pieces/EnginePiece", "name": "Engine_1", "position": [0, 0, 30]}
// becomes a copy of assets/Pieces/EnginePiece.json under that name and at that position,
// with the copy's object references ({"object": "Bar"}) made relative to the level's root
// ("Pieces/Engine_1/Bar"). Everything else is kept as it is.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace LevelComposer {

using Json = nlohmann::ordered_json;

inline Json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in)
        throw std::runtime_error("cannot read " + file.string());
    std::stringstream text;
    text << in.rdbuf();
    return Json::parse(text.str(), nullptr, true, true);
}

// Object references inside a copied template point from the template's root; in the level
// they point from the level's root, through `path` (the copy's own path).
inline void Reroot(Json& value, const std::string& path) {
    if (value.is_object()) {
        if (value.size() == 1 && value.contains("object") && value["object"].is_string()) {
            const std::string inside = value["object"].get<std::string>();
            value["object"] = inside.empty() ? path : path + "/" + inside;
            return;
        }
        for (auto& [key, child] : value.items())
            Reroot(child, path);
    } else if (value.is_array()) {
        for (auto& child : value)
            Reroot(child, path);
    }
}

inline Json Expand(const Json& node, const std::string& path, const std::filesystem::path& assets) {
    Json result = node;
    if (node.contains("template")) {
        result = ReadJson(assets / (node["template"].get<std::string>() + ".json"));
        result["name"] = node.value("name", result.value("name", std::string("Copy")));
        if (node.contains("position"))
            result["transform"]["position"] = node["position"];
        Reroot(result, path);
    }
    if (result.contains("children")) {
        for (auto& child : result["children"]) {
            const std::string name = child.value("name", std::string());
            child = Expand(child, path.empty() ? name : path + "/" + name, assets);
        }
    }
    return result;
}

inline std::string ComposeLevel(const std::filesystem::path& layout,
                                const std::filesystem::path& assets) {
    return Expand(ReadJson(layout), "", assets).dump(1);
}

}  // namespace LevelComposer
