#pragma once
// Resources: loading from the game's data folder (by default "assets", relative to the
// working directory). Paths are relative to that folder, use '/', and leave out the
// ".json" extension: "Levels/Level_1" is <root>/Levels/Level_1.json.
//
// Three kinds of file:
//   template    an object hierarchy (format in HierarchyBuilder.h), which may hold
//               instances of other templates with changes of their own. LoadTemplate gives
//               its root, which is not part of the live scene: template objects never
//               get lifecycle hooks, are never updated and are invisible to Find,
//               FindObjectOfType, ForEachObject and the scene's roots. Instantiate makes
//               live copies. Template objects are never active in the hierarchy, so
//               GetComponentInChildren on one needs includeInactive = true.
//   scene file  the same format; LoadIntoScene builds it as live objects.
//   data asset  {"type": "GateData", "fields": {...}} (see DataAsset.h).
// Files are JSON and may hold // and /* */ comments. In any file a reference field may name an
// object of the same file {"object": "A/B"}, a data asset {"asset": "Gates/SpeedGate"} or a
// template {"template": "Cars/Car"}.
//
// Templates and data assets are loaded once per path and shared; they belong to the
// current engine and go with it (or with UnloadAll). Every failed load logs one error
// naming the file, the object, the component and the field at fault, and returns null;
// nothing of a failed load is left anywhere.

#include <filesystem>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "platform/core/GameObject.h"
#include "platform/resources/DataAsset.h"
#include "platform/resources/ResourceLoading.h"

namespace Platform {

class Resources {
public:
    // Where paths start; affects later loads, not what is already loaded.
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();

    // The template's root object, or null ("Resource not found: <path>" when the file is
    // missing).
    static GameObject* LoadTemplate(std::string_view path);
    // A template read from JSON text rather than a file, not cached; `label` stands for
    // the file name in messages. For tests and tools.
    static GameObject* LoadTemplateFromText(std::string_view label, std::string_view text);

    // The shared data asset, of whatever type the file names, or null.
    static DataAsset* LoadAsset(std::string_view path);
    // The data asset as a T, or null; a file of another type logs an error naming both.
    // Load<GameObject> loads a template.
    template <typename T>
    static T* Load(std::string_view path);

    // Builds a scene file as live objects at the scene root and brings them to life
    // (Awake and OnEnable run before it returns), keeping the file's names. Each call
    // builds a new set. Returns the root, or null with nothing added to the scene.
    static GameObject* LoadIntoScene(std::string_view path);

    // Reads the template again from disk with everything it reaches, for the loads that
    // follow (see ResourceCache::ReloadTemplate). A failure is logged like any other and
    // also returned, for callers that show it; what was loaded before stays as it was.
    static LoadResult<GameObject> ReloadTemplate(std::string_view path);

    // Frees the current engine's templates and data assets; Refs to them read null.
    static void UnloadAll();

private:
    static void ReportWrongType(std::string_view path, const DataAsset& asset,
                                std::type_index wanted);
};

template <typename T>
T* Resources::Load(std::string_view path) {
    if constexpr (std::is_same_v<T, GameObject>) {
        return LoadTemplate(path);
    } else {
        static_assert(std::is_base_of_v<DataAsset, T>,
                      "Resources::Load takes a data asset type or GameObject");
        DataAsset* asset = LoadAsset(path);
        if (!asset)
            return nullptr;
        if (auto* typed = dynamic_cast<T*>(asset))
            return typed;
        ReportWrongType(path, *asset, std::type_index(typeid(T)));
        return nullptr;
    }
}

}  // namespace Platform
