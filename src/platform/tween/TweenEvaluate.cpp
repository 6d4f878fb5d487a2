/*
 * Computes what a tween writes at a given moment. CaptureValues comes first: it reads the start
 * value into core.from and rewrites core.to, and for paths the cold data, into the absolute form
 * the later steps expect. EvaluateAnyValue then picks the arithmetic by core.motion and applies
 * snapping last, while MotionDistance measures the captured change. Both just read the tween, so
 * evaluating twice with the same arguments gives the same value, but calling them before the
 * capture would work on unsettled ends.
 */
#include "platform/tween/TweenEvaluate.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Platform::TweenDetail {
namespace {

// Exact at both ends (0 gives a, 1 gives b), unlike a + (b − a) × t.
float Mix(float a, float b, float t) {
    return a * (1.0f - t) + b * t;
}
// Weights both ends instead of adding a scaled difference, so t = 1 returns b without a rounding
// error left over from a.
Vector3 Mix(const Vector3& a, const Vector3& b, float t) {
    return a * (1.0f - t) + b * t;
}

// Number of leading entries of Value::f in use, and the loop bound throughout this code. None
// gives 0, so such loops do nothing. An Int counts as 1 but lives in Value::i, so callers handle
// it before they loop over f.
int ComponentCount(ValueType type) {
    switch (type) {
        case ValueType::Float:
        case ValueType::Int:
            return 1;
        case ValueType::Vector2:
            return 2;
        case ValueType::Vector3:
            return 3;
        case ValueType::Color:
        case ValueType::Quaternion:
            return 4;
        case ValueType::None:
            break;
    }
    return 0;
}

// `value` moved by `offset`: component sums, integer sum, or the offset rotation applied
// after the start rotation.
Value Offset(ValueType type, const Value& value, const Value& offset) {
    Value result = value;
    if (type == ValueType::Quaternion)
        return Pack(Unpack<Quaternion>(value) * Unpack<Quaternion>(offset));
    // Integers have to be added as integers: f and i share the union's storage, and a float sum
    // over those bits would be meaningless.
    if (type == ValueType::Int) {
        result.i[0] = value.i[0] + offset.i[0];
        return result;
    }
    for (int k = 0; k < ComponentCount(type); ++k)
        result.f[k] += offset.f[k];
    return result;
}

// Euclidean distance over the first `components` floats: from (0, 0) to (3, 4) it is 5. Colours
// count alpha as a fourth axis.
float Length(const Value& a, const Value& b, int components) {
    float sum = 0;
    for (int k = 0; k < components; ++k)
        sum += (b.f[k] - a.f[k]) * (b.f[k] - a.f[k]);
    return std::sqrt(sum);
}

// Stores the running distance from the start to each point. From the origin through (3, 0, 0) and
// (3, 4, 0) the lengths are 3 and 7. The list never decreases, which the binary search in
// PathValue depends on. Needs core.from and the final, absolute points.
void BuildPathLengths(const Core& core, Cold& cold) {
    cold.pathLengths.resize(cold.path.size());
    Vector3 previous = Unpack<Vector3>(core.from);
    float running = 0;
    for (std::size_t k = 0; k < cold.path.size(); ++k) {
        running += Mathf::Distance(previous, cold.path[k]);
        cold.pathLengths[k] = running;
        previous = cold.path[k];
    }
}

// Clamps before the cast, because converting an out-of-range double to int is undefined behaviour;
// an overshooting ease or many incremental loops can get there. Both int limits are exact as
// doubles.
int RoundedCounter(double value) {
    constexpr double lo = std::numeric_limits<int>::min();
    constexpr double hi = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(std::nearbyint(value), lo, hi));
}

