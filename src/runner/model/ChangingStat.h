#pragma once
// A stat entry that adds every change to its value (speed +3): AffectStat(a) stores the
// current value + a, clamped, and raises Changed.

#include "runner/model/BoundedStat.h"

namespace Brisa::Runner {

class ChangingStat : public BoundedStat {
public:
    ChangingStat(float initialStat, float minValue, float maxValue)
        : BoundedStat(initialStat, minValue, maxValue) {}

    void AffectStat(float affectionAmount) override {
        StoreClamped(StatAmount() + affectionAmount);
    }
};

}  // namespace Brisa::Runner
