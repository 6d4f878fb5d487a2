#pragma once
// Anything the player car can drive through and take a stat change from. On contact the
// car asks TryTriggerWithGate(); when it returns true the car reads the stat type, then
// the amount, and applies the amount to that entry of its stat block (UnitStats): added
// to a changing stat, taken as the new value of a setting stat. AttackDamage has no entry
// in a block, so no gate may carry it.

#include "runner/model/StatType.h"

namespace Brisa::Runner {

class IGate {
public:
    virtual ~IGate() = default;

    virtual float GetEffectAmount() const = 0;
    virtual StatType GetEffectingStatType() const = 0;
    // True: apply the amount now. A gate may change its own state here (trigger once).
    virtual bool TryTriggerWithGate() = 0;
};

}  // namespace Brisa::Runner
