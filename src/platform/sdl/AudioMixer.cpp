/*
 * Turns playing clips into stereo float output in two steps: each unpaused voice is resampled and
 * added to a zeroed buffer, then the limiter scales the finished sum frame by frame. The setters
 * change the same voices and gains under one mutex, so a change lands between two Mix calls, never
 * inside one. The private helpers take no lock and rely on their caller holding it. Read positions
 * and the limiter gain carry over from one Mix to the next, which keeps block borders seamless.
 */
#include "platform/sdl/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Math.h"

namespace Platform::Sdl {
namespace {

// Share of the remaining gap to unity that the limiter recovers per frame. At 48000 Hz it is 1 -
// exp(-1 / 4800), about 0.000208, so 0.1 s leaves about 37% of the gap. The rate must be above
// zero; both callers clamp it first.
float ReleaseStep(int rate) {
    return 1.0f - std::exp(-1.0f / (AudioMixer::kReleaseSeconds * static_cast<float>(rate)));
}

}  // namespace

AudioMixer::AudioMixer(int outputRate)
    : _outputRate(std::max(outputRate, 1)), _releaseStep(ReleaseStep(_outputRate)) {
    _voices.reserve(kMaxVoices);
}

void AudioMixer::SetOutputRate(int rate) {
    std::lock_guard lock(_mutex);
    _outputRate = std::max(rate, 1);
    _releaseStep = ReleaseStep(_outputRate);
}

AudioMixer::Voice& AudioMixer::Victim() {
    // The minimum is the voice to give up: among a loop started 1st and one-shots started 5th and
    // 7th, the 5th goes. Paused voices are candidates too.
    auto older = [](const Voice& a, const Voice& b) {
        if (a.loop != b.loop)
            return !a.loop;  // one-shots go first
        return a.started < b.started;
    };
    return *std::min_element(_voices.begin(), _voices.end(), older);
}

void AudioMixer::Play(VoiceId voice, const AudioClip& clip, const VoiceSettings& settings) {
    if (!clip.HasSamples() || clip.Frames() <= 0)
        return;
    Voice added;
    added.id = voice;
    added.samples = clip.SharedSamples();
    added.channels = clip.Channels();
    added.frames = clip.Frames();
    added.rate = clip.Frequency();
    // Seconds become source frames: 0.5 s at 44100 Hz starts at 22050. A one-shot starting past
    // its end is dropped by the next Mix that reaches it, unheard.
    added.position = std::max(0.0, static_cast<double>(settings.startTime) * clip.Frequency());
    if (settings.loop)
        added.position = std::fmod(added.position, clip.Frames());
    added.volume = Mathf::Clamp01(settings.volume);
    added.pitch = std::max(settings.pitch, 0.0f);
    added.loop = settings.loop;
    std::lock_guard lock(_mutex);
    added.started = ++_plays;
    if (_voices.size() < kMaxVoices)
        _voices.push_back(std::move(added));
    else
        Victim() = std::move(added);
}

AudioMixer::Voice* AudioMixer::Find(VoiceId voice) {
    auto found = std::find_if(_voices.begin(), _voices.end(),
                              [voice](const Voice& v) { return v.id == voice; });
    return found == _voices.end() ? nullptr : &*found;
}

void AudioMixer::Stop(VoiceId voice) {
    std::lock_guard lock(_mutex);
    // Play accepts an id already in use, so every match is removed here, while Find gives the
    // setters only the first.
    std::erase_if(_voices, [voice](const Voice& v) { return v.id == voice; });
}

void AudioMixer::SetVoicePaused(VoiceId voice, bool paused) {
    std::lock_guard lock(_mutex);
    if (Voice* found = Find(voice))
        found->paused = paused;
}

void AudioMixer::SetVoiceVolume(VoiceId voice, float volume) {
    std::lock_guard lock(_mutex);
    if (Voice* found = Find(voice))
        found->volume = Mathf::Clamp01(volume);
}

void AudioMixer::SetVoicePitch(VoiceId voice, float pitch) {
    std::lock_guard lock(_mutex);
    if (Voice* found = Find(voice))
        found->pitch = std::max(pitch, 0.0f);
}

void AudioMixer::SetMasterVolume(float volume) {
    std::lock_guard lock(_mutex);
    _masterVolume = Mathf::Clamp01(volume);
}

void AudioMixer::SetPaused(bool paused) {
    std::lock_guard lock(_mutex);
    _paused = paused;
}

int AudioMixer::VoiceCount() const {
    std::lock_guard lock(_mutex);
    return static_cast<int>(_voices.size());
}

float AudioMixer::LimiterGain() const {
    std::lock_guard lock(_mutex);
    return _limiterGain;
}

float AudioMixer::Sample(const Voice& voice, int frame, int channel) {
    int source = std::min(channel, voice.channels - 1);
    return (*voice.samples)[static_cast<std::size_t>(frame) * voice.channels + source] / 32768.0f;
}

bool AudioMixer::MixVoice(Voice& voice, float* out, int frames) const {
    // A 44100 Hz clip on a 48000 Hz output at pitch 1 advances 0.91875 source frames per output
    // frame; pitch 0 holds the voice in place.
    const double step = static_cast<double>(voice.rate) / _outputRate * voice.pitch;
    const float gain = voice.volume * _masterVolume;
    for (int i = 0; i < frames; ++i) {
        if (voice.position >= voice.frames) {
            if (!voice.loop)
                return false;
            // A high pitch can overshoot by more than a whole clip, so a single subtraction would
            // not do: position 25 in 10 frames becomes 5.
            voice.position = std::fmod(voice.position, voice.frames);
        }
        int frame = static_cast<int>(voice.position);
        // The last frame of a loop blends into frame 0 to hide the seam; a one-shot blends with
        // itself, which avoids reading past the samples.
        int next = frame + 1 < voice.frames ? frame + 1 : (voice.loop ? 0 : frame);
        float blend = static_cast<float>(voice.position - frame);
        for (int channel = 0; channel < 2; ++channel) {
            float a = Sample(voice, frame, channel);
            float b = Sample(voice, next, channel);
            out[i * 2 + channel] += (a + (b - a) * blend) * gain;
        }
        voice.position += step;
    }
    return voice.loop || voice.position < voice.frames;
}

void AudioMixer::Limit(float* out, int frames) {
    for (int i = 0; i < frames; ++i) {
        float& left = out[i * 2];
        float& right = out[i * 2 + 1];
        float peak = std::max(std::abs(left), std::abs(right));
        // A peak of 1.9 needs a gain of 0.5. Both sides share it, so the stereo balance holds.
        float needed = peak > kCeiling ? kCeiling / peak : 1.0f;
        // Recover towards unity, but never above what this frame can take.
        _limiterGain = std::min(needed, _limiterGain + (1.0f - _limiterGain) * _releaseStep);
        left *= _limiterGain;
        right *= _limiterGain;
    }
}

void AudioMixer::Mix(float* out, int frames) {
    std::fill(out, out + static_cast<std::size_t>(frames) * 2, 0.0f);
    std::lock_guard lock(_mutex);
    if (_paused)
        return;
    // Mixing happens inside the predicate; a paused voice short-circuits it and is neither
    // advanced nor removed.
    std::erase_if(_voices,
                  [&](Voice& voice) { return !voice.paused && !MixVoice(voice, out, frames); });
    // Runs even with no voices left, so the gain also recovers during silence.
    Limit(out, frames);
}

}  // namespace Platform::Sdl
