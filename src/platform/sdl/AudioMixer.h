#pragma once
// The software mixer behind the SDL sound output: the playing voices summed into
// interleaved stereo float frames at the output rate.
//
// Each voice holds a share of its clip's samples (no copy). It plays at clipRate /
// outputRate × pitch source frames per output frame (linear interpolation between
// frames), at its volume × the master volume; mono clips go to both sides, clips with more
// than two channels give their first two. A looping voice wraps around, any other one is
// dropped when it passes its end. Clips without samples add no voice. While the output is
// paused (or a voice is), nothing advances and silence (or nothing from that voice) is
// mixed.
//
// The sum goes through a limiter instead of being cut off: when it would pass kCeiling
// the gain drops at once, just enough to keep the peak at the ceiling, and recovers over
// about kReleaseSeconds once the sum is quieter again. A mix that stays under the ceiling
// passes unchanged. Nothing is clipped, however many sounds play at once.
//
// Memory: room for kMaxVoices voices is taken at construction; neither Play nor Mix
// allocates. A Play while every slot is taken replaces the voice that has played longest,
// preferring one-shots over loops.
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
    static constexpr int kMaxVoices = 48;
    static constexpr float kCeiling = 0.95f;
    static constexpr float kReleaseSeconds = 0.1f;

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
    int VoiceCount() const;
    // The limiter's gain after the last Mix: 1 when it did not act.
    float LimiterGain() const;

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
        std::uint64_t started = 0;  // order of the Play calls
    };

    Voice* Find(VoiceId voice);
    // The slot a new voice takes when all are in use.
    Voice& Victim();
    // Adds the voice into the output; false when it has ended.
    bool MixVoice(Voice& voice, float* out, int frames) const;
    void Limit(float* out, int frames);
    static float Sample(const Voice& voice, int frame, int channel);

    mutable std::mutex _mutex;
    std::vector<Voice> _voices;
    int _outputRate;
    float _masterVolume = 1;
    bool _paused = false;
    std::uint64_t _plays = 0;
    float _limiterGain = 1;
    float _releaseStep = 0;  // per output frame
};

}  // namespace Platform::Sdl
