/*
 * Answers an accepted hit with haptics, then sound, then the TookDamage event, so listeners run
 * after the feedback has been started.
 */
#include "runner/model/DamageableBase.h"

#include "flow/SoundController.h"
#include "platform/audio/AudioClips.h"
#include "platform/core/FieldVisitor.h"
#include "platform/haptics/Haptics.h"

namespace Brisa::Runner {

void DamageableBase::OnTookDamage(float damage) {
    HandleHeptics();
    HandleHitSoundEffects();
    TookDamage.Invoke(damage);
}

void DamageableBase::HandleHeptics() {
    if (_hepticOnHitActive())
        Platform::Haptics::LightImpact();
}

void DamageableBase::HandleHitSoundEffects() {
    if (_soundOnHitActive())
        PlayOneShot(_hitClip.Get(), _hitAudio);
}

void DamageableBase::PlayOneShot(Platform::AudioClip* clip, const std::string& path) {
    // The path is tried only without a direct clip. The loaded clip is not stored, so the next
    // call with just a path asks AudioClips again.
    if (!clip && !path.empty())
        clip = Platform::AudioClips::Load(path);
    if (clip)
        Game::SoundController::Instance()->PlayAudio(clip, 1.0f, false);
}

void DamageableBase::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_hitAudio", _hitAudio);
}

}  // namespace Brisa::Runner
