#pragma once
// SoundLoop: a looping sound (music, an engine) on an AudioSource of its own, which it adds
// to an object (no play on awake). Start plays a SoundCue's clip at the cue's volume and the
// given pitch, from the top even when it already plays; it stays silent when the cue has no
// clip, before AttachTo, or while the scene's SoundController is off or missing.

#include "flow/SoundCue.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"

namespace Brisa::Game {

class SoundLoop {
public:
    void AttachTo(Platform::GameObject& object);
    void Start(const SoundCue& cue, float pitch = 1.0f);
    void Stop();
    bool IsPlaying() const { return _source && _source->IsPlaying(); }
    // The source while attached (null before): for reading or bending the pitch.
    Platform::AudioSource* Source() const { return _source.Get(); }

private:
    Platform::Ref<Platform::AudioSource> _source;
};

}  // namespace Brisa::Game
