#pragma once
// DamageableViewBase: the base of the views that show the hits of one damageable.
//
// On its first frame it draws the subject (UpdateVisuals). A hit handed to OnTookDamage(d)
// redraws it and, when `_throwsDamageNumbers`, throws a floating damage number showing d
// at the world position of `_vfxSpawnPos` (this object's position when none is linked);
// a view of a subject that moves sets `_damageNumbersFollow` so the number travels with
// that transform.
// Every hit also plays `_hitSound` (PlayHitSound). The base subscribes to nothing: each
// concrete view connects OnTookDamage to its subject's TookDamage.
//
// Editor fields: "_takeHitVFX" (the damage-number template, {"template": ...}; without
// it no number is thrown), "_vfxSpawnPos", "_throwsDamageNumbers" (true), "_hitSound" (a
// SoundCue; unset for silence).

#include "flow/SoundCue.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace Brisa::Runner {

class DamageableViewBase : public Platform::Behaviour {
public:
    void SpawnDamageNumberVFX(float damageToPresent);
    void PlayHitSound() const { _hitSound.Play(); }

    void SetThrowsDamageNumbers(bool throws) { _throwsDamageNumbers = throws; }
    void SetTakeHitVFX(Platform::GameObject* effectTemplate) { _takeHitVFX = effectTemplate; }

    void Start() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

protected:
    virtual void OnTookDamage(float damageToPresent);
    virtual void UpdateVisuals() = 0;

    Platform::Ref<Platform::GameObject> _takeHitVFX;
    Platform::Ref<Platform::Transform> _vfxSpawnPos;
    bool _throwsDamageNumbers = true;
    bool _damageNumbersFollow = false;
    Game::SoundCue _hitSound;
};

}  // namespace Brisa::Runner
