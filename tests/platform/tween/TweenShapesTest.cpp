// What the different kinds of tweens write: counters, rotations, colours, punches, jumps,
// paths, snapping, From and custom curves.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/tween/TweenFixture.h"

using namespace Platform;
using TweenShapes = TestSupport::TweenTest;

namespace {
// Compares by the angle between the rotations, which tolerates rounding in the components. Where a
// start value must be restored, the tests use exact equality instead.
bool SameRotation(const Quaternion& a, const Quaternion& b) {
    return Mathf::Angle(a, b) < 0.01f;
}
}  // namespace

TEST_F(TweenShapes, IntCountersWriteTheRoundedRunningValue) {
    int coins = 0;
    // Keeps each write in order, so the check covers the number of writes, one per frame, as well
    // as the values.
    std::vector<int> written;
    Tween::To([&] { return coins; },
              [&](int v) {
                  coins = v;
                  written.push_back(v);
              },
              10, 1.0f)
        .SetEase(Ease::Linear);
    Step(4, kQuarter);
    EXPECT_EQ(written, (std::vector<int>{2, 5, 8, 10}));  // 2.5 and 7.5 round to even

    int big = 0;
    // The nearest float to this number is 123456792, so an end value passed through float would be
    // off by 3.
    Tween::To([&] { return big; }, [&](int v) { big = v; }, 123'456'789, 0.5f);
    Step(2, kQuarter);
    EXPECT_EQ(big, 123'456'789);  // beyond float precision, still exact
}

TEST_F(TweenShapes, RotationsTakeTheShortWayUnlessAllowedBeyond360) {
    Transform& shortWay = Create("short").GetTransform();
    Transform& spinner = Create("spinner").GetTransform();
    Tween::Rotate(shortWay, Vector3(0, 270, 0), 1).SetEase(Ease::Linear);
    Tween::LocalRotate(spinner, Vector3(0, 720, 0), 1, RotateMode::FastBeyond360)
        .SetEase(Ease::Linear);
    // An eighth of the way. The short way to 270 degrees is -90, which gives -11.25, while the
    // spinner covers the full 720 and is at 90.
    Step(1, 0.125f);
    EXPECT_TRUE(SameRotation(shortWay.Rotation(), Mathf::Euler(0, -11.25f, 0)));
    EXPECT_TRUE(SameRotation(spinner.LocalRotation(), Mathf::Euler(0, 90, 0)));
    // Three eighths of 720 is 270, which a tween taking the short way would never pass, since 720
    // degrees is the same rotation as the start.
    Step(2, 0.125f);
    EXPECT_TRUE(SameRotation(spinner.LocalRotation(), Mathf::Euler(0, 270, 0)));
    Step(5, 0.125f);
    EXPECT_TRUE(SameRotation(shortWay.Rotation(), Mathf::Euler(0, 270, 0)));
    // Two whole turns end at the identity.
    EXPECT_TRUE(SameRotation(spinner.LocalRotation(), Quaternion(1, 0, 0, 0)));
}

TEST_F(TweenShapes, AlphaTweensLeaveTheOtherChannelsToOthers) {
    Color color{0.2f, 0.4f, 0.6f, 1.0f};
    Tween::ToAlpha([&] { return color; }, [&](const Color& c) { color = c; }, 0.0f, 1.0f)
        .SetEase(Ease::Linear);
    Step(1, kQuarter);
    // Another writer changes red in the middle of the tween. The tween has to read the current
    // colour before writing alpha, or its next write would bring back the old red.
    color.r = 0.9f;
    Step(1, kQuarter);
    EXPECT_EQ(color, (Color{0.9f, 0.4f, 0.6f, 0.5f}));
}

TEST_F(TweenShapes, PunchSpringsBackToExactlyTheStartValue) {
    struct Case {
        float elasticity;
        bool swingsBelowStart;
    };
    // Full elasticity swings to the other side of the start, zero elasticity only returns to it.
    for (const Case c : {Case{1.0f, true}, Case{0.0f, false}}) {
        SCOPED_TRACE(c.elasticity);
        Transform& box = Create("box").GetTransform();
        box.SetLocalPosition(Vector3(1, 2, 3));
        Tween::PunchPosition(box, Vector3(0, 2, 0), 1.0f, 5.0f, c.elasticity);
        // Both begin at the starting y, so they record only real movement above or below it.
        float highest = 2, lowest = 2;
        // Sixty default frames cover the whole second of the punch.
        for (int frame = 0; frame < 60; ++frame) {
            Step();
            highest = std::max(highest, box.LocalPosition().y);
            lowest = std::min(lowest, box.LocalPosition().y);
        }
        EXPECT_GT(highest, 3.5f);  // pushed by nearly the whole punch
        // Compares two booleans, so the case without elasticity also fails if it does swing below.
        // The margin of 0.1 ignores tiny deviations.
        EXPECT_EQ(lowest < 2.0f - 0.1f, c.swingsBelowStart);
        // Exact equality: leftovers would add up if an object were punched again and again.
        EXPECT_EQ(box.LocalPosition(), Vector3(1, 2, 3));
        EXPECT_FALSE(Tween::IsTweening(box));
    }

    Transform& head = Create("head").GetTransform();
    const Quaternion start = Mathf::Euler(10, 20, 30);
    head.SetLocalRotation(start);
    Tween::PunchRotation(head, Vector3(0, 0, 45), 0.5f);
    // A third of the half-second punch, when the head must be visibly turned. The 20 frames after
    // it complete the 30.
    Step(10);
    EXPECT_FALSE(SameRotation(head.LocalRotation(), start));
    Step(20);
    EXPECT_EQ(head.LocalRotation(), start);
}

