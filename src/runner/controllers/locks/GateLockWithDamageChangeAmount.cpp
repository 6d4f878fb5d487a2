/*
 * Passes each bullet's damage unchanged to the shared ReduceHealth.
 */
#include "runner/controllers/locks/GateLockWithDamageChangeAmount.h"

namespace Brisa::Runner {

void GateLockWithDamageChangeAmount::TakeDamage(float damage) {
    ReduceHealth(damage);
}

}  // namespace Brisa::Runner
