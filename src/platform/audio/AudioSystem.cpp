/*
 * Drives playback once per frame: sources enter the list through Track, BeginFrame advances them
 * by real time, and they leave when they have no voice left or no longer exist. AudioListener
 * forwards to the system of whichever engine is current.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/math/Math.h"

namespace Platform {

// A null backend is replaced, so _backend can be used everywhere without a check.
AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend)
    : _backend(backend ? std::move(backend) : std::make_unique<NullAudioBackend>()) {}

void AudioSystem::SetMasterVolume(float volume) {
    _masterVolume = Mathf::Clamp01(volume);
    _backend->SetMasterVolume(_masterVolume);
}

void AudioSystem::SetPaused(bool paused) {
    if (_paused == paused)
        return;
    _paused = paused;
    _backend->SetPaused(paused);
}

void AudioSystem::BeginFrame() {
    if (_paused)
        return;
    double step = Engine::Instance().time().unscaledDeltaTime;
    std::erase_if(_sounding, [&](Ref<AudioSource>& source) {
        if (!source)
            return true;
        if (source->Advance(*this, step))
            return false;
        // Cleared together with the list entry; otherwise Track would ignore the source's next
        // sound and it would never advance.
        source->_tracked = false;
        return true;
    });
}

void AudioSystem::Track(AudioSource& source) {
    // One entry per source, however many voices it starts; a second entry would advance it twice a
    // frame.
    if (source._tracked)
        return;
    source._tracked = true;
    _sounding.emplace_back(source);
}

AudioSystem* AudioListener::System() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->GetSystem<AudioSystem>() : nullptr;
}

float AudioListener::Volume() {
    AudioSystem* system = System();
    return system ? system->MasterVolume() : 1.0f;
}

void AudioListener::SetVolume(float volume) {
    if (AudioSystem* system = System())
        system->SetMasterVolume(volume);
}

bool AudioListener::Paused() {
    AudioSystem* system = System();
    return system && system->paused();
}

void AudioListener::SetPaused(bool paused) {
    if (AudioSystem* system = System())
        system->SetPaused(paused);
}

}  // namespace Platform
