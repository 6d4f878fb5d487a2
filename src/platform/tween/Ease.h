#pragma once
// Easing curves: how a tween's linear time fraction (0 … 1) becomes its progress.
//
// The set is the usual Penner one. Every curve maps 0 to exactly 0 and 1 to exactly 1;
// back and elastic curves leave 0 … 1 in between. In-out variants are symmetric about the
// middle (f(t) + f(1 − t) = 1) and each out curve mirrors its in curve
// (out(t) = 1 − in(1 − t)). Back curves overshoot by 1.70158 (in-out: 1.70158 × 1.525).

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/tween/InlineFunction.h"

namespace Platform {

enum class Ease : std::uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// A custom curve: time fraction 0 … 1 in, progress out. Anything curve-like fits, e.g.
// [&curve](float t) { return curve.Evaluate(t); } for a keyframed curve that outlives the
// tween.
using EaseFunction = InlineFunction<float(float)>;

namespace EaseDetail {
using Curve = float (*)(float);
// In enumerator order; only called for t strictly inside 0 … 1.
extern const std::array<Curve, kEaseCount> kCurves;
}  // namespace EaseDetail

// Progress at time fraction t; t is clamped to 0 … 1 first. The ends are pinned so that a
// finished tween lands exactly on its end value whatever rounding a formula does there.
inline float EvaluateEase(Ease ease, float t) {
    if (!(t > 0.0f))
        return 0.0f;
    if (t >= 1.0f)
        return 1.0f;
    // The default curve and linear are most tweens: no call for them.
    if (ease == Ease::OutQuad)
        return t * (2.0f - t);
    if (ease == Ease::Linear)
        return t;
    return EaseDetail::kCurves[static_cast<int>(ease)](t);
}

// The enumerator's name, e.g. "OutQuad".
std::string_view EaseName(Ease ease);
// The curve named exactly like its enumerator ("OutQuad"), for data files; nullopt for
// an unknown name (the caller reports it with its file and field).
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace Platform
