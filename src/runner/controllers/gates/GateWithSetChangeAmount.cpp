/*
 * Moves the gate's amount one fixed step per hit, with the sign of the step deciding whether the
 * limit is a ceiling or a floor.
 */
#include "runner/controllers/gates/GateWithSetChangeAmount.h"

#include <algorithm>

#include "platform/core/FieldVisitor.h"

namespace Brisa::Runner {

bool GateWithSetChangeAmount::CanTakeDamage() {
    if (!_canTakeDamage)
        return false;
    const float effect = GetEffectAmount();
    return _changeAmountPerHit > 0 ? effect < _maxEffect : effect > _maxEffect;
}

void GateWithSetChangeAmount::TakeDamage(float) {
    if (!CanTakeDamage())
        return;
    const float moved = _changeAmount + _changeAmountPerHit;
    const float limit = _maxEffect - _initialChangeAmount;
    // With initial 5, floor -2 and step -4, `limit` is -7: the added amount goes to -4, then
    // max(-8, -7) = -7, and the effect rests at -2.
    _changeAmount = _changeAmountPerHit > 0 ? std::min(moved, limit) : std::max(moved, limit);
    OnTookDamage(_changeAmountPerHit);
}

void GateWithSetChangeAmount::Reflect(Platform::FieldVisitor& visitor) {
    BaseGateBehavior::Reflect(visitor);
    Platform::Field(visitor, "_changeAmountPerHit", _changeAmountPerHit);
}

}  // namespace Brisa::Runner
