#pragma once
// The software mixer behind the SDL sound output: the playing voices summed into
// interleaved stereo float frames at the output rate.
//
// Each voice keeps its own copy of its clip's samples. It plays at clipRate / outputRate
// × pitch source frames per output frame (linear interpolation between frames), at its
// volume × the master volume; mono clips go to both sides, clips with more than two
// channels give their first two. A looping voice wraps around, any other one is dropped
// when it passes its end. Clips without samples add no voice. The sum is clamped to
// -1..1. While the output is paused (or a voice is), nothing advances and silence (or
// nothing from that voice) is mixed.
//
// Thread safety: Mix runs on the audio device's thread, everything else on the game's;
// one mutex guards the voices, held only for the span of a call.

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace Platform::Sdl {

class AudioMixer {
public:
    explicit AudioMixer(int outputRate = 48000);

    void SetOutputRate(int rate);
    void Play(VoiceId voice, const AudioClip& clip, const VoiceSettings& settings);
    void Stop(VoiceId voice);
    void SetVoicePaused(VoiceId voice, bool paused);
    void SetVoiceVolume(VoiceId voice, float volume);
    void SetVoicePitch(VoiceId voice, float pitch);
    void SetMasterVolume(float volume);
    void SetPaused(bool paused);

    // Overwrites `frames` stereo frames (2 × frames floats) at `out`.
    void Mix(float* out, int frames);
    int voiceCount() const;

private:
    struct Voice {
        VoiceId id = 0;
        std::shared_ptr<const std::vector<std::int16_t>> samples;
        int channels = 1;
        int frames = 0;
        int rate = 48000;
        double position = 0;  // in source frames
        float volume = 1;
        float pitch = 1;
        bool loop = false;
        bool paused = false;
    };

    Voice* Find(VoiceId voice);
    // Adds the voice into the output; false when it has ended.
    bool MixVoice(Voice& voice, float* out, int frames) const;
    static float Sample(const Voice& voice, int frame, int channel);

    mutable std::mutex _mutex;
    std::vector<Voice> _voices;
    int _outputRate;
    float _masterVolume = 1;
    bool _paused = false;
};

}  // namespace Platform::Sdl
