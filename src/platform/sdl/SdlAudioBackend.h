#pragma once
// The sound output on an SDL audio device: the AudioSystem's requests go to an
// AudioMixer that the device's callback pulls stereo float frames from.
//
// Open() starts SDL's audio subsystem and the default output device. When either fails
// (no sound card, no audio server) it logs one warning and hands back the null backend,
// so the game runs silent instead of stopping. The backend owns its device and its share
// of SDL's audio subsystem; it may outlive the window.

#include <SDL.h>

#include <memory>

#include "platform/audio/AudioBackend.h"
#include "platform/sdl/AudioMixer.h"

namespace Platform::Sdl {

class SdlAudioBackend : public AudioBackend {
public:
    static std::unique_ptr<AudioBackend> Open();
    ~SdlAudioBackend() override;

    void PlayVoice(VoiceId voice, const AudioClip& clip, const VoiceSettings& settings) override;
    void StopVoice(VoiceId voice) override;
    void SetVoicePaused(VoiceId voice, bool paused) override;
    void SetVoiceVolume(VoiceId voice, float volume) override;
    void SetVoicePitch(VoiceId voice, float pitch) override;
    void SetMasterVolume(float volume) override;
    void SetPaused(bool paused) override;

    int OutputRate() const { return _outputRate; }
    const AudioMixer& Mixer() const { return *_mixer; }

private:
    SdlAudioBackend(std::unique_ptr<AudioMixer> mixer, SDL_AudioDeviceID device, int rate);
    static void Callback(void* mixer, Uint8* stream, int length);

    std::unique_ptr<AudioMixer> _mixer;
    SDL_AudioDeviceID _device;
    int _outputRate;
};

}  // namespace Platform::Sdl
