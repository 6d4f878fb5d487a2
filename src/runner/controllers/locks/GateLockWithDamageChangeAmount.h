#pragma once
// GateLockWithDamageChangeAmount: a gate lock worn down by the damage of each bullet.
//
// TakeDamage(d) removes d from the lock's health under the shared hit rule of
// BaseGateLockController (refused once dead; the killing hit raises no TookDamage).
// Example: 100 health and bullets of 30 — 70, 40, 10, then the fourth bullet kills it.
//
// Editor fields: those of BaseGateLockController; none of its own.

#include "platform/resources/ComponentRegistry.h"
#include "runner/controllers/locks/BaseGateLockController.h"

namespace Brisa::Runner {

class GateLockWithDamageChangeAmount : public BaseGateLockController {
public:
    void TakeDamage(float damage) override;
};

inline const Platform::ComponentType<GateLockWithDamageChangeAmount>
    kGateLockWithDamageChangeAmountComponentType{"GateLockWithDamageChangeAmount"};

}  // namespace Brisa::Runner
