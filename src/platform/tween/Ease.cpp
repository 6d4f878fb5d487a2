/*
 * Holds the formula of each easing curve and one table that pairs it with its name. The function
 * table EvaluateEase indexes is derived from that same table, and EaseName and ParseEase read it
 * too, so its order must match the Ease enumerators. EvaluateEase handles the two ends itself,
 * which leaves the formulas only values strictly between 0 and 1.
 */
#include "platform/tween/Ease.h"

#include <array>
#include <cmath>

namespace Platform {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
// The sine argument advances by 10t, so a step of a third of a turn makes one swing last 0.3 of
// the duration; the in-out version, with 20t, swings once every 0.225.
constexpr float kElasticStep = 2.0f * kPi / 3.0f;
constexpr float kElasticInOutStep = 2.0f * kPi / 4.5f;

// EvaluateEase returns t for this curve without a call; the function is still needed to fill its
// slot in the table.
float Linear(float t) {
    return t;
}

float InSine(float t) {
    return 1.0f - std::cos(t * kPi / 2.0f);
}
float OutSine(float t) {
    return std::sin(t * kPi / 2.0f);
}
float InOutSine(float t) {
    return -(std::cos(kPi * t) - 1.0f) / 2.0f;
}

// In, out and in-out of the power curves t^n.
template <int N>
float InPower(float t) {
    float result = 1.0f;
    for (int i = 0; i < N; ++i)
        result *= t;
    return result;
}
template <int N>
float OutPower(float t) {
    // OutPower<2>(0.25) is 1 - 0.5625 = 0.4375, the same as the t * (2 - t) shortcut in
    // EvaluateEase; the two must stay equal.
    return 1.0f - InPower<N>(1.0f - t);
}
template <int N>
float InOutPower(float t) {
    // Each half is squeezed into half the range: for N = 2, 0.25 gives 0.125 and 0.75 gives 0.875.
    return t < 0.5f ? InPower<N>(2.0f * t) / 2.0f : 1.0f - InPower<N>(2.0f - 2.0f * t) / 2.0f;
}

float InExpo(float t) {
    // The formula alone would give 2^-10, about 0.001, at t = 0, hence the separate case.
    return t == 0.0f ? 0.0f : std::exp2(10.0f * t - 10.0f);
}
float OutExpo(float t) {
    return t == 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * t);
}
float InOutExpo(float t) {
    if (t == 0.0f || t == 1.0f)
        return t;
    return t < 0.5f ? std::exp2(20.0f * t - 10.0f) / 2.0f
                    : (2.0f - std::exp2(-20.0f * t + 10.0f)) / 2.0f;
}

float InCirc(float t) {
    return 1.0f - std::sqrt(1.0f - t * t);
}
float OutCirc(float t) {
    return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
}
float InOutCirc(float t) {
    const float u = 2.0f * t;
    // The second half uses 2 - u so that the value under the root stays between 0 and 1.
    return t < 0.5f ? (1.0f - std::sqrt(1.0f - u * u)) / 2.0f
                    : (std::sqrt(1.0f - (2.0f - u) * (2.0f - u)) + 1.0f) / 2.0f;
}

float InBack(float t) {
    // The squared term wins early on and pulls the curve below zero: t = 0.5 gives about -0.088.
    return (kBack + 1.0f) * t * t * t - kBack * t * t;
}
float OutBack(float t) {
    const float u = t - 1.0f;
    return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
}
float InOutBack(float t) {
    const float u = 2.0f * t;
    if (t < 0.5f)
        return u * u * ((kBackInOut + 1.0f) * u - kBackInOut) / 2.0f;
    const float v = u - 2.0f;
    return (v * v * ((kBackInOut + 1.0f) * v + kBackInOut) + 2.0f) / 2.0f;
}

