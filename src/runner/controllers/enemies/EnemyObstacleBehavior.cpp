/*
 * Turns contact with the player into an Attack event and damage. The trigger and the direct call
 * both go through AttackPlayer, which keeps the first PlayerController it is given. The animation
 * event goes straight to DamagePlayer, so it hits that remembered player and does nothing before
 * one is known.
 */
#include "runner/controllers/enemies/EnemyObstacleBehavior.h"

#include "platform/core/FieldVisitor.h"
#include "platform/physics/Collider.h"

namespace Brisa::Runner {

void EnemyObstacleBehavior::OnTriggerEnter(Platform::Collider& other) {
    if (_isInteractable && other.CompareTag("Player"))
        AttackPlayer(other.GetGameObject().GetComponent<PlayerController>());
}

void EnemyObstacleBehavior::OnTriggerWithPlayer(IDamageable& targetDamageable) {
    // The cast gives null for other kinds of IDamageable; Attack is raised all the same.
    AttackPlayer(dynamic_cast<PlayerController*>(&targetDamageable));
}

void EnemyObstacleBehavior::AttackPlayer(PlayerController* player) {
    // A null argument leaves the reference empty, so a later contact can still fill it.
    if (!_playerController)
        _playerController = player;
    Attack.Invoke();
    DamagePlayer();
}

void EnemyObstacleBehavior::DamagePlayer() {
    if (_playerController)
        _playerController->TakeDamage(_damage);
}

void EnemyObstacleBehavior::OnHit() {
    DamagePlayer();
}

void EnemyObstacleBehavior::OnAnimationEvent(std::string_view eventName) {
    if (eventName == HitEventName)
        OnHit();
}

void EnemyObstacleBehavior::Reflect(Platform::FieldVisitor& visitor) {
    EnemyVehicleBase::Reflect(visitor);
    Platform::Field(visitor, "_damage", _damage);
    Platform::Field(visitor, "_isInteractable", _isInteractable);
}

}  // namespace Brisa::Runner
