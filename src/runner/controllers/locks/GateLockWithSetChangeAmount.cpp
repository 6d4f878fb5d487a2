/*
 * Replaces the damage of any hit with one fixed amount.
 */
#include "runner/controllers/locks/GateLockWithSetChangeAmount.h"

#include "platform/core/FieldVisitor.h"

namespace Brisa::Runner {

void GateLockWithSetChangeAmount::TakeDamage(float /*ignored*/) {
    // With 5 health and 2 per hit, the third bullet kills: 3, 1, -1.
    ReduceHealth(_damageAmountPerHit);
}

void GateLockWithSetChangeAmount::Reflect(Platform::FieldVisitor& visitor) {
    BaseGateLockController::Reflect(visitor);
    Platform::Field(visitor, "_damageAmountPerHit", _damageAmountPerHit);
}

}  // namespace Brisa::Runner
