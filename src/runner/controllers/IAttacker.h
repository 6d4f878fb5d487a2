#pragma once
// An attack controller: something that fires on its own rhythm while it is switched on.
// SetAttackingActive(true) starts the rhythm (StartAttack), Attack() is one cycle of it.

namespace Brisa::Runner {

class IAttacker {
public:
    virtual ~IAttacker() = default;

    virtual void SetAttackingActive(bool isActive) = 0;
    virtual void SetAttackSpeed(float attackSpeed) = 0;
    virtual void StartAttack() = 0;
    virtual void Attack() = 0;
};

}  // namespace Brisa::Runner