void LerpValue(const Core& core, float eased, Value& out) {
    // Incremental loops add one whole change per loop already played.
    const float loopsPlayed =
        core.loopType == LoopType::Incremental ? static_cast<float>(core.completedLoops) : 0.0f;
    // Done in double because a float cannot hold all integers above 2^24. From 10 to 20 with two
    // loops played and eased 0.5 this gives 10 + 10 × 2.5 = 35.
    if (core.valueType == ValueType::Int) {
        const double a = core.from.i[0];
        const double b = core.to.i[0];
        out.i[0] = RoundedCounter(a + (b - a) * (static_cast<double>(eased) + loopsPlayed));
        return;
    }
    if (core.valueType == ValueType::Quaternion && core.motion == Motion::Lerp) {
        // The captured rotations are returned untouched at the ends, so no slerp rounding gets in.
        // Between and beyond them the unclamped slerp lets easings overshoot.
        if (eased == 0.0f || eased == 1.0f)
            out = eased == 0.0f ? core.from : core.to;
        else
            out = Pack(Mathf::SlerpUnclamped(Unpack<Quaternion>(core.from),
                                             Unpack<Quaternion>(core.to), eased));
        return;
    }
    // A Euler motion has value type Quaternion but holds three angles in from and to, so the
    // component count must come from the motion here.
    const int components = core.motion == Motion::Euler ? 3 : ComponentCount(core.valueType);
    for (int k = 0; k < components; ++k) {
        const float a = core.from.f[k];
        const float b = core.to.f[k];
        out.f[k] = Mix(a, b, eased) + (b - a) * loopsPlayed;
    }
    // The angles are blended first and turned into a rotation last. That keeps whole turns: from 0
    // to 720 degrees, eased 0.25 is 180 degrees on the way, not a standstill.
    if (core.motion == Motion::Euler)
        out = Pack(Mathf::Euler(Vector3(out.f[0], out.f[1], out.f[2])));
}

// Damped oscillation of 0 … ~1 … 0: `oscillations` full waves over the tween, the swings
// below zero scaled by the elasticity, the amplitude shrinking linearly to 0 at the end.
float PunchShape(float s, float oscillations, float elasticity) {
    // Fixes both ends at exactly zero even when the number of waves is not whole, and also covers
    // easings that run outside 0 … 1.
    if (s <= 0.0f || s >= 1.0f)
        return 0.0f;
    float wave = std::sin(2.0f * Mathf::PI * oscillations * s);
    if (wave < 0.0f)
        wave *= elasticity;
    // With 5 oscillations and elasticity 0.5, s = 0.15 is three quarters into the first wave: the
    // sine is -1, the elasticity makes it -0.5 and the fade leaves -0.425.
    return wave * (1.0f - s);
}

Value PunchValue(const Core& core, const Cold& cold, float eased) {
    const float shape = PunchShape(eased, cold.params[0] * core.duration, cold.params[1]);
    if (shape == 0.0f)
        return core.from;
    // Here core.to is in Euler degrees. The angles are scaled before the conversion, and the
    // product keeps the operand order of Offset.
    if (core.valueType == ValueType::Quaternion) {
        const Vector3 degrees = Unpack<Vector3>(core.to) * shape;
        return Pack(Unpack<Quaternion>(core.from) * Mathf::Euler(degrees));
    }
    Value v = core.from;
    for (int k = 0; k < ComponentCount(core.valueType); ++k)
        v.f[k] += core.to.f[k] * shape;
    return v;
}

// Position follows the eased progress but height follows linear t, so the arcs keep an even rhythm
// under any easing. params[0] is the arc height and params[1] the number of arcs.
Value JumpValue(const Core& core, const Cold& cold, float t, float eased) {
    Vector3 position = Mix(Unpack<Vector3>(core.from), Unpack<Vector3>(core.to), eased);
    const float phase = t * cold.params[1];
    const float hop = (t <= 0.0f || t >= 1.0f) ? 0.0f : phase - std::floor(phase);
    // 4h(1 - h) is a parabola that is 0 at both ends of a hop and 1 in its middle. With power 2
    // and 3 hops, t = 0.5 gives phase 1.5, hop 0.5 and the full 2 units.
    position.y += cold.params[0] * 4.0f * hop * (1.0f - hop);
    return Pack(position);
}

Value PathValue(const Core& core, const Cold& cold, float eased) {
    // Progress outside 0 … 1 is pinned to the ends, so an overshooting ease does not leave the
    // path.
    if (cold.path.empty() || eased <= 0.0f)
        return core.from;
    if (eased >= 1.0f)
        return Pack(cold.path.back());
    const float distance = eased * cold.pathLengths.back();
    // Finds the first point at or beyond the distance; its index names the segment that ends
    // there. With lengths 3 and 7, eased 0.5 is distance 3.5: k is 1, u is 0.5 / 4 = 0.125.
    const auto found = std::lower_bound(cold.pathLengths.begin(), cold.pathLengths.end(), distance);
    const std::size_t k =
        std::min<std::size_t>(found - cold.pathLengths.begin(), cold.path.size() - 1);
    const Vector3 a = k == 0 ? Unpack<Vector3>(core.from) : cold.path[k - 1];
    const float before = k == 0 ? 0.0f : cold.pathLengths[k - 1];
    const float segment = cold.pathLengths[k] - before;
    // Avoids dividing by zero when the points all coincide with the start.
    const float u = segment > 0.0f ? (distance - before) / segment : 1.0f;
    return Pack(Mix(a, cold.path[k], u));
}

