#pragma once
// What ChangingStat and SettingStat share: the value, its bounds, the observer list and
// SetStat. The two differ only in AffectStat.

#include "runner/model/IStat.h"

namespace Brisa::Runner {

class BoundedStat : public IStat {
public:
    TillerUtils::Event<>& Changed() override { return _changed; }
    float MinValue() const override { return _minValue; }
    void SetMinValue(float minValue) override { _minValue = minValue; }
    float MaxValue() const override { return _maxValue; }
    void SetMaxValue(float maxValue) override { _maxValue = maxValue; }
    void SetStat(float amountToSet) override { StoreClamped(amountToSet); }
    float StatAmount() const override { return _statAmount; }
    void SetStatAmount(float statAmount) override { _statAmount = statAmount; }

protected:
    // Stores the three values as given, without checking them against each other.
    BoundedStat(float initialStat, float minValue, float maxValue)
        : _statAmount(initialStat), _minValue(minValue), _maxValue(maxValue) {}

    // Stores `candidate` clamped to the bounds, then raises Changed.
    void StoreClamped(float candidate);

private:
    TillerUtils::Event<> _changed;
    float _statAmount;
    float _minValue;
    float _maxValue;
};

}  // namespace Brisa::Runner
