/*
 * Passes each request straight to the state machine, as a one-shot trigger or as a bool that holds
 * until the next call, and tests the weak reference every time because the Animator can disappear
 * first.
 */
#include "runner/views/enemies/BaseAnimator.h"

namespace Brisa::Runner {

void BaseAnimator::InvokeShootAnimation() {
    if (_animator)
        _animator->SetTrigger("Shoot");
}

void BaseAnimator::InvokeIdleAnimation(bool isIdle) {
    if (_animator)
        _animator->SetBool("IsIdle", isIdle);
}

void BaseAnimator::InvokeTakeHitAnimation() {
    if (_animator)
        _animator->SetTrigger("TakeHit");
}

void BaseAnimator::InvokeMoveAnimation(bool isMoving) {
    if (_animator)
        _animator->SetBool("IsMoving", isMoving);
}

void BaseAnimator::InvokeAttackAnimation() {
    if (_animator)
        _animator->SetTrigger("Attack");
}

}  // namespace Brisa::Runner
