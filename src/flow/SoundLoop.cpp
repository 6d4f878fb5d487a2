/*
 * Runs one looping sound on a source outside the SoundController's pool, consulting that
 * controller's switch at each start.
 */
#include "flow/SoundLoop.h"

#include "flow/SoundController.h"

namespace Brisa::Game {

void SoundLoop::AttachTo(Platform::GameObject& object) {
    auto& source = object.AddComponent<Platform::AudioSource>();
    source.SetPlayOnAwake(false);
    source.SetLoop(true);
    _source = &source;
}

void SoundLoop::Start(const SoundCue& cue, float pitch) {
    const SoundController* player = SoundController::Instance();
    Platform::AudioClip* clip = cue.Load();
    // The switch is read just at the start. Turning sound off later leaves a running loop playing,
    // silenced by the listener's volume.
    if (!_source || !clip || !player || !player->IsOn())
        return;
    _source->SetClip(clip);
    _source->SetVolume(cue.volume);
    _source->SetPitch(pitch);
    _source->Play();
}

void SoundLoop::Stop() {
    if (IsPlaying())
        _source->Stop();
}

}  // namespace Brisa::Game
