/*
 * Turns a trigger contact into a hit: the other object's tag selects the reaction, and the shared
 * base steps deal the damage and retire the bullet. The damage has to be set before contact,
 * because a pooled bullet otherwise still carries the value of its last shot.
 */
#include "runner/controllers/projectiles/DamagingProjectiles.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"
#include "runner/model/IDamageable.h"

namespace Brisa::Runner {

void DamagingProjectileBehavior::DamageCollidedObject(Platform::Collider& collider) {
    auto* damageable = collider.GetGameObject().GetComponent<IDamageable>();
    if (!damageable)
        return;
    damageable->TakeDamage(_damage);
    ResetObject();
}

void DamagingProjectileBehavior::ResetObject() {
    Platform::Tween::Kill(GetGameObject());
    GetGameObject().SetActive(false);
}

void PlayerDamagingProjectile::OnTriggerEnter(Platform::Collider& other) {
    if (other.CompareTag("Player"))
        return;
    if (other.CompareTag("EndGameBlock")) {
        CollidedWithBlock.Invoke(other.GetTransform().Position(), _damage);
        // The block learns of the hit through the event alone; returning here keeps it from also
        // getting TakeDamage.
        ResetObject();
        return;
    }
    DamageCollidedObject(other);
}

void EnemyDamagingProjectile::OnTriggerEnter(Platform::Collider& other) {
    if (other.CompareTag("Player"))
        DamageCollidedObject(other);
}

}  // namespace Brisa::Runner
