#pragma once
// BaseAnimator: the named parameters of an enemy's animation state machine, behind plain
// calls. It wraps one Animator (held weakly) and does nothing when there is none or it is
// gone:
//   InvokeShootAnimation()         trigger "Shoot"
//   InvokeIdleAnimation(isIdle)    bool "IsIdle"
//   InvokeTakeHitAnimation()       trigger "TakeHit"
//   InvokeMoveAnimation(isMoving)  bool "IsMoving" (overridable)
//   InvokeAttackAnimation()        trigger "Attack"
// The machine must declare these parameters; the Animator warns about any it lacks.

#include "platform/animation/Animator.h"

namespace Brisa::Runner {

class BaseAnimator {
public:
    explicit BaseAnimator(Platform::Animator* animator) : _animator(animator) {}
    virtual ~BaseAnimator() = default;

    void InvokeShootAnimation();
    void InvokeIdleAnimation(bool isIdle);
    void InvokeTakeHitAnimation();
    virtual void InvokeMoveAnimation(bool isMoving);
    void InvokeAttackAnimation();

    Platform::Animator* GetAnimator() const { return _animator.Get(); }

private:
    Platform::Ref<Platform::Animator> _animator;
};

}  // namespace Brisa::Runner
