#pragma once
// Sound for a test engine that is recorded instead of heard: an AudioSystem on the null
// backend, the game's own clips (the assets folder as the clip root, restored when the
// recorder goes) and a SoundController to play them. LastClip names the clip of the most
// recent voice started.

#include <filesystem>
#include <memory>
#include <string>

#include "flow/SoundController.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"

namespace TestSupport {

class RecordedSound {
public:
    explicit RecordedSound(Platform::Engine& engine) : _previousRoot(Platform::AudioClips::Root()) {
        auto backend = std::make_unique<Platform::RecordingAudioBackend>();
        _backend = backend.get();
        engine.AddSystem<Platform::AudioSystem>(std::move(backend));
        Platform::AudioClips::SetRoot(BRISA_ASSETS_DIR);
        player =
            &engine.GetScene().CreateObject("Sound").AddComponent<Brisa::Game::SoundController>();
    }
    ~RecordedSound() { Platform::AudioClips::SetRoot(_previousRoot); }
    RecordedSound(const RecordedSound&) = delete;
    RecordedSound& operator=(const RecordedSound&) = delete;

    std::string LastClip() const {
        const Platform::AudioCall* call = _backend->Last(Platform::AudioCallKind::PlayVoice);
        return call ? call->clip : "";
    }
    int VoicesStarted() const { return _backend->Count(Platform::AudioCallKind::PlayVoice); }
    const Platform::RecordingAudioBackend& Backend() const { return *_backend; }

    Brisa::Game::SoundController* player = nullptr;

private:
    std::filesystem::path _previousRoot;
    Platform::RecordingAudioBackend* _backend = nullptr;
};

}  // namespace TestSupport
