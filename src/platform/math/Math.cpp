/*
 * Implements the larger maths helpers: scalar wrapping and rounding, vector steps, rotation
 * building and blending, and matrix transforms. The functions keep no state, so they can be called
 * in any order. Angles become radians just for the trigonometric calls and are converted back on
 * return. Rotations built from direction vectors pass them through Normalized first and treat its
 * zero result as the cue to fall back to the identity.
 */
#include "platform/math/Math.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <climits>

namespace Platform {

Color Color::Lerp(const Color& from, const Color& to, float t) {
    t = Mathf::Clamp01(t);
    return {Mathf::LerpUnclamped(from.r, to.r, t), Mathf::LerpUnclamped(from.g, to.g, t),
            Mathf::LerpUnclamped(from.b, to.b, t), Mathf::LerpUnclamped(from.a, to.a, t)};
}

namespace Mathf {
namespace {

// `value` is already integral; the comparisons are written so that NaN fails the first one.
int SaturateToInt(double value) {
    // A double holds both int limits exactly, so after these two tests the cast below is in range.
    if (!(value >= INT_MIN))
        return INT_MIN;
    if (value > INT_MAX)
        return INT_MAX;
    return static_cast<int>(value);
}

// Folds an angle from atan2 (-180..180] into [0, 360) as a float, never 360 itself or -0.
float WrapDegrees(double degrees) {
    if (degrees < 0.0)
        degrees += 360.0;
    float wrapped = static_cast<float>(degrees);
    // Tested after narrowing, because -1e-9 becomes 359.999999999, which rounds to 360 as a float.
    if (wrapped >= 360.0f)
        wrapped = 0.0f;
    // Adding positive zero turns -0 into +0 and changes nothing else.
    return wrapped + 0.0f;
}

}  // namespace

float MoveTowards(float current, float target, float maxDelta) {
    // Returning target itself makes repeated steps land on it exactly: from 0 to 10 by 3 gives 3,
    // 6, 9, 10.
    if (std::fabs(target - current) <= maxDelta)
        return target;
    return current + Sign(target - current) * maxDelta;
}

bool Approximately(float a, float b) {
    // The Epsilon term keeps the bound above zero, so two zeros still pass the strict comparison.
    return std::fabs(b - a) <
           std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

float Repeat(float t, float length) {
    // floor rounds downward, so negative input wraps up: Repeat(-30, 360) is -30 + 360 = 330. The
    // clamp absorbs rounding error at the ends.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    // With length 3, t = 4 lies on the way back: 3 - |4 - 3| = 2.
    return length - std::fabs(t - length);
}

float DeltaAngle(float current, float target) {
    // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340, which becomes -20.
    float delta = Repeat(target - current, 360.0f);
    return delta > 180.0f ? delta - 360.0f : delta;
}

int RoundToInt(float value) {
    const double v = value;
    double rounded = std::round(v);
    // std::round sends halves away from zero, so ties are redone at half scale: 2.5 gives 1.25,
    // then 1, then 2.
    if (std::fabs(v - std::trunc(v)) == 0.5)
        rounded = 2.0 * std::round(v / 2.0);
    return SaturateToInt(rounded);
}

int FloorToInt(float value) {
    return SaturateToInt(std::floor(static_cast<double>(value)));
}
int CeilToInt(float value) {
    return SaturateToInt(std::ceil(static_cast<double>(value)));
}

Vector3 Normalized(const Vector3& v) {
    const float length = Magnitude(v);
    return length > 1e-5f ? v / length : Vector3(0.0f);
}

Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
    const float sqrLength = SqrMagnitude(planeNormal);
    if (sqrLength < 1e-12f)
        return v;
    // Dividing by the squared length makes up for a normal that is not unit: (1, 2, 0) against (0,
    // 2, 0) subtracts (0, 2, 0) * 4 / 4, leaving (1, 0, 0).
    return v - planeNormal * (Dot(v, planeNormal) / sqrLength);
}

float Angle(const Vector3& from, const Vector3& to) {
    // atan2 of |cross| and dot stays accurate for tiny and near-180 angles, unlike acos.
    return std::atan2(Magnitude(Cross(from, to)), Dot(from, to)) * Rad2Deg;
}

Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
    const float sqrLength = SqrMagnitude(v);
    if (sqrLength <= maxLength * maxLength)
        return v;
    // The length is above zero here, since a zero vector has already returned.
    return v * (maxLength / std::sqrt(sqrLength));
}

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance) {
    const Vector3 toTarget = target - current;
    const float sqrDistance = SqrMagnitude(toTarget);
    // Squaring would lose the sign of maxDistance, so it is tested separately and a negative step
    // still moves away. The zero test prevents 0 / 0 below.
    if (sqrDistance == 0.0f || (maxDistance >= 0.0f && sqrDistance <= maxDistance * maxDistance)) {
        return target;
    }
    return current + toTarget / std::sqrt(sqrDistance) * maxDistance;
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 unit = Normalized(axis);
    if (unit == Vector3(0.0f))
        return Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
    return glm::angleAxis(degrees * Deg2Rad, unit);
}

Quaternion Euler(float x, float y, float z) {
    return AngleAxis(y, Up()) * AngleAxis(x, Right()) * AngleAxis(z, Forward());
}

Quaternion Euler(const Vector3& degrees) {
    return Euler(degrees.x, degrees.y, degrees.z);
}

