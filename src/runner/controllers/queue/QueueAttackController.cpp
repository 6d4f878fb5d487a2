/*
 * Stores attack speed and range and mirrors both to the attached queue, if there is one.
 */
#include "runner/controllers/queue/QueueAttackController.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"

namespace Brisa::Runner {

void QueueAttackController::SetAttackSpeed(float attackSpeed) {
    _attackSpeed = attackSpeed;
    // The own value is stored even without a queue, so the two can differ only when none is
    // attached.
    if (_queueController)
        _queueController->SetAttackSpeed(attackSpeed);
}

void QueueAttackController::SetRange(float range) {
    _attackRange = range;
    if (_queueController)
        _queueController->SetAttackRange(range);
}

void QueueAttackController::Start() {
    // The variant decides what counts as a fitting queue. This only logs; the idling comes from
    // the variants' own null checks when they attack.
    if (!HasRequiredQueue()) {
        Platform::Debug::LogError(name() + ": _queueController must name the queue it drives (" +
                                  RequiredQueueType() + "); the attack controller stays idle");
    }
}

void QueueAttackController::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_queueController", _queueController);
}

}  // namespace Brisa::Runner