// Rounds to whole units. Colours, rotations and integers are left alone, as rounding would ruin
// the first two and do nothing for the last.
void Snap(Value& v, ValueType type) {
    if (type != ValueType::Float && type != ValueType::Vector2 && type != ValueType::Vector3)
        return;
    for (int k = 0; k < ComponentCount(type); ++k)
        v.f[k] = std::nearbyint(v.f[k]);
}

}  // namespace

// Must run once per tween start: relative ends and path points are changed in place, so a second
// run would add the offset again.
void CaptureValues(Core& core, Cold& cold) {
    const bool relative = (core.flags & Flag::Relative) != 0;
    core.from = cold.getter();
    switch (core.motion) {
        case Motion::Lerp:
        case Motion::Jump:
            if (relative)
                core.to = Offset(core.valueType, core.from, core.to);
            break;
        // Becomes a plain rotation lerp from here on. Whole turns are lost in the conversion: 720
        // degrees ends in the same orientation as 0.
        case Motion::EulerFast: {
            Vector3 degrees = Unpack<Vector3>(core.to);
            if (relative)
                degrees += Mathf::EulerAngles(Unpack<Quaternion>(core.from));
            core.to = Pack(Mathf::Euler(degrees));
            core.motion = Motion::Lerp;
            break;
        }
        // Both ends stay in degrees so that turns beyond 360 survive; from now on core.from is a
        // Vector3, although the value type is still Quaternion.
        case Motion::Euler: {
            const Vector3 start = Mathf::EulerAngles(Unpack<Quaternion>(core.from));
            core.from = Pack(start);
            if (relative)
                core.to = Pack(start + Unpack<Vector3>(core.to));
            break;
        }
        case Motion::Alpha:
            if (relative)
                core.to.f[3] += core.from.f[3];
            break;
        case Motion::Path:
            if (relative) {
                for (Vector3& point : cold.path)
                    point += Unpack<Vector3>(core.from);
            }
            // Has to follow the relative shift, since the first segment is measured from the start
            // value to the first point.
            BuildPathLengths(core, cold);
            break;
        // A punch is an offset from the start already, so Relative changes nothing.
        case Motion::Punch:
        case Motion::None:
        case Motion::Sequence:
            break;
    }
    core.flags |= Flag::Captured;
}

void EvaluateAnyValue(const Core& core, const Cold& cold, float t, float eased, Value& out) {
    switch (core.motion) {
        case Motion::Lerp:
        case Motion::Euler:
        case Motion::Alpha:
            LerpValue(core, eased, out);
            break;
        case Motion::Punch:
            out = PunchValue(core, cold, eased);
            break;
        case Motion::Jump:
            out = JumpValue(core, cold, t, eased);
            break;
        case Motion::Path:
            out = PathValue(core, cold, eased);
            break;
        // A captured tween does not reach EulerFast, because the capture turns it into Lerp. These
        // kinds return before snapping.
        case Motion::EulerFast:
        case Motion::None:
        case Motion::Sequence:
            out = core.from;
            return;
    }
    if (core.flags & Flag::Snapping)
        Snap(out, core.valueType);
}

// Needs captured values: before that, core.to may still be an offset and the path lengths are not
// built.
float MotionDistance(const Core& core, const Cold& cold) {
    switch (core.motion) {
        case Motion::Lerp:
            if (core.valueType == ValueType::Int)
                return std::fabs(static_cast<float>(core.to.i[0]) - core.from.i[0]);
            if (core.valueType == ValueType::Quaternion)
                return Mathf::Angle(Unpack<Quaternion>(core.from), Unpack<Quaternion>(core.to));
            return Length(core.from, core.to, ComponentCount(core.valueType));
        case Motion::Euler:
        case Motion::Jump:
            return Length(core.from, core.to, 3);
        case Motion::Alpha:
            return std::fabs(core.to.f[3] - core.from.f[3]);
        case Motion::Path:
            return cold.pathLengths.empty() ? 0.0f : cold.pathLengths.back();
        case Motion::EulerFast:
        case Motion::Punch:
        case Motion::None:
        case Motion::Sequence:
            break;
    }
    return -1.0f;
}

}  // namespace Platform::TweenDetail
