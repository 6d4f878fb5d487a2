#pragma once
// AttackControllerBase: the scene-component base of the attack controllers.
//
// It is off at creation. SetAttackingActive(b) does nothing when b is the current state;
// otherwise it stores b and, when switching on, calls StartAttack() — so switching on
// twice starts one rhythm, not two. SetAttackSpeed and SetRange only store their value;
// the subclass reads them on its next cycle.

#include "platform/core/Component.h"
#include "runner/controllers/IAttacker.h"

namespace Brisa::Runner {

class AttackControllerBase : public Platform::Behaviour, public IAttacker {
public:
    void SetAttackingActive(bool isActive) override;
    void SetAttackSpeed(float attackSpeed) override { _attackSpeed = attackSpeed; }
    virtual void SetRange(float range) { _attackRange = range; }

    bool IsAttackingActive() const { return _isAttackingActive; }
    float GetAttackSpeed() const { return _attackSpeed; }

protected:
    bool _isAttackingActive = false;
    float _attackSpeed = 1.0f;
    float _attackRange = 5.0f;
};

}  // namespace Brisa::Runner
