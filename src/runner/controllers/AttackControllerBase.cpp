/*
 * Starts a fire cycle only on an off-to-on change; the subclass must watch the flag to stop.
 */
#include "runner/controllers/AttackControllerBase.h"

namespace Brisa::Runner {

void AttackControllerBase::SetAttackingActive(bool isActive) {
    if (isActive == _isAttackingActive)
        return;
    _isAttackingActive = isActive;
    if (isActive)
        StartAttack();
}

}  // namespace Brisa::Runner
