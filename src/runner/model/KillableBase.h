#pragma once
// KillableBase: a DamageableBase that can die, once.
//
// Die() does nothing on an object that is already dead; otherwise it marks it dead and
// runs OnDied(), which plays the death sound and then raises Died. There is no revive.
// Subclasses add their own effects before or after calling the base OnDied. Damage that
// reaches a dead subject is the subclass's concern.
//
// The death sound follows the same switch as the hit sound (_soundOnHitActive(), false
// here): `_deathSound` plays at volume 1 when the switch is on and a clip is set; a
// missing clip is skipped without a message. InvokeDied() raises Died alone.
//
// Editor fields: the base's, and "_deathSound" (a sound path; empty for none). Code may
// hand a clip in with SetDeathSound.

#include <string>

#include "runner/model/DamageableBase.h"
#include "runner/model/IKillable.h"

namespace Brisa::Runner {

class KillableBase : public DamageableBase, public IKillable {
public:
    TillerUtils::Event<> Died;

    void Die() override;
    void OnDied() override;
    void PlayDeathSound() override;
    void InvokeDied() { Died.Invoke(); }
    bool IsDead() const { return _isDead; }

    void SetDeathSound(Platform::AudioClip* clip) { _deathClip = clip; }

    void Reflect(Platform::FieldVisitor& visitor) override;

protected:
    bool _isDead = false;

private:
    std::string _deathSound;
    Platform::Ref<Platform::AudioClip> _deathClip;
};

}  // namespace Brisa::Runner
