#pragma once
// GateWithDamageChangeAmount: a stat gate whose amount grows by the damage of each bullet
// that hits it, up to its limit.
//
// It takes hits while it is switched on and its effect is below `_maxEffect`. A hit of d
// sets `_changeAmount` := min(_changeAmount + d, _maxEffect − _initialChangeAmount), so
// the effect never passes the limit, then runs the hit feedback (TookDamage(d)). A hit it
// does not take changes nothing and shows nothing. Example: 5 with limit 25, hit by
// bullets of 8: 13, 21, 25, then no more hits count.

#include "platform/resources/ComponentRegistry.h"
#include "runner/controllers/gates/BaseGateBehavior.h"

namespace Brisa::Runner {

class GateWithDamageChangeAmount : public BaseGateBehavior {
public:
    bool CanTakeDamage() override;
    void TakeDamage(float damage) override;
};

inline const Platform::ComponentType<GateWithDamageChangeAmount>
    kGateWithDamageChangeAmountComponentType{"GateWithDamageChangeAmount"};

}  // namespace Brisa::Runner