Vector3 EulerAngles(const Quaternion& q) {
    // Work on the rotation matrix M = Ry(yaw) * Rx(pitch) * Rz(roll) in double precision:
    //   M12 = -sin(pitch),  (M10, M11) = cos(pitch) * (sin roll, cos roll),
    //   (M02, M22) = cos(pitch) * (sin yaw, cos yaw).
    glm::dquat d(q.w, q.x, q.y, q.z);
    // The matrix formulas below hold only for a unit quaternion.
    d = glm::normalize(d);
    const double m00 = 1.0 - 2.0 * (d.y * d.y + d.z * d.z);
    const double m02 = 2.0 * (d.x * d.z + d.w * d.y);
    const double m10 = 2.0 * (d.x * d.y + d.w * d.z);
    const double m11 = 1.0 - 2.0 * (d.x * d.x + d.z * d.z);
    const double m12 = 2.0 * (d.y * d.z - d.w * d.x);
    const double m20 = 2.0 * (d.x * d.z - d.w * d.y);
    const double m22 = 1.0 - 2.0 * (d.x * d.x + d.y * d.y);

    // hypot is never negative, so pitch stays within -90..90 before wrapping.
    const double cosPitch = std::hypot(m10, m11);
    const double pitch = std::atan2(-m12, cosPitch);
    double yaw = 0.0;
    double roll = 0.0;
    // Near zero, both arguments of each atan2 below would be mostly rounding noise.
    if (cosPitch > 1e-6) {
        yaw = std::atan2(m02, m22);
        roll = std::atan2(m10, m11);
    } else {
        // Gimbal lock: yaw and roll turn about the same axis; with roll = 0, M00 = cos(yaw)
        // and M20 = -sin(yaw).
        yaw = std::atan2(-m20, m00);
    }
    const double toDegrees = 180.0 / 3.14159265358979323846;
    return {WrapDegrees(pitch * toDegrees), WrapDegrees(yaw * toDegrees),
            WrapDegrees(roll * toDegrees)};
}

Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    // glm::slerp already negates one input when that gives the shorter arc, so no sign test is
    // needed here.
    return glm::normalize(glm::slerp(a, b, t));
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Clamp01(t));
}

Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Clamp01(t);
    // q and -q are the same rotation; choosing the sign nearer a gives the shorter arc and keeps
    // the blend from cancelling to zero.
    const Quaternion nearB = glm::dot(a, b) < 0.0f ? -b : b;
    return glm::normalize(a * (1.0f - t) + nearB * t);
}

float Angle(const Quaternion& a, const Quaternion& b) {
    // The half-angle of the relative rotation, via atan2 so small angles stay precise.
    const Quaternion relative = glm::inverse(a) * b;
    const float sinHalf = glm::length(Vector3(relative.x, relative.y, relative.z));
    // fabs treats q and -q alike, which caps the result at 180.
    return 2.0f * std::atan2(sinHalf, std::fabs(relative.w)) * Rad2Deg;
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    const float angle = Angle(from, to);
    // The zero test also protects the division below when maxDegrees is negative.
    if (angle == 0.0f || maxDegrees >= angle)
        return to;
    // With the rotations 90 degrees apart and maxDegrees 30, t is 1/3.
    return SlerpUnclamped(from, to, maxDegrees / angle);
}

Quaternion Inverse(const Quaternion& q) {
    return glm::inverse(q);
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 f = Normalized(forward);
    if (f == Vector3(0.0f))
        return Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
    // Both inputs are unit length, so the length of right is the sine of the angle between them; a
    // zero up also ends in the fallback below.
    const Vector3 right = Cross(Normalized(up), f);
    if (Magnitude(right) < 1e-6f)
        return FromToRotation(Forward(), f);
    const Vector3 r = glm::normalize(right);
    // Columns are where the rotation sends Right(), Up() and Forward().
    return glm::normalize(glm::quat_cast(glm::mat3(r, Cross(f, r), f)));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = Normalized(from);
    const Vector3 b = Normalized(to);
    if (a == Vector3(0.0f) || b == Vector3(0.0f))
        return Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
    const float cosAngle = Dot(a, b);
    // Here 1 + cos and the cross product both approach zero, leaving the general formula nothing
    // reliable to normalise.
    if (cosAngle < -1.0f + 1e-6f) {
        // Opposite directions: any axis perpendicular to `from` gives a half turn.
        Vector3 axis = Cross(Right(), a);
        // The first cross product vanishes when a lies along x; Up() is then perpendicular to it.
        if (SqrMagnitude(axis) < 1e-6f)
            axis = Cross(Up(), a);
        axis = glm::normalize(axis);
        return Quaternion(0.0f, axis.x, axis.y, axis.z);
    }
    // (1 + cos, sin * axis) is the half-angle quaternion scaled by 2 cos(angle / 2).
    const Vector3 c = Cross(a, b);
    // For a quarter turn this is (1, axis), which normalises to about (0.707, 0.707 * axis).
    return glm::normalize(Quaternion(1.0f + cosAngle, c.x, c.y, c.z));
}

Matrix4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    const Matrix4 identity(1.0f);
    return glm::translate(identity, position) * glm::mat4_cast(rotation) *
           glm::scale(identity, scale);
}

Vector3 MultiplyPoint(const Matrix4& m, const Vector3& point) {
    const Vector4 h = m * Vector4(point, 1.0f);
    // A w of 0 cannot be divided by, so x, y and z are returned as they are.
    if (h.w == 1.0f || h.w == 0.0f)
        return Vector3(h);
    return Vector3(h) / h.w;
}

Vector3 MultiplyVector(const Matrix4& m, const Vector3& vector) {
    // The upper-left 3x3 block leaves out the translation column.
    return glm::mat3(m) * vector;
}

}  // namespace Mathf
}  // namespace Platform
