/*
 * Deals damage once to a player that touches a trigger volume. OnTriggerEnter filters by tag and
 * finds the IDamageable; the once-only rule sits in OnTriggerWithPlayer, so direct callers are
 * bound by it too. SetIsTriggered(false) arms the obstacle again.
 */
#include "runner/controllers/enemies/ObstacleBehaviour.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "runner/model/IDamageable.h"

namespace Brisa::Runner {

void ObstacleBehaviour::OnTriggerEnter(Platform::Collider& other) {
    if (!other.CompareTag("Player"))
        return;
    // A tagged object without an IDamageable does not use up the obstacle.
    if (auto* damageable = other.GetGameObject().GetComponent<IDamageable>())
        OnTriggerWithPlayer(*damageable);
}

void ObstacleBehaviour::OnTriggerWithPlayer(IDamageable& targetDamageable) {
    if (_isTriggered)
        return;
    targetDamageable.TakeDamage(_damage);
    _isTriggered = true;
}

void ObstacleBehaviour::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_damage", _damage);
    Platform::Field(visitor, "_isTriggered", _isTriggered);
}

}  // namespace Brisa::Runner
