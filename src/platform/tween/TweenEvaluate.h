#pragma once
// The value arithmetic of tweens: start capture, the value at a point of a loop, and the
// distance a speed-based tween covers. Internal to the tween module.

#include "platform/tween/TweenStorage.h"

namespace Platform::TweenDetail {

// Reads the start value through the getter and settles the end value (relative offsets,
// Euler angles turned into a rotation, path lengths). The target must be alive.
void CaptureValues(Core& core, Cold& cold);

// Writes the value at linear time fraction t (already mirrored for a backward yoyo leg)
// with eased progress `eased`, in the loop core.completedLoops. Ends are exact: eased 0
// gives the start value and eased 1 the end value (punches: the start value). Alpha
// tweens get the colour with the tweened alpha in out.f[3].
// (An out parameter: returning the union by value goes through integer registers and
// stalls on the partial writes.)
void EvaluateAnyValue(const Core& core, const Cold& cold, float t, float eased, Value& out);

// Plain lerps of floats, vectors and colours are most tweens: they skip the general case.
inline void EvaluateValue(const Core& core, const Cold& cold, float t, float eased, Value& out) {
    // Float components per value type, 0 where the general case applies.
    static constexpr int kPlainComponents[] = {0, 1, 2, 3, 4, 0, 0};
    const int components = kPlainComponents[static_cast<int>(core.valueType)];
    const bool plain = core.motion == Motion::Lerp && core.loopType != LoopType::Incremental &&
                       !(core.flags & Flag::Snapping);
    if (!plain || components == 0) {
        EvaluateAnyValue(core, cold, t, eased, out);
        return;
    }
    // Exact at both ends, unlike a + (b − a) × t.
    for (int k = 0; k < components; ++k)
        out.f[k] = core.from.f[k] * (1.0f - eased) + core.to.f[k] * eased;
}

// Units covered from the start to the end value (degrees for rotations); negative for
// kinds that have no distance (punches, calls, sequences).
float MotionDistance(const Core& core, const Cold& cold);

}  // namespace Platform::TweenDetail
