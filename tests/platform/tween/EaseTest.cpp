/*
 * Checks the easing curves in three ways: against a table of known values, against each other by
 * symmetry, and through their names. The table drives both the value check and the name round
 * trip, so one row covers a curve in both. The mirror and symmetry checks read two separate lists,
 * where a new curve needs its own entry. Ends are compared exactly, because an animation has to
 * land on its end value, while points in between get a small tolerance.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/tween/Ease.h"

using namespace Platform;

namespace {

// One row per curve. The name serves as the trace label, as the text expected from EaseName and as
// the input of ParseEase, so its spelling and case matter.
struct EaseCase {
    Ease ease;
    const char* name;
    float quarters[3];  // at 0.25, 0.5, 0.75, from the Penner formulas evaluated in double
};

const std::vector<EaseCase> kEaseCases = {
    {Ease::Linear, "Linear", {0.2500000f, 0.5000000f, 0.7500000f}},
    {Ease::InSine, "InSine", {0.0761205f, 0.2928932f, 0.6173166f}},
    {Ease::OutSine, "OutSine", {0.3826834f, 0.7071068f, 0.9238795f}},
    {Ease::InOutSine, "InOutSine", {0.1464466f, 0.5000000f, 0.8535534f}},
    {Ease::InQuad, "InQuad", {0.0625000f, 0.2500000f, 0.5625000f}},
    {Ease::OutQuad, "OutQuad", {0.4375000f, 0.7500000f, 0.9375000f}},
    {Ease::InOutQuad, "InOutQuad", {0.1250000f, 0.5000000f, 0.8750000f}},
    {Ease::InCubic, "InCubic", {0.0156250f, 0.1250000f, 0.4218750f}},
    {Ease::OutCubic, "OutCubic", {0.5781250f, 0.8750000f, 0.9843750f}},
    {Ease::InOutCubic, "InOutCubic", {0.0625000f, 0.5000000f, 0.9375000f}},
    {Ease::InQuart, "InQuart", {0.0039063f, 0.0625000f, 0.3164063f}},
    {Ease::OutQuart, "OutQuart", {0.6835938f, 0.9375000f, 0.9960938f}},
    {Ease::InOutQuart, "InOutQuart", {0.0312500f, 0.5000000f, 0.9687500f}},
    {Ease::InQuint, "InQuint", {0.0009766f, 0.0312500f, 0.2373047f}},
    {Ease::OutQuint, "OutQuint", {0.7626953f, 0.9687500f, 0.9990234f}},
    {Ease::InOutQuint, "InOutQuint", {0.0156250f, 0.5000000f, 0.9843750f}},
    {Ease::InExpo, "InExpo", {0.0055243f, 0.0312500f, 0.1767767f}},
    {Ease::OutExpo, "OutExpo", {0.8232233f, 0.9687500f, 0.9944757f}},
    {Ease::InOutExpo, "InOutExpo", {0.0156250f, 0.5000000f, 0.9843750f}},
    {Ease::InCirc, "InCirc", {0.0317542f, 0.1339746f, 0.3385622f}},
    {Ease::OutCirc, "OutCirc", {0.6614378f, 0.8660254f, 0.9682458f}},
    {Ease::InOutCirc, "InOutCirc", {0.0669873f, 0.5000000f, 0.9330127f}},
    {Ease::InBack, "InBack", {-0.0641366f, -0.0876975f, 0.1825903f}},
    {Ease::OutBack, "OutBack", {0.8174097f, 1.0876975f, 1.0641366f}},
    {Ease::InOutBack, "InOutBack", {-0.0996818f, 0.5000000f, 1.0996818f}},
    {Ease::InElastic, "InElastic", {-0.0055243f, -0.0156250f, 0.0883883f}},
    {Ease::OutElastic, "OutElastic", {0.9116117f, 1.0156250f, 1.0055243f}},
    {Ease::InOutElastic, "InOutElastic", {0.0119694f, 0.5000000f, 0.9880306f}},
    {Ease::InBounce, "InBounce", {0.0273438f, 0.2343750f, 0.5273438f}},
    {Ease::OutBounce, "OutBounce", {0.4726563f, 0.7656250f, 0.9726563f}},
    {Ease::InOutBounce, "InOutBounce", {0.1171875f, 0.5000000f, 0.8828125f}},
};

// Pairs of (in, out) curves, and the in-out curves.
const std::vector<std::pair<Ease, Ease>> kInOutPairs = {
    {Ease::InSine, Ease::OutSine},       {Ease::InQuad, Ease::OutQuad},
    {Ease::InCubic, Ease::OutCubic},     {Ease::InQuart, Ease::OutQuart},
    {Ease::InQuint, Ease::OutQuint},     {Ease::InExpo, Ease::OutExpo},
    {Ease::InCirc, Ease::OutCirc},       {Ease::InBack, Ease::OutBack},
    {Ease::InElastic, Ease::OutElastic}, {Ease::InBounce, Ease::OutBounce},
};
// Curves that are their own mirror image about (0.5, 0.5), so f(t) + f(1 - t) = 1. Linear belongs
// here too, although it is not an in-out curve.
const std::vector<Ease> kSymmetric = {
    Ease::Linear,     Ease::InOutSine,    Ease::InOutQuad,   Ease::InOutCubic,
    Ease::InOutQuart, Ease::InOutQuint,   Ease::InOutExpo,   Ease::InOutCirc,
    Ease::InOutBack,  Ease::InOutElastic, Ease::InOutBounce,
};

}  // namespace

TEST(EaseCurves, MatchTheStandardFormulasAtQuarterPointsAndEndExactly) {
    // Stops before the loop if the number of rows differs from kEaseCount, so a curve that raises
    // the count cannot go untested for want of a row.
    ASSERT_EQ(kEaseCases.size(), static_cast<std::size_t>(kEaseCount));
    for (const EaseCase& c : kEaseCases) {
        SCOPED_TRACE(c.name);
        // Exact on purpose: the plain InExpo formula 2^(10t - 10) gives about 0.00098 at 0, so the
        // ends need their own handling in such curves.
        EXPECT_EQ(EvaluateEase(c.ease, 0.0f), 0.0f);
        EXPECT_EQ(EvaluateEase(c.ease, 1.0f), 1.0f);
        // The expected values are rounded to seven decimals, for example 0.00390625 to 0.0039063,
        // hence the tolerance of 2e-6 here.
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(EvaluateEase(c.ease, 0.25f * (i + 1)), c.quarters[i], 2e-6f) << i;
        // Outside 0 … 1 the time is clamped.
        EXPECT_EQ(EvaluateEase(c.ease, -0.5f), 0.0f);
        EXPECT_EQ(EvaluateEase(c.ease, 1.5f), 1.0f);
    }
}

TEST(EaseCurves, OutMirrorsInAndInOutIsSymmetric) {
    // Runs from 0.05 to 0.95, which also samples the curves between the quarter points of the
    // table.
    for (int step = 1; step < 20; ++step) {
        const float t = step / 20.0f;
        for (auto [in, out] : kInOutPairs) {
            SCOPED_TRACE(std::string(EaseName(in)) + " t=" + std::to_string(t));
            // For example OutQuad(0.25) = 0.4375 equals 1 - InQuad(0.75) = 1 - 0.5625.
            EXPECT_NEAR(EvaluateEase(out, t), 1.0f - EvaluateEase(in, 1.0f - t), 2e-6f);
        }
        for (Ease ease : kSymmetric) {
            SCOPED_TRACE(std::string(EaseName(ease)) + " t=" + std::to_string(t));
            // Holds for curves that overshoot as well: InOutBack gives -0.0996818 at 0.25 and
            // 1.0996818 at 0.75, which add up to 1.
            EXPECT_NEAR(EvaluateEase(ease, t) + EvaluateEase(ease, 1.0f - t), 1.0f, 2e-6f);
        }
    }
}

TEST(EaseCurves, ParseByNameRoundTripsAndRejectsUnknownNames) {
    for (const EaseCase& c : kEaseCases) {
        EXPECT_EQ(EaseName(c.ease), c.name);
        EXPECT_EQ(ParseEase(c.name), c.ease) << c.name;
    }
    // Names match by case and in full: this one differs only in its first letter, and the last one
    // merely begins with a valid name.
    EXPECT_EQ(ParseEase("outQuad"), std::nullopt);
    EXPECT_EQ(ParseEase(""), std::nullopt);
    EXPECT_EQ(ParseEase("OutQuadratic"), std::nullopt);
}
