/*
 * Turns bullet damage into gate amount, stopping at the limit.
 */
#include "runner/controllers/gates/GateWithDamageChangeAmount.h"

#include <algorithm>

namespace Brisa::Runner {

bool GateWithDamageChangeAmount::CanTakeDamage() {
    return _canTakeDamage && GetEffectAmount() < _maxEffect;
}

void GateWithDamageChangeAmount::TakeDamage(float damage) {
    if (!CanTakeDamage())
        return;
    // The limit applies to the whole effect: with limit 10 and initial 4, an added 5 + 3 is cut to
    // 6.
    _changeAmount = std::min(_changeAmount + damage, _maxEffect - _initialChangeAmount);
    OnTookDamage(damage);
}

}  // namespace Brisa::Runner
