#pragma once
// GateLockWithSetChangeAmount: a gate lock that loses the same amount to every bullet,
// whatever the bullet's damage, so its health counts the bullets it takes.
//
// TakeDamage(ignored) removes `_damageAmountPerHit` under the shared hit rule of
// BaseGateLockController; TookDamage carries that amount too. Example: 10 health and 1
// per hit dies on the tenth bullet.
//
// Editor fields: those of BaseGateLockController, "_damageAmountPerHit" (1).

#include "platform/resources/ComponentRegistry.h"
#include "runner/controllers/locks/BaseGateLockController.h"

namespace Brisa::Runner {

class GateLockWithSetChangeAmount : public BaseGateLockController {
public:
    void TakeDamage(float ignored) override;

    float GetDamageAmountPerHit() const { return _damageAmountPerHit; }

    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    float _damageAmountPerHit = 1.0f;
};

inline const Platform::ComponentType<GateLockWithSetChangeAmount>
    kGateLockWithSetChangeAmountComponentType{"GateLockWithSetChangeAmount"};

}  // namespace Brisa::Runner
