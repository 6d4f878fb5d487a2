#pragma once
// Anything in a runner level that a bullet or a collision can hurt: the player car, gates,
// gate locks, enemy vehicles, car pieces. Attackers only ever see this contract.
//
// A subject decides for itself whether a hit counts (CanTakeDamage, plus whatever state
// of its own it checks in TakeDamage) and what the damage does to it; health, if any, is
// its own business.

namespace Brisa::Runner {

class IDamageable {
public:
    virtual ~IDamageable() = default;

    virtual void TakeDamage(float damage) = 0;
    virtual bool CanTakeDamage() = 0;
    virtual void SetCanTakeDamage(bool canTakeDamage) = 0;
};

}  // namespace Brisa::Runner