float InElastic(float t) {
    if (t == 0.0f || t == 1.0f)
        return t;
    // The power of two is the envelope and the sine the swing. The offset 10.75 puts the sine at
    // -1 when t = 1, so the curve arrives at 1.
    return -std::exp2(10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * kElasticStep);
}
float OutElastic(float t) {
    if (t == 0.0f || t == 1.0f)
        return t;
    return std::exp2(-10.0f * t) * std::sin((10.0f * t - 0.75f) * kElasticStep) + 1.0f;
}
float InOutElastic(float t) {
    if (t == 0.0f || t == 1.0f)
        return t;
    // At t = 0.5 the wave is -1, and both branches give 0.5, so the halves join without a jump.
    const float wave = std::sin((20.0f * t - 11.125f) * kElasticInOutStep);
    return t < 0.5f ? -(std::exp2(20.0f * t - 10.0f) * wave) / 2.0f
                    : std::exp2(-20.0f * t + 10.0f) * wave / 2.0f + 1.0f;
}

float OutBounce(float t) {
    // n is d squared, so the first parabola reaches 1 exactly at t = 1 / d. Each later arc is the
    // same parabola moved to its own lowest point, at 0.75, 0.9375 and 0.984375, and meets its
    // neighbours at 1.
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d)
        return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
float InBounce(float t) {
    return 1.0f - OutBounce(1.0f - t);
}
float InOutBounce(float t) {
    return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f
                    : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
}

struct NamedCurve {
    std::string_view name;
    EaseDetail::Curve function;
};

// In enumerator order.
constexpr std::array<NamedCurve, kEaseCount> kNamedCurves{{
    {"Linear", Linear},
    {"InSine", InSine},
    {"OutSine", OutSine},
    {"InOutSine", InOutSine},
    {"InQuad", InPower<2>},
    {"OutQuad", OutPower<2>},
    {"InOutQuad", InOutPower<2>},
    {"InCubic", InPower<3>},
    {"OutCubic", OutPower<3>},
    {"InOutCubic", InOutPower<3>},
    {"InQuart", InPower<4>},
    {"OutQuart", OutPower<4>},
    {"InOutQuart", InOutPower<4>},
    {"InQuint", InPower<5>},
    {"OutQuint", OutPower<5>},
    {"InOutQuint", InOutPower<5>},
    {"InExpo", InExpo},
    {"OutExpo", OutExpo},
    {"InOutExpo", InOutExpo},
    {"InCirc", InCirc},
    {"OutCirc", OutCirc},
    {"InOutCirc", InOutCirc},
    {"InBack", InBack},
    {"OutBack", OutBack},
    {"InOutBack", InOutBack},
    {"InElastic", InElastic},
    {"OutElastic", OutElastic},
    {"InOutElastic", InOutElastic},
    {"InBounce", InBounce},
    {"OutBounce", OutBounce},
    {"InOutBounce", InOutBounce},
}};

constexpr std::array<EaseDetail::Curve, kEaseCount> FunctionsOf(
    const std::array<NamedCurve, kEaseCount>& named) {
    std::array<EaseDetail::Curve, kEaseCount> functions{};
    for (std::size_t i = 0; i < named.size(); ++i)
        functions[i] = named[i].function;
    return functions;
}

}  // namespace

// Filled at compile time, so curves can be evaluated even from another file's static initialisers.
constinit const std::array<EaseDetail::Curve, kEaseCount> EaseDetail::kCurves =
    FunctionsOf(kNamedCurves);

std::string_view EaseName(Ease ease) {
    // The index is not checked, so the value must be a declared enumerator.
    return kNamedCurves[static_cast<std::size_t>(ease)].name;
}

std::optional<Ease> ParseEase(std::string_view name) {
    for (std::size_t i = 0; i < kNamedCurves.size(); ++i) {
        // The match is exact, including case: "outquad" yields nullopt. The row index is the
        // enumerator's value.
        if (kNamedCurves[i].name == name)
            return static_cast<Ease>(i);
    }
    return std::nullopt;
}

}  // namespace Platform
