/*
 * Keeps track of what a source is playing: one optional main voice and a list of one-shots, each
 * pairing a backend voice id with a position counted here in seconds. Starting a sound passes
 * through CanPlay, RequireSystem and StartVoice, which also registers the source with
 * AudioSystem::Track. From then on the system calls Advance in each unpaused frame, which moves
 * the positions and drops finished voices until none is left. These positions, not the backend,
 * decide when a sound has ended.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/audio/AudioSystem.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/math/Math.h"

namespace Platform {
namespace {
// Frame steps are floats summed in double; this keeps a clip of exactly N frames from
// lasting N + 1.
constexpr double kEndTolerance = 1e-6;

AudioSystem* FindSystem() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->GetSystem<AudioSystem>() : nullptr;
}
}  // namespace

void AudioSource::SetClip(AudioClip* clip) {
    _clip = clip;
    // A path left here would make ResolveClip load the old clip once this one is null or unloaded.
    _clipPath.clear();
}

void AudioSource::SetClipPath(std::string path) {
    _clipPath = std::move(path);
    _clip.Reset();
}

// Loads only when the reference reads null, so a clip named by path is fetched again after the
// cache was cleared, while one set in code is left alone.
void AudioSource::ResolveClip() {
    if (!_clip && !_clipPath.empty())
        _clip = AudioClips::Load(_clipPath);
}

void AudioSource::SetVolume(float volume) {
    _volume = Mathf::Clamp01(volume);
    if (AudioSystem* system = FindSystem()) {
        ForEachVoice([&](Voice& voice) {
            // The scale is stored per voice so that the product can be rebuilt: volume 0.5 with a
            // one-shot scale of 0.5 gives 0.25.
            system->Backend().SetVoiceVolume(voice.id, _volume * voice.volumeScale);
        });
    }
}

void AudioSource::SetPitch(float pitch) {
    _pitch = std::max(0.0f, pitch);
    if (AudioSystem* system = FindSystem())
        ForEachVoice([&](Voice& voice) { system->Backend().SetVoicePitch(voice.id, _pitch); });
}

AudioSystem* AudioSource::RequireSystem() {
    AudioSystem* system = FindSystem();
    if (!system && !_warnedNoSystem) {
        _warnedNoSystem = true;
        Debug::LogWarning("AudioSource on '" + name() +
                          "' cannot play: the engine has no AudioSystem.");
    }
    return system;
}

bool AudioSource::CanPlay(AudioClip* clip, bool mainClip) {
    const char* what = mainClip ? "Play" : "PlayOneShot";
    if (!clip) {
        // Play has already run ResolveClip, so a null clip with a path set means that loading
        // failed.
        bool pathFailed = mainClip && !_clipPath.empty();
        std::string problem = pathFailed ? " ('" + _clipPath + "' did not load)" : "";
        Debug::LogWarning(std::string("AudioSource on '") + name() + "': " + what +
                          " without a clip" + problem + ".");
        return false;
    }
    if (!IsActiveAndEnabled()) {
        Debug::LogWarning(std::string("AudioSource on '") + name() + "': " + what +
                          " on a disabled or inactive source is ignored.");
        return false;
    }
    return true;
}

// Starts the backend voice and returns its record, which the caller must store in _main or
// _oneShots; otherwise nothing would advance or stop it.
AudioSource::Voice AudioSource::StartVoice(AudioSystem& system, AudioClip& clip, float volumeScale,
                                           bool loop, float startTime) {
    Voice voice{system.NextVoiceId(), Ref<AudioClip>(clip), startTime, volumeScale, loop};
    system.Backend().PlayVoice(voice.id, clip,
                               VoiceSettings{_volume * volumeScale, _pitch, loop, startTime});
    // A one-shot started on a paused source has to wait with the others until UnPause.
    if (_paused)
        system.Backend().SetVoicePaused(voice.id, true);
    system.Track(*this);
    return voice;
}

template <typename Action>
void AudioSource::ForEachVoice(Action action) {
    if (_main)
        action(*_main);
    for (Voice& voice : _oneShots)
        action(voice);
}

void AudioSource::Play() {
    ResolveClip();
    if (!CanPlay(_clip.Get(), true))
        return;
    AudioSystem* system = RequireSystem();
    if (!system)
        return;
    if (_main) {
        system->Backend().StopVoice(_main->id);
        _main.reset();
    }
    // Must come before StartVoice, which would start the new voice paused. One-shots held by the
    // pause resume as well.
    UnPause();
    _main = StartVoice(*system, *_clip, 1, _loop, 0);
}

void AudioSource::PlayOneShot(AudioClip* clip, float volumeScale) {
    if (!CanPlay(clip, false))
        return;
    if (AudioSystem* system = RequireSystem())
        _oneShots.push_back(StartVoice(*system, *clip, Mathf::Clamp01(volumeScale), false, 0));
}

// Voices are forgotten even when no system is left to stop them. The source stays in the system's
// list until the next Advance finds no voice, so a Play before then is not listed twice.
void AudioSource::Stop() {
    if (AudioSystem* system = FindSystem())
        ForEachVoice([&](Voice& voice) { system->Backend().StopVoice(voice.id); });
    _main.reset();
    _oneShots.clear();
    _paused = false;
}

void AudioSource::Pause() {
    // With no voices there is nothing to hold, and the flag stays clear, so a later one-shot is
    // not started paused.
    if (_paused || !HasVoices())
        return;
    _paused = true;
    if (AudioSystem* system = FindSystem())
        ForEachVoice([&](Voice& voice) { system->Backend().SetVoicePaused(voice.id, true); });
}

void AudioSource::UnPause() {
    if (!_paused)
        return;
    _paused = false;
    if (AudioSystem* system = FindSystem())
        ForEachVoice([&](Voice& voice) { system->Backend().SetVoicePaused(voice.id, false); });
}

float AudioSource::time() const {
    return _main ? static_cast<float>(_main->position) : 0.0f;
}

void AudioSource::SetTime(float seconds) {
    AudioSystem* system = FindSystem();
    AudioClip* clip = _main ? _main->clip.Get() : nullptr;
    if (!system || !clip)
        return;
    // A backend voice cannot seek, so the voice is restarted at the new place.
    system->Backend().StopVoice(_main->id);
    float start = Mathf::Clamp(seconds, 0.0f, clip->length());
    // The loop flag comes from the playing voice, not from _loop, because a changed flag waits for
    // the next Play. The new voice gets a new id.
    _main = StartVoice(*system, *clip, 1, _main->loop, start);
}

// Returns whether the system should keep the source listed. A paused source reports true without
// moving, so it is still advancing when it resumes.
bool AudioSource::Advance(AudioSystem& system, double seconds) {
    if (_paused)
        return true;
    // Pitch scales time: at pitch 2 a frame of 0.5 s moves each voice by 1 s, and at 0 it moves
    // none.
    double step = seconds * _pitch;
    if (_main && !AdvanceVoice(system, *_main, step))
        _main.reset();
    std::erase_if(_oneShots, [&](Voice& voice) { return !AdvanceVoice(system, voice, step); });
    return HasVoices();
}

bool AudioSource::AdvanceVoice(AudioSystem& system, Voice& voice, double step) {
    AudioClip* clip = voice.clip.Get();
    if (!clip) {
        // The clip was unloaded under the voice.
        system.Backend().StopVoice(voice.id);
        return false;
    }
    double length = clip->length();
    voice.position += step;
    if (voice.position + kEndTolerance < length)
        return true;
    // A looping clip without length ends here too, since fmod by 0 below would give NaN.
    if (!voice.loop || length <= 0)
        return false;
    // Keeps the overshoot so that loops do not drift: position 4.5 in a clip of 2 s becomes 0.5,
    // even though a whole pass was skipped.
    voice.position = std::fmod(voice.position, length);
    // A position just short of the end passes through fmod unchanged, for example 1.9999999 of 2,
    // and would count as the end again next frame.
    if (voice.position + kEndTolerance >= length)
        voice.position = 0;
    return true;
}

void AudioSource::OnEnable() {
    ResolveClip();
    // The clip is checked first so that a source with none is enabled without the warning Play
    // would give.
    if (_playOnAwake && _clip)
        Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Reflect(FieldVisitor& visitor) {
    std::string path = _clipPath;
    Field(visitor, "clip", path);
    // SetClipPath drops the loaded clip, so it runs only when the visitor really changed the path;
    // a visitor that only reads leaves the clip in place.
    if (path != _clipPath)
        SetClipPath(std::move(path));
    Field(visitor, "volume", _volume);
    Field(visitor, "pitch", _pitch);
    Field(visitor, "loop", _loop);
    Field(visitor, "playOnAwake", _playOnAwake);
    // The visitor writes the fields directly, past the setters, so their limits are applied again
    // here.
    _volume = Mathf::Clamp01(_volume);
    _pitch = std::max(0.0f, _pitch);
}

}  // namespace Platform
