/*
 * Loads templates, scene objects and data assets from JSON resource files, and keeps templates and
 * assets by path for later requests. A request looks in the map, then checks that the path is not
 * already being loaded, then reads, parses and builds. The cache passes itself to the builders as
 * the source of references, so one load can start others, and `_loading` holds the chain of open
 * paths. A reload gathers its results apart and merges them only if the requested template was
 * built.
 */
#include "platform/resources/ResourceCache.h"

#include <algorithm>
#include <cassert>
#include <fstream>
#include <sstream>

#include "platform/resources/DataAssetRegistry.h"
#include "platform/resources/HierarchyBuilder.h"
#include "platform/resources/Instantiate.h"
#include "platform/resources/JsonFieldReader.h"
#include "platform/resources/JsonParse.h"
#include "platform/resources/Resources.h"

namespace Platform {

using nlohmann::json;

namespace {

std::string FileLabel(std::string_view path) {
    return std::string(path) + ".json";
}

// The text of the resource file, or "Resource not found: <path>" in `error`.
bool ReadResourceText(std::string_view path, std::string& text, std::string& error) {
    std::filesystem::path file = Resources::Root() / FileLabel(path);
    std::ifstream stream;
    // Tested first because some platforms let a stream open a directory. Binary mode keeps the
    // bytes as they are in the file, so the parser's positions match it.
    if (std::filesystem::is_regular_file(file))
        stream.open(file, std::ios::binary);
    if (!stream.is_open()) {
        error = "Resource not found: " + std::string(path);
        return false;
    }
    std::ostringstream contents;
    // An empty file still counts as found: the text stays empty and the parser reports it.
    contents << stream.rdbuf();
    text = std::move(contents).str();
    return true;
}

// Parses `text`, which may hold // and /* */ comments; "" or the parser's complaint with
// its position.
std::string ParseDocument(const std::string& label, std::string_view text, json& document) {
    JsonProblem problem = ParseJson(text, document, true);
    return problem.Failed() ? label + ": not valid JSON: " + problem.Describe() : std::string();
}

// Marks a path as being loaded for as long as it lives.
class LoadingMark {
public:
    // Marks nest by scope, so the last path added is the first removed, on early returns as well.
    LoadingMark(std::vector<std::string>& loading, std::string_view path) : _loading(loading) {
        _loading.emplace_back(path);
    }
    ~LoadingMark() { _loading.pop_back(); }
    LoadingMark(const LoadingMark&) = delete;
    LoadingMark& operator=(const LoadingMark&) = delete;

private:
    std::vector<std::string>& _loading;
};

}  // namespace

ResourceCache::ResourceCache(RoutineScheduler& routines)
    : _routines(routines), _templates(std::make_unique<Scene>(routines)) {}

ResourceCache::~ResourceCache() = default;

// The first call for an engine adds the cache as one of its systems; later calls find that one.
ResourceCache& ResourceCache::Of(Engine& engine) {
    if (auto* cache = engine.GetSystem<ResourceCache>())
        return *cache;
    return engine.AddSystem<ResourceCache>(engine.GetRoutines());
}

// With "M", "A" and "B" being loaded, a request for "A" gives: "A" refers back to itself: "A" ->
// "B" -> "A". "M" is left out because it only leads to the circle. Templates and assets share the
// list, so a circle through both kinds is found too.
std::string ResourceCache::CheckNotLoading(std::string_view path) const {
    auto first = std::find(_loading.begin(), _loading.end(), path);
    if (first == _loading.end())
        return {};
    std::string chain;
    for (auto loading = first; loading != _loading.end(); ++loading)
        chain += "\"" + *loading + "\" -> ";
    return "\"" + std::string(path) + "\" refers back to itself: " + chain + "\"" +
           std::string(path) + "\"";
}

LoadResult<GameObject> ResourceCache::TemplateFor(std::string_view path) {
    TemplateMap& templates = Templates();
    auto cached = templates.find(std::string(path));
    // An entry whose Ref no longer holds an object does not count as cached; the file is loaded
    // again and the entry overwritten.
    if (cached != templates.end() && cached->second)
        return {cached->second.Get(), {}};
    if (std::string circle = CheckNotLoading(path); !circle.empty())
        return LoadResult<GameObject>::Fail(std::move(circle));
    std::string text, error;
    if (!ReadResourceText(path, text, error))
        return LoadResult<GameObject>::Fail(std::move(error));
    // Set only after the circle check, which would otherwise find this very path. It lasts through
    // the build, where nested requests need to see it.
    LoadingMark mark(_loading, path);
    LoadResult<GameObject> built = BuildHierarchy(*_templates, FileLabel(path), text);
    // A failed build is not stored, so the next request reads the file again.
    if (built.value)
        templates[std::string(path)] = Ref<GameObject>(built.value);
    return built;
}

LoadResult<GameObject> ResourceCache::ReloadTemplate(std::string_view path) {
    assert(!_reload && _loading.empty() && "A reload cannot start while a file is being loaded");
    _reload = std::make_unique<Reload>();
    LoadResult<GameObject> built = TemplateFor(path);
    // Taken out of the member before merging or discarding, so the cache is back in its normal
    // state whichever way the load went. What is left in the Reload is freed when this method
    // returns.
    std::unique_ptr<Reload> reload = std::move(_reload);
    if (built.value)
        KeepReload(*reload);
    else
        DiscardReload(*reload);
    return built;
}

void ResourceCache::KeepReload(Reload& reload) {
    for (auto& [path, root] : reload.templates)
        _templatesByPath[path] = root;
    for (auto& [path, asset] : reload.assets) {
        std::unique_ptr<DataAsset>& slot = _assets[path];
        // AssetFor hands out plain pointers, so the old asset is set aside instead of destroyed.
        // It is released by Clear.
        if (slot)
            _replacedAssets.push_back(std::move(slot));
        slot = std::move(asset);
    }
}

void ResourceCache::DiscardReload(Reload& reload) {
    for (auto& [path, root] : reload.templates) {
        if (root)
            _templates->RequestDestroy(*root);
    }
    // Destroys the roots at once, while the assets loaded with them still exist; those go
    // afterwards with the Reload.
    _templates->ProcessDestroys();
}

// Nothing is stored by path here, so each call builds another hierarchy among the templates.
LoadResult<GameObject> ResourceCache::TemplateFromText(std::string_view label,
                                                       std::string_view text) {
    return BuildHierarchy(*_templates, std::string(label), text);
}

LoadResult<GameObject> ResourceCache::SceneObjects(std::string_view path, Scene& scene) {
    std::string text, error;
    if (!ReadResourceText(path, text, error))
        return LoadResult<GameObject>::Fail(std::move(error));
    // Built aside first, so that a broken file leaves no trace in the live scene, then
    // copied over exactly as Instantiate copies (fields and internal references alike).
    Scene staging(_routines);
    LoadResult<GameObject> built = BuildHierarchy(staging, FileLabel(path), text);
    if (!built.value)
        return built;
    // The copy keeps the root's own name, without "(Clone)", and is finished before `staging` and
    // the objects in it are destroyed on return.
    return {&Detail::CloneHierarchy(*built.value, scene, nullptr, built.value->name()), {}};
}

LoadResult<GameObject> ResourceCache::BuildHierarchy(Scene& scene, const std::string& label,
                                                     std::string_view text) {
    json document;
    // Parsing comes before the builder, so a syntax error creates nothing in `scene`.
    if (std::string error = ParseDocument(label, text, document); !error.empty())
        return LoadResult<GameObject>::Fail(std::move(error));
    return HierarchyBuilder(scene, label, *this).Build(document);
}

LoadResult<DataAsset> ResourceCache::AssetFor(std::string_view path) {
    AssetMap& assets = Assets();
    auto cached = assets.find(std::string(path));
    // Being in the map is enough, unlike for templates, because the cache owns its assets.
    if (cached != assets.end())
        return {cached->second.get(), {}};
    if (std::string circle = CheckNotLoading(path); !circle.empty())
        return LoadResult<DataAsset>::Fail(std::move(circle));
    std::string text, error;
    if (!ReadResourceText(path, text, error))
        return LoadResult<DataAsset>::Fail(std::move(error));
    LoadingMark mark(_loading, path);
    return BuildAsset(path, FileLabel(path), text);
}

LoadResult<DataAsset> ResourceCache::BuildAsset(std::string_view path, const std::string& label,
                                                std::string_view text) {
    json document;
    if (std::string error = ParseDocument(label, text, document); !error.empty())
        return LoadResult<DataAsset>::Fail(std::move(error));
    // A document that is an array or a bare value gets the end iterator, so one check covers both
    // a wrong document and a missing type.
    auto type = document.is_object() ? document.find("type") : document.end();
    if (type == document.end() || !type->is_string())
        return LoadResult<DataAsset>::Fail(label + ": expected an object with a \"type\" string");
    std::unique_ptr<DataAsset> asset =
        DataAssetRegistry::Instance().Create(type->get<std::string>());
    const std::string place = label + ": asset \"" + type->get<std::string>() + "\"";
    if (!asset)
        return LoadResult<DataAsset>::Fail(place + ": unknown data asset type");

    FieldReadState state;
    state.objectReferencesAllowed = false;
    state.source = this;
    // Visits no fields, so any top-level member other than "type" and "fields" is reported as
    // unknown. It shares `state` with the read below, and both can add a failure to the same
    // report.
    JsonFieldReader::Read(document, label, state, [](FieldVisitor&) {}, {"type", "fields"});
    auto fields = document.find("fields");
    // Without "fields" the asset keeps its defaults and still has to pass Validate.
    if (fields != document.end()) {
        if (!fields->is_object())
            state.Fail(place + ": field \"fields\": expected an object");
        else
            JsonFieldReader::Read(*fields, place, state,
                                  [&](FieldVisitor& visitor) { asset->Reflect(visitor); });
    }
    if (state.Failed())
        return LoadResult<DataAsset>::Fail(state.Report());
    // Runs only once every field has been read without a failure, so it never judges a half-read
    // asset.
    if (std::string problem = asset->Validate(); !problem.empty())
        return LoadResult<DataAsset>::Fail(place + ": " + problem);

    asset->_path = std::string(path);
    // Stored as the last step: on each failure above, the asset is freed and the path stays
    // uncached. The returned pointer is to the asset itself, so later additions to the map do not
    // move it.
    DataAsset& stored = *(Assets()[std::string(path)] = std::move(asset));
    return {&stored, {}};
}

// Ends the life of every cached asset, including those set aside by reloads, and of the scene
// holding the templates. Pointers handed out earlier must not be used after this.
void ResourceCache::Clear() {
    assert(_loading.empty() && "Resources may not be cleared while a file is being loaded");
    _templatesByPath.clear();
    _assets.clear();
    _replacedAssets.clear();
    _templates = std::make_unique<Scene>(_routines);
}

}  // namespace Platform
