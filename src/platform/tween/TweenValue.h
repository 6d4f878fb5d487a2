#pragma once
// The value a tween carries, packed into four slots so that one pool serves every kind of
// tween, and the typed getters and setters the generic entry points wrap.
// Internal to the tween module; game code uses Tween and TweenHandle.

#include <cstdint>
#include <type_traits>

#include "platform/math/Math.h"
#include "platform/tween/InlineFunction.h"

namespace Platform::TweenDetail {

// Floats in f for every kind except Int, which uses i[0] so that large counters stay exact.
// Quaternions are stored x, y, z, w; colours r, g, b, a.
union Value {
    float f[4];
    std::int32_t i[4];
};

enum class ValueType : std::uint8_t { None, Float, Vector2, Vector3, Color, Quaternion, Int };

template <typename T>
inline constexpr ValueType kValueTypeOf = ValueType::None;
template <>
inline constexpr ValueType kValueTypeOf<float> = ValueType::Float;
template <>
inline constexpr ValueType kValueTypeOf<Vector2> = ValueType::Vector2;
template <>
inline constexpr ValueType kValueTypeOf<Vector3> = ValueType::Vector3;
template <>
inline constexpr ValueType kValueTypeOf<Color> = ValueType::Color;
template <>
inline constexpr ValueType kValueTypeOf<Quaternion> = ValueType::Quaternion;
template <>
inline constexpr ValueType kValueTypeOf<int> = ValueType::Int;

inline Value Pack(float v) {
    return Value{{v, 0.0f, 0.0f, 0.0f}};
}
inline Value Pack(const Vector2& v) {
    return Value{{v.x, v.y, 0.0f, 0.0f}};
}
inline Value Pack(const Vector3& v) {
    return Value{{v.x, v.y, v.z, 0.0f}};
}
inline Value Pack(const Color& c) {
    return Value{{c.r, c.g, c.b, c.a}};
}
inline Value Pack(const Quaternion& q) {
    return Value{{q.x, q.y, q.z, q.w}};
}
inline Value Pack(int v) {
    Value packed{};
    packed.i[0] = v;
    return packed;
}

template <typename T>
T Unpack(const Value& v) {
    if constexpr (std::is_same_v<T, float>)
        return v.f[0];
    else if constexpr (std::is_same_v<T, Vector2>)
        return Vector2(v.f[0], v.f[1]);
    else if constexpr (std::is_same_v<T, Vector3>)
        return Vector3(v.f[0], v.f[1], v.f[2]);
    else if constexpr (std::is_same_v<T, Color>)
        return Color{v.f[0], v.f[1], v.f[2], v.f[3]};
    else if constexpr (std::is_same_v<T, Quaternion>)
        return Quaternion(v.f[3], v.f[0], v.f[1], v.f[2]);
    else
        return v.i[0];
}

using Getter = InlineFunction<Value()>;
using Setter = InlineFunction<void(const Value&)>;

// Wraps a typed getter and setter of T into the packed forms.
template <typename T, typename G>
Getter WrapGetter(G&& getter) {
    return Getter([g = std::forward<G>(getter)]() mutable { return Pack(static_cast<T>(g())); });
}
template <typename T, typename S>
Setter WrapSetter(S&& setter) {
    return Setter([s = std::forward<S>(setter)](const Value& v) mutable { s(Unpack<T>(v)); });
}

}  // namespace Platform::TweenDetail
