/*
 * Turns a path into a cached clip: the static functions join it to the root folder and hand it to
 * the cache of the current engine's AudioSystem. The root is shared by the whole process, while
 * the clips belong to one engine. Callers get plain pointers that the cache owns.
 */
#include "platform/audio/AudioClips.h"

#include <string>
#include <system_error>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/WavDecoder.h"
#include "platform/core/Log.h"

namespace Platform {
namespace {

std::filesystem::path& RootPath() {
    static std::filesystem::path root = "assets";
    return root;
}

AudioSystem* CurrentSystem() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->GetSystem<AudioSystem>() : nullptr;
}

}  // namespace

AudioClip* AudioClipCache::Load(const std::filesystem::path& file) {
    // Presence decides, not the value: a remembered failure returns its null here without reading
    // the file again.
    if (auto found = _clips.find(file); found != _clips.end())
        return found->second.get();
    auto clip = LoadWavFile(file);
    // Taken before the move below, which leaves clip empty.
    AudioClip* loaded = clip.get();
    _clips.emplace(file, std::move(clip));
    return loaded;
}

AudioClip* AudioClips::Load(std::string_view path) {
    AudioSystem* system = CurrentSystem();
    if (!system) {
        Debug::LogError("Audio clip '" + std::string(path) +
                        "' cannot be loaded: the engine has no AudioSystem to hold it.");
        return nullptr;
    }
    return system->Clips().Load(RootPath() / std::filesystem::path(path));
}

AudioClip* AudioClips::LoadIfPresent(std::string_view path) {
    AudioSystem* system = CurrentSystem();
    if (!system || path.empty())
        return nullptr;
    const std::filesystem::path file = RootPath() / std::filesystem::path(path);
    std::error_code error;
    // The error_code overload does not throw; a failed check counts as no file. Nothing is cached
    // then, so a file that appears later is found.
    if (!std::filesystem::is_regular_file(file, error))
        return nullptr;
    return system->Clips().Load(file);
}

void AudioClips::SetRoot(std::filesystem::path root) {
    RootPath() = std::move(root);
}

const std::filesystem::path& AudioClips::Root() {
    return RootPath();
}

void AudioClips::Clear() {
    if (AudioSystem* system = CurrentSystem())
        system->Clips().Clear();
}

}  // namespace Platform
