#pragma once
// DamageableBase: the scene-component base of everything that takes hits.
//
// It keeps the on/off switch of IDamageable (`_canTakeDamage`, true at creation) and the
// feedback of a hit; TakeDamage itself is left to each subject. A subject that accepts a
// hit calls OnTookDamage(d), which in this order plays the haptics light impact (when
// _hepticOnHitActive()), plays `_hitAudio` through the SoundController at volume 1 (when
// _soundOnHitActive() and a clip is set), and raises TookDamage(d) — also for d = 0.
// InvokeTookDamage(d) raises TookDamage alone.
//
// Both feedback switches are false here and no subject of the game turns them on, so hits
// are silent everywhere; the paths stay for a subclass that overrides the switches.
//
// Editor fields: "_hitAudio" (a sound path as AudioClips loads it; empty for none).
// Code may hand a clip in directly with SetHitAudio, which wins over the path.

#include <string>

#include "framework/utils/Event.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "runner/model/IDamageable.h"

namespace Brisa::Runner {

class DamageableBase : public Platform::Behaviour, public IDamageable {
public:
    // The damage amount of each accepted hit.
    TillerUtils::Event<float> TookDamage;

    void TakeDamage(float damage) override = 0;
    bool CanTakeDamage() override { return _canTakeDamage; }
    void SetCanTakeDamage(bool canTakeDamage) override { _canTakeDamage = canTakeDamage; }

    void InvokeTookDamage(float damageAmount) { TookDamage.Invoke(damageAmount); }
    void HandleHeptics();
    void HandleHitSoundEffects();

    void SetHitAudio(Platform::AudioClip* clip) { _hitClip = clip; }

    void Reflect(Platform::FieldVisitor& visitor) override;

protected:
    virtual bool _hepticOnHitActive() const { return false; }
    virtual bool _soundOnHitActive() const { return false; }
    virtual void OnTookDamage(float damage);

    // Plays `clip`, or else the clip at `path`, at volume 1 without looping; nothing when
    // neither is set.
    static void PlayOneShot(Platform::AudioClip* clip, const std::string& path);

    bool _canTakeDamage = true;

private:
    std::string _hitAudio;
    Platform::Ref<Platform::AudioClip> _hitClip;
};

}  // namespace Brisa::Runner
