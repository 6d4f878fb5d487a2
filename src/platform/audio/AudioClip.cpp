/*
 * Fixes a clip's shape and samples at construction and derives its duration from the shape alone,
 * so a clip without samples still has a length.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>

namespace Platform {

AudioClip::AudioClip(std::string name, int frames, int channels, int sampleRate,
                     std::vector<std::int16_t> samples)
    : _name(std::move(name)),
      _frames(std::max(0, frames)),
      _channels(std::max(1, channels)),
      _sampleRate(std::max(1, sampleRate)) {
    // The product is computed in size_t, where int could overflow.
    if (samples.size() != static_cast<std::size_t>(_frames) * _channels)
        samples.clear();
    _samples = std::make_shared<const std::vector<std::int16_t>>(std::move(samples));
}

float AudioClip::length() const {
    return static_cast<float>(static_cast<double>(_frames) / _sampleRate);
}

}  // namespace Platform
