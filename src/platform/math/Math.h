#pragma once
// The engine's maths vocabulary: vector, quaternion and matrix types (GLM underneath) and the
// Mathf helpers every system uses.
//
// Conventions: left-handed, y up, z forward, x right; angles are in DEGREES everywhere in this
// API (radians only inside). A positive angle about an axis turns the way GLM's angleAxis turns,
// which in this frame means: positive yaw (about up) turns forward toward right, positive pitch
// (about right) turns forward toward down, positive roll (about forward) turns right toward up.
// Cross uses the ordinary formula, so Cross(Right(), Up()) == Forward().

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <limits>

namespace Platform {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

// Linear RGBA, each channel nominally 0..1. Equality is exact, channel by channel.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    bool operator==(const Color&) const = default;

    // Channel-wise interpolation with t clamped to 0..1.
    static Color Lerp(const Color& from, const Color& to, float t);
};

namespace Mathf {

// The smallest positive float (a denormal), not the machine epsilon.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;

// ---- Scalars ----

// The lower bound is tested first, so when lo > hi anything below lo becomes lo and anything
// else above hi becomes hi.
constexpr float Clamp(float value, float lo, float hi) {
    if (value < lo)
        return lo;
    if (value > hi)
        return hi;
    return value;
}
constexpr int Clamp(int value, int lo, int hi) {
    if (value < lo)
        return lo;
    if (value > hi)
        return hi;
    return value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

constexpr float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
constexpr float Lerp(float a, float b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}
// Where value lies between a and b as 0..1 (clamped); 0 when a == b.
constexpr float InverseLerp(float a, float b, float value) {
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

// 1 for zero and positive values, -1 for negative ones.
constexpr float Sign(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}

// Steps current toward target by at most maxDelta and never past it. A negative maxDelta
// moves away from the target.
float MoveTowards(float current, float target, float maxDelta);

// True when a and b differ by less than a millionth of the larger magnitude (or by a few
// denormals near zero).
bool Approximately(float a, float b);

// Wraps t into [0, length]. PingPong bounces t back and forth between 0 and length.
float Repeat(float t, float length);
float PingPong(float t, float length);
// The shortest signed difference from current to target, in (-180, 180].
float DeltaAngle(float current, float target);

// Halves round to the even neighbour (2.5 -> 2, 3.5 -> 4). Results outside the int range
// saturate; NaN gives the smallest int.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

// ---- Vectors ----

constexpr Vector3 Forward() {
    return {0.0f, 0.0f, 1.0f};
}
constexpr Vector3 Right() {
    return {1.0f, 0.0f, 0.0f};
}
constexpr Vector3 Up() {
    return {0.0f, 1.0f, 0.0f};
}

inline float Dot(const Vector3& a, const Vector3& b) {
    return glm::dot(a, b);
}
inline Vector3 Cross(const Vector3& a, const Vector3& b) {
    return glm::cross(a, b);
}
inline float Magnitude(const Vector3& v) {
    return glm::length(v);
}
inline float SqrMagnitude(const Vector3& v) {
    return glm::dot(v, v);
}
inline float Distance(const Vector3& a, const Vector3& b) {
    return glm::length(b - a);
}
inline Vector3 Scale(const Vector3& a, const Vector3& b) {
    return a * b;
}
inline Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * Clamp01(t);
}

// Unit vector along v; vectors too short to have a reliable direction (length <= 1e-5)
// come back as zero.
Vector3 Normalized(const Vector3& v);
// v with its component along planeNormal removed; the normal need not be unit length, and a
// (nearly) zero normal leaves v unchanged.
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
// Unsigned angle in degrees, 0..180; 0 when either vector is zero.
float Angle(const Vector3& from, const Vector3& to);
// v shortened to maxLength if it is longer.
Vector3 ClampMagnitude(const Vector3& v, float maxLength);
// Moves current in a straight line toward target by at most maxDistance, never past it.
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance);

// ---- Rotations ----

// Rotation of `degrees` about axis (normalised here; a zero axis gives the identity).
Quaternion AngleAxis(float degrees, const Vector3& axis);
// Euler(x, y, z) == AngleAxis(y, Up()) * AngleAxis(x, Right()) * AngleAxis(z, Forward()):
// roll about z is applied first, then pitch about x, then yaw about y.
Quaternion Euler(float x, float y, float z);
Quaternion Euler(const Vector3& degrees);
// The angles that Euler turns back into q, each in [0, 360). Pitch comes back in
// [0, 90] or [270, 360); at pitch +-90 (gimbal lock) the roll is reported as 0 and the
// whole turn about the vertical goes into yaw.
Vector3 EulerAngles(const Quaternion& q);

// Spherical interpolation along the shorter arc; Slerp clamps t to 0..1, SlerpUnclamped
// extrapolates. Lerp is the cheaper normalised linear blend (also shorter arc, t clamped).
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
// Angle in degrees (0..180) of the rotation that takes a to b.
float Angle(const Quaternion& a, const Quaternion& b);
// Turns from toward to by at most maxDegrees, never past it.
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
Quaternion Inverse(const Quaternion& q);
// The rotation whose +z points along forward and whose +y is as close to up as possible.
// A zero forward gives the identity; a forward parallel to up gives FromToRotation(Forward(),
// forward).
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Up());
// The shortest rotation that turns direction from onto direction to (lengths are ignored).
Quaternion FromToRotation(const Vector3& from, const Vector3& to);
inline Vector3 Rotate(const Quaternion& q, const Vector3& v) {
    return q * v;
}

// ---- Matrices ----

// Scale first, then rotate, then translate.
Matrix4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
// Transforms a position (with the perspective divide when w is not 1).
Vector3 MultiplyPoint(const Matrix4& m, const Vector3& point);
// Transforms a direction: rotation and scale only, no translation.
Vector3 MultiplyVector(const Matrix4& m, const Vector3& vector);

}  // namespace Mathf
}  // namespace Platform
