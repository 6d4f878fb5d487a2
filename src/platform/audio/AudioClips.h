#pragma once
// Clips loaded from WAV files, cached per engine by their full path.
//
// Paths are relative to the root folder (default "assets", relative to the working
// directory; the application points it at its assets folder, as for Resources); an
// absolute path is used as is. Changing the root affects later loads only.
//
// The cache belongs to the current engine's AudioSystem and goes with it, or with
// Clear(): Refs to its clips read null afterwards, and sources playing them stop. A path
// that fails is remembered as failed too, so its error is logged once, not at every
// request, until Clear(). Without an AudioSystem, Load logs an error and gives null.

#include <filesystem>
#include <map>
#include <memory>
#include <string_view>

#include "platform/audio/AudioClip.h"

namespace Platform {

class AudioClips {
public:
    // The cached clip, loading it on first use; null (error logged) when it cannot be loaded.
    static AudioClip* Load(std::string_view path);
    // As Load, but a path with no file behind it gives null without a message: for sounds
    // that content may or may not supply. A file that exists and cannot be read is still
    // reported. Without an AudioSystem it gives null silently too.
    static AudioClip* LoadIfPresent(std::string_view path);
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();
    // Frees the current engine's clips and forgets its failures.
    static void Clear();
};

// One engine's clips, held by its AudioSystem.
class AudioClipCache {
public:
    AudioClip* Load(const std::filesystem::path& file);
    void Clear() { _clips.clear(); }

private:
    // A null entry records a file that failed to load.
    std::map<std::filesystem::path, std::unique_ptr<AudioClip>> _clips;
};

}  // namespace Platform
