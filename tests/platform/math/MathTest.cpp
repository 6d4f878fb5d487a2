/*
 * Pins down the numeric conventions of the math library, mostly with tables of inputs and expected
 * results. The scalar tests fix clamping, wrapping and rounding; the vector and rotation tests fix
 * a left-handed frame, angles in degrees and the order of Euler rotations. Results that are worked
 * out are compared within a tolerance, while results that must be returned unchanged, such as a
 * target that has been reached, are compared exactly. Rotations are compared by their effect,
 * because two different quaternions can mean the same turn.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "platform/math/Math.h"

using namespace Platform;
using namespace Platform::Mathf;

namespace {

constexpr float kTolerance = 1e-5f;

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = kTolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Same rotation (q and -q are the same rotation), within a thousandth of a degree.
void ExpectSameRotation(const Quaternion& actual, const Quaternion& expected) {
    // The second check turns a vector that lies on no axis, so it doesn't rely on Angle alone,
    // which is itself under test here.
    EXPECT_LT(Angle(actual, expected), 1e-3f);
    ExpectNear(Rotate(actual, Vector3(0.3f, -0.5f, 0.8f)),
               Rotate(expected, Vector3(0.3f, -0.5f, 0.8f)), 1e-4f);
}

// Angles compared modulo 360, so 359.99999 matches 0.
void ExpectSameAngles(const Vector3& actual, const Vector3& expected) {
    // The plain difference between 359.9999 and 0 is almost a full turn, while DeltaAngle gives
    // about 0.0001.
    EXPECT_NEAR(DeltaAngle(actual.x, expected.x), 0.0f, 1e-3f) << "x " << actual.x;
    EXPECT_NEAR(DeltaAngle(actual.y, expected.y), 0.0f, 1e-3f) << "y " << actual.y;
    EXPECT_NEAR(DeltaAngle(actual.z, expected.z), 0.0f, 1e-3f) << "z " << actual.z;
}

// The upper end is excluded: a full turn has to read as 0, not as 360.
void ExpectInCanonicalRange(const Vector3& angles) {
    for (float a : {angles.x, angles.y, angles.z}) {
        EXPECT_GE(a, 0.0f);
        EXPECT_LT(a, 360.0f);
    }
}

// The constructor takes the scalar part first, so the 1 is w.
const Quaternion kIdentity(1.0f, 0.0f, 0.0f, 0.0f);
const Vector3 kDown(0.0f, -1.0f, 0.0f);
const Vector3 kLeft(-1.0f, 0.0f, 0.0f);
const Vector3 kBack(0.0f, 0.0f, -1.0f);

}  // namespace

// ---- Scalars ----

TEST(MathfScalar, ClampTestsTheLowerBoundFirst) {
    struct Case {
        float value, lo, hi, expected;
    };
    const Case cases[] = {
        {5, 0, 10, 5},
        {-1, 0, 10, 0},
        {11, 0, 10, 10},
        {0, 0, 10, 0},
        {10, 0, 10, 10},
        // lo > hi: below lo gives lo, anything else above hi gives hi.
        {5, 10, 0, 10},
        {-1, 10, 0, 10},
        {20, 10, 0, 0},
    };
    // With the bounds reversed the order of the tests decides: 5 in 10..0 is below 10 and gives
    // 10, while 20 is not below 10 but above 0 and gives 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " in " << c.lo << ".." << c.hi);
        EXPECT_EQ(Clamp(c.value, c.lo, c.hi), c.expected);
        // The table holds whole numbers only, so the integer overload can share it without loss.
        EXPECT_EQ(Clamp(int(c.value), int(c.lo), int(c.hi)), int(c.expected));
    }
    EXPECT_EQ(Clamp01(-0.5f), 0.0f);
    EXPECT_EQ(Clamp01(1.5f), 1.0f);
}

TEST(MathfScalar, LerpClampsWhileUnclampedAndInverseLerpDoNot) {
    EXPECT_EQ(Lerp(10, 20, 0.25f), 12.5f);
    EXPECT_EQ(Lerp(10, 20, 2.0f), 20.0f);
    EXPECT_EQ(Lerp(10, 20, -1.0f), 10.0f);
    // Not held to the end of the range: 10 + 10 * 2 = 30.
    EXPECT_EQ(LerpUnclamped(10, 20, 2.0f), 30.0f);
    EXPECT_EQ(InverseLerp(10, 20, 12.5f), 0.25f);
    // A range that runs downwards works too: (12.5 - 20) / (10 - 20) = 0.75.
    EXPECT_EQ(InverseLerp(20, 10, 12.5f), 0.75f);
    // The raw quotient would be 2; the result is held to 1.
    EXPECT_EQ(InverseLerp(10, 20, 30.0f), 1.0f);
    // An empty range would divide by zero, so it gives 0.
    EXPECT_EQ(InverseLerp(5, 5, 5.0f), 0.0f);
}

TEST(MathfScalar, MoveTowardsStepsByMaxDeltaAndNeverOvershoots) {
    struct Case {
        float current, target, maxDelta, expected;
    };
    // From 9 to 10 only 1 is left, less than the step of 3, so the result is the target itself.
    // Downward moves mirror this.
    const Case cases[] = {
        {0, 10, 3, 3},   {0, -10, 3, -3},  {9, 10, 3, 10},  {-9, -10, 3, -10},
        {10, 10, 3, 10}, {0, 10, 100, 10}, {0, 10, -3, -3},  // a negative step moves away
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.current << " -> " << c.target << " by " << c.maxDelta);
        EXPECT_EQ(MoveTowards(c.current, c.target, c.maxDelta), c.expected);
    }
    // After 0.3, 0.6 and 0.9 the rest is smaller than a step, so the fourth move returns the
    // target. That is why the final comparison can be exact despite the rounding on the way.
    float value = 0.0f;
    for (int i = 0; i < 20; ++i) {
        value = MoveTowards(value, 1.0f, 0.3f);
        ASSERT_LE(value, 1.0f);
    }
    EXPECT_EQ(value, 1.0f);
}

TEST(MathfScalar, ApproximatelyIsRelativeAndEpsilonIsTheSmallestDenormal) {
    EXPECT_GT(Epsilon, 0.0f);
    // Half of the smallest denormal can't be represented and rounds to zero, which also needs an
    // environment that doesn't flush denormals.
    EXPECT_EQ(Epsilon / 2.0f, 0.0f);
    EXPECT_TRUE(Approximately(0.1f + 0.2f, 0.3f));
    // A gap of 0.5 at a million is half a millionth of the value and passes; 0.0001 at 1 is a
    // hundred millionths and doesn't.
    EXPECT_TRUE(Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(Approximately(1.0f, 1.0001f));
    // At zero a purely relative margin would shrink to nothing, so a tiny absolute one must
    // remain: wide enough for Epsilon, but not for 1e-30.
    EXPECT_TRUE(Approximately(0.0f, Epsilon));
    EXPECT_FALSE(Approximately(0.0f, 1e-30f));
}

TEST(MathfScalar, RepeatPingPongAndDeltaAngleWrap) {
    struct Case {
        float t, length, repeat, pingPong;
    };
    // Repeat of -0.5 over 2 wraps up to 1.5 instead of staying negative. PingPong runs back after
    // the length: 2.5 is 0.5 past the turn and gives 1.5.
    const Case cases[] = {
        {0.5f, 2, 0.5f, 0.5f}, {2.5f, 2, 0.5f, 1.5f}, {-0.5f, 2, 1.5f, 0.5f},
        {4.0f, 2, 0, 0},       {3.0f, 2, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.t << " over " << c.length);
        EXPECT_FLOAT_EQ(Repeat(c.t, c.length), c.repeat);
        EXPECT_FLOAT_EQ(PingPong(c.t, c.length), c.pingPong);
    }
    // 350 - 10 = 340 is more than half a turn, so the short way is 20 back.
    EXPECT_FLOAT_EQ(DeltaAngle(10, 350), -20);
    EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20);
    // Exactly half a turn could go either way; it is reported as positive.
    EXPECT_FLOAT_EQ(DeltaAngle(0, 180), 180);
    EXPECT_FLOAT_EQ(DeltaAngle(0, 360 + 90), 90);
    // 630 is one turn and 270 more, and 270 forwards is 90 backwards.
    EXPECT_FLOAT_EQ(DeltaAngle(0, 630), -90);
}

TEST(MathfScalar, RoundingRoundsHalvesToEvenAndSaturates) {
    struct Case {
        float value;
        int round, floor, ceil;
    };
    // Halves go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. The rows with 1e10 lie
    // outside the range of int, where a plain cast is undefined in C++, so the functions have to
    // stop at the limits.
    const Case cases[] = {
        {2.5f, 2, 2, 3},
        {3.5f, 4, 3, 4},
        {-2.5f, -2, -3, -2},
        {-0.5f, 0, -1, 0},
        {0.5f, 0, 0, 1},
        {1.49f, 1, 1, 2},
        {-1.51f, -2, -2, -1},
        {7.0f, 7, 7, 7},
        {1e10f, INT_MAX, INT_MAX, INT_MAX},
        {-1e10f, INT_MIN, INT_MIN, INT_MIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(RoundToInt(c.value), c.round);
        EXPECT_EQ(FloorToInt(c.value), c.floor);
        EXPECT_EQ(CeilToInt(c.value), c.ceil);
    }
    // Zero counts as positive; Sign doesn't return 0 here.
    EXPECT_EQ(Sign(0.0f), 1.0f);
    EXPECT_EQ(Sign(-3.0f), -1.0f);
}

// ---- Vectors ----

TEST(MathfVector, CrossOfTheBasisFollowsTheLeftHandedFrame) {
    // Each pair is taken in cyclic order; swapping the arguments would flip the sign of the
    // result.
    ExpectNear(Cross(Right(), Up()), Forward());
    ExpectNear(Cross(Up(), Forward()), Right());
    ExpectNear(Cross(Forward(), Right()), Up());
}

TEST(MathfVector, LengthHelpers) {
    EXPECT_FLOAT_EQ(Magnitude(Vector3(3, 4, 0)), 5.0f);
    EXPECT_FLOAT_EQ(Distance(Vector3(1, 1, 1), Vector3(1, 4, 5)), 5.0f);
    ExpectNear(Normalized(Vector3(3, 4, 0)), Vector3(0.6f, 0.8f, 0));
    // The zero vector has no direction, and dividing by its length would give NaN. A vector as
    // short as 1e-6 is treated the same way.
    EXPECT_EQ(Normalized(Vector3(0.0f)), Vector3(0.0f));
    EXPECT_EQ(Normalized(Vector3(1e-6f, 0, 0)), Vector3(0.0f));
    // The length 5 is cut to 2.5, which halves each component. Below the limit the vector comes
    // back unchanged, hence the exact comparison.
    ExpectNear(ClampMagnitude(Vector3(3, 4, 0), 2.5f), Vector3(1.5f, 2.0f, 0));
    EXPECT_EQ(ClampMagnitude(Vector3(3, 4, 0), 6.0f), Vector3(3, 4, 0));
    EXPECT_EQ(Scale(Vector3(1, 2, 3), Vector3(4, 5, -1)), Vector3(4, 10, -3));
}

TEST(MathfVector, ProjectOnPlaneRemovesTheNormalComponent) {
    // The normal has length 5, so the projection has to allow for it: 10 / 25 of (0, 5, 0) is (0,
    // 2, 0), exactly the part taken away.
    ExpectNear(ProjectOnPlane(Vector3(1, 2, 3), Vector3(0, 5, 0)), Vector3(1, 0, 3));
    const Vector3 tilted = ProjectOnPlane(Vector3(1, 2, 3), Vector3(1, 1, 0));
    EXPECT_NEAR(Dot(tilted, Vector3(1, 1, 0)), 0.0f, kTolerance);
    // A zero normal describes no plane, and the vector is returned as it is.
    EXPECT_EQ(ProjectOnPlane(Vector3(1, 2, 3), Vector3(0.0f)), Vector3(1, 2, 3));
}

TEST(MathfVector, AngleBetweenVectors) {
    struct Case {
        Vector3 from, to;
        float degrees;
    };
    // The second vector of a pair may have any length. A zero vector has no angle to anything and
    // gives 0.
    const Case cases[] = {
        {Right(), Forward(), 90},
        {Right(), kLeft, 180},
        {Vector3(2, 0, 0), Vector3(1, 1, 0), 45},
        {Up(), Up(), 0},
        {Vector3(0.0f), Up(), 0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Angle(c.from, c.to), c.degrees, 1e-4f);
    }
    // The cosine of 0.01 degrees differs from 1 by about 1.5e-8, less than a float can show next
    // to 1. An angle taken from the arc cosine of a float dot product would come out as 0 and fail
    // here.
    EXPECT_NEAR(Angle(Forward(), Rotate(AngleAxis(0.01f, Up()), Forward())), 0.01f, 1e-4f);
}

TEST(MathfVector, MoveTowardsTravelsInAStraightLineWithoutOvershooting) {
    const Vector3 target(3, 0, 4);
    Vector3 position(0.0f);
    position = MoveTowards(position, target, 1.0f);
    // The target is 5 away, so one unit of travel is a fifth of (3, 0, 4).
    ExpectNear(position, Vector3(0.6f, 0, 0.8f));
    // Five unit steps cover the distance. The further ones absorb any rounding rest and show that
    // the position then stays exactly on the target.
    for (int i = 0; i < 10; ++i) {
        position = MoveTowards(position, target, 1.0f);
        ASSERT_LE(Distance(Vector3(0.0f), position), 5.0f + kTolerance);
    }
    EXPECT_EQ(position, target);
}

// ---- Rotations ----

TEST(MathfRotation, EulerRotatesTheBasisAsTabled) {
    struct Case {
        Vector3 euler, input, expected;
    };
    const Case cases[] = {
        {{0, 90, 0}, Forward(), Right()},  // positive yaw turns right
        {{0, -90, 0}, Forward(), kLeft},
        {{0, 90, 0}, Right(), kBack},
        {{0, 180, 0}, Forward(), kBack},
        {{90, 0, 0}, Forward(), kDown},  // positive pitch looks down
        {{-90, 0, 0}, Forward(), Up()},
        {{0, 0, 90}, Right(), Up()},  // positive roll lifts the right side
        {{90, 90, 0}, Forward(), kDown},
        {{90, 0, 90}, Right(), Forward()},  // roll first (right -> up), then pitch (up -> forward)
        {{0, 90, 90}, Right(), Up()},       // roll first, then yaw leaves up alone
    };
    // The rows with two angles settle the order of the turns, since another order would send the
    // axis elsewhere.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "Euler(" << c.euler.x << ", " << c.euler.y << ", " << c.euler.z << ")");
        ExpectNear(Rotate(Euler(c.euler), c.input), c.expected);
    }
}

TEST(MathfRotation, EulerAppliesRollThenPitchThenYaw) {
    const Quaternion q = Euler(30, 45, 60);
    // In a quaternion product the rightmost factor acts first, so the roll about Forward stands
    // last.
    ExpectSameRotation(q, AngleAxis(45, Up()) * AngleAxis(30, Right()) * AngleAxis(60, Forward()));
    const Vector3 v(0.2f, 0.7f, -0.4f);
    const Vector3 stepwise = Rotate(
        AngleAxis(45, Up()), Rotate(AngleAxis(30, Right()), Rotate(AngleAxis(60, Forward()), v)));
    ExpectNear(Rotate(q, v), stepwise);
    ExpectSameRotation(Euler(Vector3(30, 45, 60)), q);
}

TEST(MathfRotation, EulerAnglesReadBackInZeroTo360) {
    struct Case {
        Vector3 euler, expected;
    };
    // Pitch 120 is the same turn as 180 - 120 = 60 with half a turn added to yaw and roll: 10
    // becomes 190 and 20 becomes 200. At pitch 90 only yaw minus roll can be known, 30 - 20 = 10;
    // at -90 it is their sum, 50. Whole turns drop out, so 750 reads as 30.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{30, 45, 60}, {30, 45, 60}},
        {{-10, 370, 0}, {350, 10, 0}},
        {{0, -90, 0}, {0, 270, 0}},
        {{45, 750, -30}, {45, 30, 330}},
        {{-89, 200, 359}, {271, 200, 359}},
        {{89.5f, 10, 20}, {89.5f, 10, 20}},
        {{0, 180, 180}, {0, 180, 180}},
        // Gimbal lock: roll is folded into yaw.
        {{90, 30, 20}, {90, 10, 0}},
        {{-90, 30, 20}, {270, 50, 0}},
        // Pitch beyond 90 comes back as the equivalent triple.
        {{120, 10, 20}, {60, 190, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "Euler(" << c.euler.x << ", " << c.euler.y << ", " << c.euler.z << ")");
        const Vector3 angles = EulerAngles(Euler(c.euler));
        ExpectInCanonicalRange(angles);
        ExpectSameAngles(angles, c.expected);
    }
}

TEST(MathfRotation, EulerAnglesRoundTripsEveryOrientation) {
    // Steps of 15 degrees hit pitch -90 and 90 exactly, so gimbal lock is part of the grid.
    for (float x = -180; x <= 180; x += 15) {
        for (float y = -360; y <= 360; y += 45) {
            for (float z = -180; z <= 180; z += 45) {
                const Quaternion q = Euler(x, y, z);
                const Vector3 angles = EulerAngles(q);
                ASSERT_NO_FATAL_FAILURE(ExpectInCanonicalRange(angles));
                // The angles themselves may differ from the input, because several triples
                // describe one orientation. So the rebuilt rotation is compared instead.
                ASSERT_LT(Angle(Euler(angles), q), 1e-3f) << x << ", " << y << ", " << z;
            }
        }
    }
    // Near gimbal lock the decomposition still reproduces the rotation.
    for (float x : {89.9f, 89.999f, 90.0001f, -89.999f, 269.99f}) {
        const Quaternion q = Euler(x, 40, 25);
        EXPECT_LT(Angle(Euler(EulerAngles(q)), q), 1e-3f) << x;
    }
}

TEST(MathfRotation, SlerpClampsAndTakesTheShorterArc) {
    const Quaternion yaw90 = Euler(0, 90, 0);
    ExpectSameRotation(Slerp(kIdentity, yaw90, 0.5f), Euler(0, 45, 0));
    ExpectSameRotation(Slerp(kIdentity, yaw90, 2.0f), yaw90);
    ExpectSameRotation(Slerp(kIdentity, yaw90, -1.0f), kIdentity);
    ExpectSameRotation(SlerpUnclamped(kIdentity, yaw90, 1.5f), Euler(0, 135, 0));
    // The negated quaternion is the same turn but lies on the far side of the sphere. Without a
    // change of sign the blend would take the long way round.
    ExpectSameRotation(Slerp(kIdentity, -yaw90, 0.5f), Euler(0, 45, 0));
    // From 170 to -170 the short way is 20 degrees across the back, so the middle is 180 and not
    // 0.
    ExpectSameRotation(Slerp(Euler(0, 170, 0), Euler(0, -170, 0), 0.5f), Euler(0, 180, 0));

    const Quaternion blend = Lerp(kIdentity, -yaw90, 0.5f);
    // Halfway along the straight line between these two quaternions the length is only about 0.92,
    // so Lerp has to normalize its result.
    EXPECT_NEAR(glm::length(blend), 1.0f, kTolerance);
    ExpectSameRotation(blend, Euler(0, 45, 0));
    ExpectSameRotation(Lerp(kIdentity, yaw90, 3.0f), yaw90);
}

TEST(MathfRotation, AngleAndRotateTowards) {
    const Quaternion yaw90 = Euler(0, 90, 0);
    EXPECT_NEAR(Angle(kIdentity, yaw90), 90.0f, 1e-3f);
    EXPECT_NEAR(Angle(yaw90, -yaw90), 0.0f, 1e-3f);
    // 270 degrees one way is 90 the other way, and Angle reports the smaller.
    EXPECT_NEAR(Angle(kIdentity, Euler(0, 270, 0)), 90.0f, 1e-3f);
    EXPECT_NEAR(Angle(kIdentity, AngleAxis(0.01f, Right())), 0.01f, 1e-4f);

    ExpectSameRotation(RotateTowards(kIdentity, yaw90, 30), Euler(0, 30, 0));
    // Less than a full step remains, so the target itself is returned and can be compared exactly.
    EXPECT_EQ(RotateTowards(kIdentity, yaw90, 100), yaw90);
    Quaternion q = kIdentity;
    // Three turns reach 75 degrees; the fourth has only 15 left and lands on the target.
    for (int i = 0; i < 4; ++i)
        q = RotateTowards(q, yaw90, 25);
    EXPECT_EQ(q, yaw90);

    ExpectNear(Rotate(Inverse(Euler(30, 45, 60)), Rotate(Euler(30, 45, 60), Up())), Up());
}

TEST(MathfRotation, LookRotationPointsForwardAlongTheDirection) {
    struct Case {
        Vector3 forward, up;
        Quaternion expected;
    };
    // Forward need not have unit length. When it runs parallel to up, the up vector can't settle
    // the roll, and the expected result is the shortest arc from Forward. A zero direction gives
    // the identity.
    const Case cases[] = {
        {Forward(), Up(), kIdentity},
        {Right(), Up(), Euler(0, 90, 0)},
        {Vector3(5, 0, 5), Up(), Euler(0, 45, 0)},
        {Vector3(0, -1, 1), Up(), Euler(45, 0, 0)},
        {kBack, Up(), Euler(0, 180, 0)},
        {Forward(), Right(), Euler(0, 0, -90)},                 // up tilted into a roll
        {Vector3(3, 0, 0), Vector3(1, 2, 0), Euler(0, 90, 0)},  // up need not be perpendicular
        {kDown, Up(), FromToRotation(Forward(), kDown)},        // parallel to up
        {Vector3(0.0f), Up(), kIdentity},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "forward " << c.forward.x << "," << c.forward.y << "," << c.forward.z);
        ExpectSameRotation(LookRotation(c.forward, c.up), c.expected);
    }
    const Quaternion look = LookRotation(Vector3(1, 2, 3));
    ExpectNear(Rotate(look, Forward()), Normalized(Vector3(1, 2, 3)));
    EXPECT_NEAR(Rotate(look, Right()).y, 0.0f, kTolerance);  // no roll with the default up
}

TEST(MathfRotation, FromToRotationTakesTheShortestArc) {
    struct Case {
        Vector3 from, to;
    };
    // Lengths are ignored, so the inputs need not be normalized. For opposite vectors the shortest
    // arc isn't unique, because any perpendicular axis will do.
    const Case cases[] = {
        {Forward(), Up()}, {Right(), Vector3(1, 1, 0)}, {Vector3(0, 0, 3), Vector3(1, 2, -2)},
        {Up(), Up()},      {Forward(), kBack},          {Right(), kLeft},
        {Up(), kDown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from.x << "," << c.from.y << "," << c.from.z << " -> "
                                        << c.to.x << "," << c.to.y << "," << c.to.z);
        const Quaternion q = FromToRotation(c.from, c.to);
        ExpectNear(Rotate(q, Normalized(c.from)), Normalized(c.to));
        // Landing on the target isn't enough, since a twist about it would land there too. Equal
        // angles rule out such a detour.
        EXPECT_NEAR(Angle(kIdentity, q), Angle(c.from, c.to), 1e-3f);
    }
    ExpectSameRotation(FromToRotation(Forward(), Up()), Euler(-90, 0, 0));
}

// ---- Matrices ----

TEST(MathfMatrix, TrsScalesThenRotatesThenTranslates) {
    const Vector3 position(10, 0, 0);
    const Matrix4 m = TRS(position, Euler(0, 90, 0), Vector3(2, 1, 1));
    // Right is stretched to (2, 0, 0), the yaw turns it to (0, 0, -2), and only then is the
    // position added. Rotating before scaling would leave its length at 1.
    ExpectNear(MultiplyPoint(m, Right()), position + Vector3(0, 0, -2));
    ExpectNear(MultiplyPoint(m, Forward()), position + Right());
    // A vector is a direction, so the translation of 10 must not appear.
    ExpectNear(MultiplyVector(m, Right()), Vector3(0, 0, -2));

    Matrix4 projective(1.0f);
    // This makes w equal to 2 for every point, and MultiplyPoint has to divide by it, which halves
    // the coordinates.
    projective[3][3] = 2.0f;
    ExpectNear(MultiplyPoint(projective, Vector3(2, 4, 6)), Vector3(1, 2, 3));
}

TEST(MathfColor, DefaultsToOpaqueWhiteAndLerpClamps) {
    EXPECT_EQ(Color{}, (Color{1, 1, 1, 1}));
    // The single value sets the first field only; the others keep their default of 1.
    EXPECT_EQ(Color{0.5f}.a, 1.0f);
    const Color black{0, 0, 0, 1};
    const Color red{1, 0, 0, 0};
    // Alpha is blended like the other channels: from 1 to 0 it is 0.5 halfway.
    EXPECT_EQ(Color::Lerp(black, red, 0.5f), (Color{0.5f, 0, 0, 0.5f}));
    EXPECT_EQ(Color::Lerp(black, red, 4.0f), red);
    EXPECT_EQ(Color::Lerp(black, red, -1.0f), black);
}
