/*
 * Gives views of damageable subjects a common hit reaction: redraw, optional floating number,
 * sound. Subclasses supply the drawing through UpdateVisuals and must route hits into OnTookDamage
 * themselves.
 */
#include "runner/views/DamageableViewBase.h"

#include "platform/core/FieldVisitor.h"
#include "runner/views/DamageNumberSpawner.h"

namespace Brisa::Runner {

void DamageableViewBase::Start() {
    UpdateVisuals();
}

void DamageableViewBase::OnTookDamage(float damageToPresent) {
    UpdateVisuals();
    if (_throwsDamageNumbers)
        SpawnDamageNumberVFX(damageToPresent);
    PlayHitSound();
}

void DamageableViewBase::SpawnDamageNumberVFX(float damageToPresent) {
    if (!_takeHitVFX)
        return;
    // The same transform gives the spawn position and, when following is on, the target, so the
    // number keeps the offset it started with.
    Platform::Transform& at = _vfxSpawnPos ? *_vfxSpawnPos : GetTransform();
    DamageNumberSpawner::Instance()->Spawn(*_takeHitVFX, at.Position(), damageToPresent,
                                           _damageNumbersFollow ? &at : nullptr);
}

void DamageableViewBase::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_takeHitVFX", _takeHitVFX);
    Platform::Field(visitor, "_vfxSpawnPos", _vfxSpawnPos);
    Platform::Field(visitor, "_throwsDamageNumbers", _throwsDamageNumbers);
    Platform::Field(visitor, "_hitSound", _hitSound);
}

}  // namespace Brisa::Runner
