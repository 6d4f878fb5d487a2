/*
 * Turns an editor record into a playable sound. Load finds the clip and remembers it, and Play
 * adds the volume and a varied pitch before passing it to the sound controller. The remembered
 * handle is mutable, so const cues can cache their clip too.
 */
#include "flow/SoundCue.h"

#include "flow/SoundController.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSystem.h"
#include "platform/math/Random.h"

namespace Brisa::Game {
namespace {

Platform::Random& PitchRandom() {
    // One generator, created on first use, serves all cues. Its fixed seed gives the same series
    // of draws in each run.
    static Platform::Random random(0x50u);
    return random;
}

std::string WithExtension(const std::string& path) {
    return path.ends_with(".wav") ? path : path + ".wav";
}

}  // namespace

Platform::AudioClip* SoundCue::Load() const {
    Platform::Engine* engine = Platform::Engine::TryCurrent();
    if (!IsSet() || !engine || !engine->GetSystem<Platform::AudioSystem>())
        return nullptr;
    if (!_loaded)
        _loaded = Platform::AudioClips::Load(WithExtension(clip));
    return _loaded.Get();
}

void SoundCue::Play() const {
    Platform::AudioClip* loaded = Load();
    if (!loaded)
        return;
    // A spread of 0.05 gives a pitch between 0.95 and 1.05. A spread of zero or below gives
    // exactly 1 and uses up no draw.
    float pitch = pitchSpread > 0 ? 1.0f + PitchRandom().Range(-pitchSpread, pitchSpread) : 1.0f;
    if (SoundController* player = SoundController::Instance())
        player->PlayAudio(loaded, volume, false, pitch);
}

void SoundCue::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "clip", clip);
    Platform::Field(visitor, "volume", volume);
    Platform::Field(visitor, "pitchSpread", pitchSpread);
}

}  // namespace Brisa::Game
