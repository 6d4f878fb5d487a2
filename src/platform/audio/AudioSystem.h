#pragma once
// The engine's sound service: owns the backend and the clip cache, numbers voices and
// advances the playback of every sounding AudioSource at the start of each frame.
//
// Playback runs on unscaled (real) time, as sound does: a clip of length L stops playing
// after L seconds of frames whatever the time scale (divided by the source's pitch). A sound
// started during a frame counts time from the next frame on.
//
// AudioListener is the global switch over the current engine's AudioSystem: Volume scales
// every voice, playing or yet to come (0 silences the game); Paused pauses the output and
// freezes playback, so sources stay "playing" where they were. Without an AudioSystem the
// listener reads volume 1, not paused, and ignores writes.

#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClips.h"
#include "platform/core/Engine.h"

namespace Platform {

class AudioSource;

class AudioSystem : public EngineSystem {
public:
    explicit AudioSystem(std::unique_ptr<AudioBackend> backend = nullptr);

    AudioBackend& Backend() { return *_backend; }
    // The clips AudioClips::Load gives out while this engine runs.
    AudioClipCache& Clips() { return _clips; }

    float MasterVolume() const { return _masterVolume; }
    void SetMasterVolume(float volume);
    bool paused() const { return _paused; }
    void SetPaused(bool paused);

    void BeginFrame() override;

    // For AudioSource.
    VoiceId NextVoiceId() { return _nextVoice++; }
    // Keeps the source advancing until it has no voice left.
    void Track(AudioSource& source);

private:
    std::unique_ptr<AudioBackend> _backend;
    AudioClipCache _clips;
    std::vector<Ref<AudioSource>> _sounding;
    VoiceId _nextVoice = 1;
    float _masterVolume = 1;
    bool _paused = false;
};

class AudioListener {
public:
    static float Volume();
    // Clamped to 0..1.
    static void SetVolume(float volume);
    static bool Paused();
    static void SetPaused(bool paused);

private:
    static AudioSystem* System();
};

}  // namespace Platform
