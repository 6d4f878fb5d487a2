#pragma once
// A stat entry that takes every change as its new value (weapon level := 7): AffectStat(v)
// does what SetStat(v) does, so the value may also go down.

#include "runner/model/BoundedStat.h"

namespace Brisa::Runner {

class SettingStat : public BoundedStat {
public:
    SettingStat(float initialStat, float minValue, float maxValue)
        : BoundedStat(initialStat, minValue, maxValue) {}

    void AffectStat(float affectionAmount) override { StoreClamped(affectionAmount); }
};

}  // namespace Brisa::Runner
