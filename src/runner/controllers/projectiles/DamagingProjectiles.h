#pragma once
// The projectiles: the component every bullet object carries, and its two kinds.
//
// DamagingProjectileBehavior holds the damage its shooter gave it (SetupProjectile) and
// reacts when another collider enters the bullet's trigger volume (OnTriggerEnter, which
// each kind overrides). DamageCollidedObject(c): when c's object carries an IDamageable,
// that subject is told TakeDamage(damage) and the bullet is removed (ResetObject: its
// tweens stopped, its object deactivated, back to the pool) — whether or not the subject
// accepted the hit. Without an IDamageable the bullet flies on.
//
// PlayerDamagingProjectile (the car's bullets):
//   "Player"        ignored (the car's own trigger volume)
//   "EndGameBlock"  CollidedWithBlock(block position, damage), then removed
//   anything else   DamageCollidedObject
// EnemyDamagingProjectile (enemy guns): DamageCollidedObject on "Player" only.
//
// Editor fields: none; the damage comes from the shooter at every shot.

#include "framework/utils/Event.h"
#include "platform/core/Component.h"
#include "platform/math/Math.h"
#include "platform/physics/Collider.h"
#include "platform/resources/ComponentRegistry.h"

namespace Brisa::Runner {

class DamagingProjectileBehavior : public Platform::Behaviour {
public:
    void SetupProjectile(float damage) { _damage = damage; }
    float GetDamage() const { return _damage; }
    void DamageCollidedObject(Platform::Collider& collider);
    void ResetObject();

protected:
    float _damage = 0;
};

class PlayerDamagingProjectile : public DamagingProjectileBehavior {
public:
    // The block's world position and the bullet's damage.
    static inline TillerUtils::Event<Platform::Vector3, float> CollidedWithBlock;

    void OnTriggerEnter(Platform::Collider& other) override;
};

inline const Platform::ComponentType<PlayerDamagingProjectile>
    kPlayerDamagingProjectileComponentType{"PlayerDamagingProjectile"};

class EnemyDamagingProjectile : public DamagingProjectileBehavior {
public:
    void OnTriggerEnter(Platform::Collider& other) override;
};

inline const Platform::ComponentType<EnemyDamagingProjectile> kEnemyDamagingProjectileComponentType{
    "EnemyDamagingProjectile"};

}  // namespace Brisa::Runner
