#pragma once
// A sound: interleaved 16-bit samples with a channel count and a sample rate.
//
// A clip may also carry only its shape (frames, channels, rate) and no samples: playback
// timing is the same, a backend plays nothing for it. Clips are Objects so that components
// hold them through Ref<AudioClip>; a Ref reads null once the owner (usually the AudioClips
// cache) drops the clip.
//
// The samples are immutable and shared: a backend that plays the clip keeps a share of
// them (sharedSamples) instead of a copy, so starting a sound allocates nothing and a
// voice may outlive the clip that started it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"

namespace Platform {

class AudioClip : public Object {
public:
    // `samples` holds frames × channels values, channel-interleaved, or nothing at all.
    // Channels and sample rate below 1 are raised to 1; a sample list of another length
    // is dropped (with the shape kept), so a clip never reads past its data.
    AudioClip(std::string name, int frames, int channels, int sampleRate,
              std::vector<std::int16_t> samples = {});

    const std::string& name() const { return _name; }
    int Frames() const { return _frames; }
    int Channels() const { return _channels; }
    int Frequency() const { return _sampleRate; }
    // Seconds of sound: frames / sample rate.
    float length() const;
    bool HasSamples() const { return !_samples->empty(); }
    const std::vector<std::int16_t>& Samples() const { return *_samples; }
    const std::shared_ptr<const std::vector<std::int16_t>>& SharedSamples() const {
        return _samples;
    }

private:
    std::string _name;
    int _frames;
    int _channels;
    int _sampleRate;
    std::shared_ptr<const std::vector<std::int16_t>> _samples;
};

}  // namespace Platform
