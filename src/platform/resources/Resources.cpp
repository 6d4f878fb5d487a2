/*
 * A static front over the current engine's ResourceCache that turns load results into plain
 * pointers and logs failures. A load fetches the cache, calls its matching method and passes the
 * result through ValueOrLog, so the message is logged here, once, and the caller sees only null.
 * The one state kept here is the root path; what has been loaded belongs to the cache.
 */
#include "platform/resources/Resources.h"

#include "platform/core/Log.h"
#include "platform/resources/DataAssetRegistry.h"
#include "platform/resources/ResourceCache.h"

namespace Platform {
namespace {

// A function-local static is built on first call, so the root can be set or read even while other
// static objects are still being initialised.
std::filesystem::path& RootPath() {
    static std::filesystem::path root = "assets";
    return root;
}

ResourceCache& CurrentCache() {
    return ResourceCache::Of(Engine::Instance());
}

template <typename T>
T* ValueOrLog(LoadResult<T> result) {
    if (!result.value)
        Debug::LogError(result.error);
    return result.value;
}

}  // namespace

void Resources::SetRoot(std::filesystem::path root) {
    RootPath() = std::move(root);
}

const std::filesystem::path& Resources::Root() {
    return RootPath();
}

GameObject* Resources::LoadTemplate(std::string_view path) {
    return ValueOrLog(CurrentCache().TemplateFor(path));
}

GameObject* Resources::LoadTemplateFromText(std::string_view label, std::string_view text) {
    return ValueOrLog(CurrentCache().TemplateFromText(label, text));
}

DataAsset* Resources::LoadAsset(std::string_view path) {
    return ValueOrLog(CurrentCache().AssetFor(path));
}

GameObject* Resources::LoadIntoScene(std::string_view path) {
    Scene& scene = Engine::Instance().GetScene();
    GameObject* root = ValueOrLog(CurrentCache().SceneObjects(path, scene));
    // The whole hierarchy is built before this call, so the first hooks to run already find the
    // file's other objects in place.
    if (root)
        scene.BringToLife(*root);
    return root;
}

LoadResult<GameObject> Resources::ReloadTemplate(std::string_view path) {
    // ValueOrLog would drop the message, which the caller is to receive as well, so the logging is
    // done by hand.
    LoadResult<GameObject> result = CurrentCache().ReloadTemplate(path);
    if (!result.value)
        Debug::LogError(result.error);
    return result;
}

void Resources::UnloadAll() {
    // Asks for an existing cache instead of going through CurrentCache, which would add one to the
    // engine just to clear it.
    if (Engine* engine = Engine::TryCurrent()) {
        if (auto* cache = engine->GetSystem<ResourceCache>())
            cache->Clear();
    }
}

void Resources::ReportWrongType(std::string_view path, const DataAsset& asset,
                                std::type_index wanted) {
    const DataAssetRegistry& registry = DataAssetRegistry::Instance();
    // typeid on the reference gives the asset's actual type, so the message reads like: Resource
    // "Gates/SpeedGate" is a GateData, not a CarData.
    Debug::LogError("Resource \"" + std::string(path) + "\" is a " +
                    registry.DisplayName(typeid(asset)) + ", not a " +
                    registry.DisplayName(wanted));
}

}  // namespace Platform
