#pragma once
// GateWithSetChangeAmount: a stat gate whose amount moves by a fixed step per bullet,
// whatever the bullet's damage.
//
// With a positive step s it takes hits while its effect is below `_maxEffect`; with a
// step of 0 or less `_maxEffect` is a floor and it takes hits while its effect is above
// it. A hit moves `_changeAmount` by s and clamps it so that the effect stops at the
// limit (or floor), then runs the hit feedback with s as the amount, so the damage number
// shows the step ("-1"), not the bullet.
//
// Editor fields: the gate's, and "_changeAmountPerHit" (1; may be negative).

#include "platform/resources/ComponentRegistry.h"
#include "runner/controllers/gates/BaseGateBehavior.h"

namespace Brisa::Runner {

class GateWithSetChangeAmount : public BaseGateBehavior {
public:
    bool CanTakeDamage() override;
    void TakeDamage(float damage) override;

    float GetChangeAmountPerHit() const { return _changeAmountPerHit; }
    void SetChangeAmountPerHit(float changeAmountPerHit) {
        _changeAmountPerHit = changeAmountPerHit;
    }

    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    float _changeAmountPerHit = 1.0f;
};

inline const Platform::ComponentType<GateWithSetChangeAmount> kGateWithSetChangeAmountComponentType{
    "GateWithSetChangeAmount"};

}  // namespace Brisa::Runner
