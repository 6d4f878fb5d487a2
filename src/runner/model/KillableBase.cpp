/*
 * Runs a single death in a fixed sequence: a guarded entry sets the flag, then the sound plays,
 * then subscribers are told.
 */
#include "runner/model/KillableBase.h"

#include "platform/core/FieldVisitor.h"

namespace Brisa::Runner {

void KillableBase::Die() {
    if (_isDead)
        return;
    // Set before OnDied, so a Died handler that calls Die() again returns at once.
    _isDead = true;
    OnDied();
}

void KillableBase::OnDied() {
    PlayDeathSound();
    Died.Invoke();
}

void KillableBase::PlayDeathSound() {
    if (_soundOnHitActive())
        PlayOneShot(_deathClip.Get(), _deathSound);
}

void KillableBase::Reflect(Platform::FieldVisitor& visitor) {
    DamageableBase::Reflect(visitor);
    Platform::Field(visitor, "_deathSound", _deathSound);
}

}  // namespace Brisa::Runner