TEST_F(TweenShapes, JumpHopsOnTheWayAndLandsExactlyOnTheTarget) {
    Transform& frog = Create("frog").GetTransform();
    Tween::Jump(frog, Vector3(4, 0, 2), 2.0f, 2, 1.0f).SetEase(Ease::Linear);
    // Two hops in 1 s last half a second each, so a quarter is the top of the first: height 2 on
    // top of a quarter of the way to (4, 0, 2).
    Step(1, kQuarter);
    EXPECT_EQ(frog.Position(), Vector3(1, 2, 0.5f));  // top of the first hop
    Step(1, kQuarter);
    EXPECT_EQ(frog.Position(), Vector3(2, 0, 1));  // between the hops
    Step(1, kQuarter);
    EXPECT_EQ(frog.Position(), Vector3(3, 2, 1.5f));
    Step(1, kQuarter);
    EXPECT_EQ(frog.Position(), Vector3(4, 0, 2));
}

TEST_F(TweenShapes, PathsRunAtConstantSpeedThroughTheirPoints) {
    Transform& car = Create("car").GetTransform();
    const Vector3 points[] = {Vector3(3, 0, 0), Vector3(3, 1, 0)};  // 4 units long
    // The path starts at the car's own position, the origin, so the legs are 3 and 1 long. Four
    // units in 2 s make 0.5 per frame, and no ease is set because these steps are even already.
    Tween::Path(car, points, 2.0f);
    // The corner is reached in frame 6. Equal time per leg would put it in frame 4 instead.
    const Vector3 expected[] = {Vector3(0.5f, 0, 0), Vector3(1, 0, 0),    Vector3(1.5f, 0, 0),
                                Vector3(2, 0, 0),    Vector3(2.5f, 0, 0), Vector3(3, 0, 0),
                                Vector3(3, 0.5f, 0), Vector3(3, 1, 0)};
    for (const Vector3& position : expected) {
        Step(1, kQuarter);
        EXPECT_NEAR(Mathf::Distance(car.Position(), position), 0.0f, 1e-5f)
            << "at " << Time::CurrentTime();
    }
    // The points on the way allow for rounding, the last one must be hit exactly.
    EXPECT_EQ(car.Position(), Vector3(3, 1, 0));
}

TEST_F(TweenShapes, SnappingWritesWholeNumbers) {
    Transform& box = Create("box").GetTransform();
    // The last argument turns snapping on. Each component is rounded by itself, and halves go to
    // the even neighbour: 2.5 becomes 2, but 7.5 becomes 8.
    Tween::Move(box, Vector3(10, -10, 3), 1, true).SetEase(Ease::Linear);
    Step(1, kQuarter);
    EXPECT_EQ(box.Position(), Vector3(2, -2, 1));  // 2.5, -2.5, 0.75
    Step(2, kQuarter);
    EXPECT_EQ(box.Position(), Vector3(8, -8, 2));  // 7.5, -7.5, 2.25
}

TEST_F(TweenShapes, FromTweensJumpToTheGivenValueAndPlayBack) {
    float value = 10;
    // From swaps the ends: the value jumps to 0 at once and then plays back to the 10 it held
    // before.
    Linear(value, 0, 1).From();
    EXPECT_EQ(value, 0.0f);
    Step(2, kQuarter);
    EXPECT_FLOAT_EQ(value, 5.0f);

    float offset = 10;
    // With true the given value is an offset, so the tween starts at 10 + 4 = 14 and returns to
    // 10.
    Linear(offset, 4, 1).SetDelay(1).From(true);
    EXPECT_EQ(offset, 14.0f);  // at once, before the delay
    // Of these 1.5 s the first is delay, so the tween is halfway from 14 to 10.
    Step(6, kQuarter);
    EXPECT_FLOAT_EQ(offset, 12.0f);
}

TEST_F(TweenShapes, CustomCurvesShapeTheProgress) {
    float value = 0;
    // Replaces the linear ease set by the helper. Halfway in time the curve gives 0.5 cubed, which
    // is 0.125.
    Linear(value, 1, 1).SetEase([](float t) { return t * t * t; });
    Step(2, kQuarter);
    EXPECT_FLOAT_EQ(value, 0.125f);
}
