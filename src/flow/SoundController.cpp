/*
 * Plays sounds on a pool of audio sources that grows on demand. PlayAudio takes an idle source or
 * adds one, configures it and starts it. The pool holds references to components of the scene
 * object, and its order is the order in which they are tried.
 */
#include "flow/SoundController.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace Brisa::Game {

void SoundController::OnSingletonAwake() {
    auto* own = GetComponent<Platform::AudioSource>();
    if (own && !Contains(*own))
        _audioSources.emplace_back(own);
}

void SoundController::SetIsOn(bool isOn) {
    _isOn = isOn;
    // The listener's volume also reaches sources outside this pool, such as the one a SoundLoop
    // adds.
    Platform::AudioListener::SetVolume(isOn ? 1.0f : 0.0f);
}

void SoundController::PlayAudio(Platform::AudioClip* audio, float volume, bool loop) {
    PlayAudio(audio, volume, loop, 1.0f);
}

void SoundController::PlayAudio(Platform::AudioClip* audio, float volume, bool loop, float pitch) {
    // The switch is tested before the clip, so a null clip logs no warning while the sound is off.
    if (!_isOn)
        return;
    if (!audio) {
        Platform::Debug::LogWarning("SoundController: PlayAudio without a clip is ignored.");
        return;
    }
    Platform::AudioSource& source = GetFreeAudioSource();
    // Each setting is written again because a reused source still has those of its last sound,
    // such as a shifted pitch.
    SetAudioSource(source, *audio, loop, volume, pitch);
    source.Play();
}

Platform::AudioSource& SoundController::GetFreeAudioSource() {
    for (const auto& source : _audioSources) {
        // A reference whose source is gone tests false and is passed over, but stays in the list.
        // With the first source playing and the second idle, the second is taken.
        if (source && !source->IsPlaying())
            return *source;
    }
    return GetNewAudioSource();
}

Platform::AudioSource& SoundController::GetNewAudioSource() {
    auto& source = GetGameObject().AddComponent<Platform::AudioSource>();
    source.SetPlayOnAwake(false);
    _audioSources.emplace_back(source);
    return source;
}

void SoundController::SetAudioSource(Platform::AudioSource& audioSource, Platform::AudioClip& audio,
                                     bool loops, float volume, float pitch) {
    audioSource.SetLoop(loops);
    audioSource.SetClip(&audio);
    audioSource.SetVolume(volume);
    audioSource.SetPitch(pitch);
}

bool SoundController::Contains(const Platform::AudioSource& audioSource) const {
    for (const auto& source : _audioSources) {
        if (source.Get() == &audioSource)
            return true;
    }
    return false;
}

}  // namespace Brisa::Game
