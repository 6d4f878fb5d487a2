#pragma once
// One entry of a stat block: a float value between a lower and an upper bound, and an
// observer list.
//
// AffectStat applies a change whose meaning depends on the kind of entry (ChangingStat
// adds it, SettingStat takes it as the new value); SetStat sets the value. Both store
// the clamped result and raise Changed, also when the value stayed the same. Clamping
// tests the lower bound first: below MinValue gives MinValue, otherwise above MaxValue
// gives MaxValue, so with MinValue > MaxValue the result is one of the two bounds.
// Writing StatAmount, MinValue or MaxValue directly neither clamps nor raises Changed,
// and nothing keeps MinValue <= MaxValue.

#include "framework/utils/Event.h"

namespace Brisa::Runner {

class IStat {
public:
    virtual ~IStat() = default;

    // Subscribe with Changed().Add, unsubscribe with Changed().Remove.
    virtual TillerUtils::Event<>& Changed() = 0;
    virtual float MinValue() const = 0;
    virtual void SetMinValue(float minValue) = 0;
    virtual float MaxValue() const = 0;
    virtual void SetMaxValue(float maxValue) = 0;
    virtual void AffectStat(float affectionAmount) = 0;
    virtual void SetStat(float amountToSet) = 0;
    virtual float StatAmount() const = 0;
    virtual void SetStatAmount(float statAmount) = 0;
};

}  // namespace Brisa::Runner
