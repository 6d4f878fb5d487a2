/*
 * Clamps a candidate to the stat's bounds and raises the change event even if the value stays the
 * same.
 */
#include "runner/model/BoundedStat.h"

namespace Brisa::Runner {

void BoundedStat::StoreClamped(float candidate) {
    if (candidate < _minValue)
        _statAmount = _minValue;
    else if (candidate > _maxValue)
        _statAmount = _maxValue;
    else
        _statAmount = candidate;
    _changed.Invoke();
}

}  // namespace Brisa::Runner
