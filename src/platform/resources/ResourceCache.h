#pragma once
// The loaded resources of one engine: templates and data assets by path, plus the
// private scene that holds template objects. Templates live there as objects that are
// never brought to life, so they get no hooks, are never updated and are invisible to the
// live scene's queries. Everything goes with the engine (or with Clear), so no pointer
// into a cache outlives its engine.
//
// The cache is one of the engine's systems, added on first use (see Of). Systems cannot
// be added while the engine walks them, so an application whose first load may happen
// inside a system callback (a physics contact, say) calls Of(engine) at start-up.
//
// Loads return a LoadResult and log nothing; Resources logs for its callers.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/resources/DataAsset.h"
#include "platform/resources/ResourceLoading.h"

namespace Platform {

class ResourceCache final : public EngineSystem, public ReferenceSource {
public:
    explicit ResourceCache(RoutineScheduler& routines);
    ~ResourceCache() override;

    // The cache of `engine`, added to its systems on first use.
    static ResourceCache& Of(Engine& engine);

    // Loaded once per path, then shared. Paths are relative to Resources::Root() and
    // without the ".json" extension.
    LoadResult<GameObject> TemplateFor(std::string_view path) override;
    LoadResult<DataAsset> AssetFor(std::string_view path) override;
    // A template built from JSON text, owned here but not cached under any path; `label`
    // stands for the file name in messages.
    LoadResult<GameObject> TemplateFromText(std::string_view label, std::string_view text);
    // A scene file's objects built in `scene` (the live one) with the file's own names,
    // not yet brought to life. Nothing is cached, and nothing is left in `scene` on failure.
    LoadResult<GameObject> SceneObjects(std::string_view path, Scene& scene);

    // Reads the template at `path` again from disk, with every template and data asset it
    // reaches (by instance or by reference), and makes the new versions the ones that later
    // loads share. The versions they replace stay valid until Clear, since live objects may
    // still refer to them. On failure nothing changes and the message says what is wrong.
    LoadResult<GameObject> ReloadTemplate(std::string_view path);

    // Frees every template and data asset; Refs to them read null afterwards.
    void Clear();

private:
    LoadResult<GameObject> BuildHierarchy(Scene& scene, const std::string& label,
                                          std::string_view text);
    LoadResult<DataAsset> BuildAsset(std::string_view path, const std::string& label,
                                     std::string_view text);
    // "" when `path` may be loaded now; else why not (it is already being loaded further
    // up, so the files refer to each other in a circle).
    std::string CheckNotLoading(std::string_view path) const;

    using TemplateMap = std::unordered_map<std::string, Ref<GameObject>>;
    using AssetMap = std::unordered_map<std::string, std::unique_ptr<DataAsset>>;
    // What a reload has read so far; loads during a reload look only here.
    struct Reload {
        TemplateMap templates;
        AssetMap assets;
    };
    TemplateMap& Templates() { return _reload ? _reload->templates : _templatesByPath; }
    AssetMap& Assets() { return _reload ? _reload->assets : _assets; }
    void DiscardReload(Reload& reload);
    void KeepReload(Reload& reload);

    RoutineScheduler& _routines;
    std::unique_ptr<Scene> _templates;
    TemplateMap _templatesByPath;
    AssetMap _assets;
    std::vector<std::unique_ptr<DataAsset>> _replacedAssets;  // kept for whoever holds them
    std::unique_ptr<Reload> _reload;
    std::vector<std::string> _loading;  // paths being loaded, outermost first
};

}  // namespace Platform
