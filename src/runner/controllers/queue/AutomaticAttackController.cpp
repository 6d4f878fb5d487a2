/*
 * Forwards the attack switch and each attack request to the automatic queue, which then repeats by
 * itself; without a matching queue nothing is forwarded.
 */
#include "runner/controllers/queue/AutomaticAttackController.h"

namespace Brisa::Runner {

void AutomaticAttackController::SetAttackingActive(bool isActive) {
    QueueAttackController::SetAttackingActive(isActive);
    if (AutomaticQueueController* queue = Queue())
        queue->SetAttackModeActive(isActive);
}

void AutomaticAttackController::Attack() {
    if (AutomaticQueueController* queue = Queue())
        queue->AttackWithFirstElement();
}

}  // namespace Brisa::Runner
