/*
 * Turns a trigger contact into one call on the player car, which passes the flag on to its attack
 * controllers; a contact without the tag or without a PlayerController on the same object changes
 * nothing.
 */
#include "runner/controllers/AttackActivationController.h"

#include "platform/core/FieldVisitor.h"
#include "platform/physics/Collider.h"
#include "runner/controllers/PlayerController.h"

namespace Brisa::Runner {

void AttackActivationController::OnTriggerEnter(Platform::Collider& other) {
    if (!other.CompareTag("Player"))
        return;
    if (auto* player = other.GetGameObject().GetComponent<PlayerController>())
        player->SetAttackControllersActive(_activatesAttacking);
}

void AttackActivationController::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_activatesAttacking", _activatesAttacking);
}

}  // namespace Brisa::Runner
