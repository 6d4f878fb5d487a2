#pragma once
// Tweens: values animated over time by the current engine's TweenSystem.
//
// Every entry point creates a tween that plays at once (from the next tween update) with
// the default easing OutQuad on scaled time, and returns its handle for chained settings
// (see TweenHandle.h). Tweens end and are reclaimed when they complete.
//
// Generic tweens read and write any value through a getter and a setter:
//   Tween::To([this] { return _alpha; }, [this](float a) { _alpha = a; }, 1.0f, 0.5f);
// The value type is that of the end value (float, Vector2, Vector3, Color, Quaternion, int)
// and the getter must return exactly that type. Int counters write the running value
// rounded to the nearest integer (halves to even). Getters and setters are stored inline,
// see InlineFunction for the capture size limit; they are only called while the tween's
// target (SetTarget) is alive, so capturing a raw pointer to the target is safe.
//
// Targets and GameObjects: Kill(target), TweensOf(target) and IsTweening(target) match
// top-level tweens and sequences whose target is that object; given a GameObject they also
// match tweens whose target is one of its components (its Transform included). They do
// not look into sequences: a child is reached through its sequence's own target.
//
// Transform shortcuts (target: the transform): Move/LocalMove (and one axis of either),
// Rotate/LocalRotate, Scale (local), punches (local values), Jump and Path (world),
// LocalJump (local).

#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Transform.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/TweenSystem.h"

namespace Platform {

class Tween {
public:
    Tween() = delete;

    // ---- generic
    template <typename T, typename Getter, typename Setter>
    static TweenHandle To(Getter&& getter, Setter&& setter, T endValue, float duration) {
        CheckAccessors<T, Getter, Setter>();
        return TweenSystem::Instance().CreateValue(
            TweenDetail::kValueTypeOf<T>, TweenDetail::Motion::Lerp, TweenDetail::Pack(endValue),
            duration, TweenDetail::WrapGetter<T>(std::forward<Getter>(getter)),
            TweenDetail::WrapSetter<T>(std::forward<Setter>(setter)));
    }
    // Tweens only the alpha of a colour; the other channels are read back every update, so
    // another tween may change them meanwhile.
    template <typename Getter, typename Setter>
    static TweenHandle ToAlpha(Getter&& getter, Setter&& setter, float endAlpha, float duration) {
        CheckAccessors<Color, Getter, Setter>();
        TweenDetail::Value end = TweenDetail::Pack(Color{0, 0, 0, endAlpha});
        return TweenSystem::Instance().CreateValue(
            TweenDetail::ValueType::Color, TweenDetail::Motion::Alpha, end, duration,
            TweenDetail::WrapGetter<Color>(std::forward<Getter>(getter)),
            TweenDetail::WrapSetter<Color>(std::forward<Setter>(setter)));
    }
    // A rotation given as Euler angles in degrees (see RotateMode).
    template <typename Getter, typename Setter>
    static TweenHandle ToEulerAngles(Getter&& getter, Setter&& setter, const Vector3& endDegrees,
                                     float duration, RotateMode mode = RotateMode::Fast) {
        CheckAccessors<Quaternion, Getter, Setter>();
        const auto motion =
            mode == RotateMode::Fast ? TweenDetail::Motion::EulerFast : TweenDetail::Motion::Euler;
        return TweenSystem::Instance().CreateValue(
            TweenDetail::ValueType::Quaternion, motion, TweenDetail::Pack(endDegrees), duration,
            TweenDetail::WrapGetter<Quaternion>(std::forward<Getter>(getter)),
            TweenDetail::WrapSetter<Quaternion>(std::forward<Setter>(setter)));
    }
    // Pushes the value by `punch` and lets it spring back: `vibrato` oscillations per
    // second, the swings away from the punch direction scaled by `elasticity` (0 … 1: 0
    // swings only between the punch and the start, 1 as far to the other side). The swings
    // shrink linearly to nothing, so the value ends exactly at its start value. Linear
    // easing unless set (the easing warps time, not the amplitude). T: float, Vector2, Vector3.
    template <typename T, typename Getter, typename Setter>
    static TweenHandle Punch(Getter&& getter, Setter&& setter, T punch, float duration,
                             float vibrato = 10.0f, float elasticity = 1.0f) {
        CheckAccessors<T, Getter, Setter>();
        static_assert(
            std::is_same_v<T, float> || std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3>,
            "Punch works on float, Vector2 and Vector3.");
        return MakePunch(
            TweenSystem::Instance().CreateValue(
                TweenDetail::kValueTypeOf<T>, TweenDetail::Motion::Punch, TweenDetail::Pack(punch),
                duration, TweenDetail::WrapGetter<T>(std::forward<Getter>(getter)),
                TweenDetail::WrapSetter<T>(std::forward<Setter>(setter))),
            vibrato, elasticity);
    }

    // ---- Transform shortcuts
    static TweenHandle Move(Transform& transform, const Vector3& position, float duration,
                            bool snapping = false);
    static TweenHandle LocalMove(Transform& transform, const Vector3& position, float duration,
                                 bool snapping = false);
    static TweenHandle MoveX(Transform& transform, float x, float duration);
    static TweenHandle MoveY(Transform& transform, float y, float duration);
    static TweenHandle MoveZ(Transform& transform, float z, float duration);
    static TweenHandle LocalMoveX(Transform& transform, float x, float duration);
    static TweenHandle LocalMoveY(Transform& transform, float y, float duration);
    static TweenHandle LocalMoveZ(Transform& transform, float z, float duration);
    static TweenHandle Rotate(Transform& transform, const Vector3& eulerDegrees, float duration,
                              RotateMode mode = RotateMode::Fast);
    static TweenHandle Rotate(Transform& transform, const Quaternion& rotation, float duration);
    static TweenHandle LocalRotate(Transform& transform, const Vector3& eulerDegrees,
                                   float duration, RotateMode mode = RotateMode::Fast);
    static TweenHandle LocalRotate(Transform& transform, const Quaternion& rotation,
                                   float duration);
    static TweenHandle Scale(Transform& transform, const Vector3& scale, float duration);
    static TweenHandle Scale(Transform& transform, float uniformScale, float duration);
    static TweenHandle PunchPosition(Transform& transform, const Vector3& punch, float duration,
                                     float vibrato = 10.0f, float elasticity = 1.0f);
    // The punch is in Euler degrees, applied on top of the start rotation.
    static TweenHandle PunchRotation(Transform& transform, const Vector3& punchDegrees,
                                     float duration, float vibrato = 10.0f,
                                     float elasticity = 1.0f);
    static TweenHandle PunchScale(Transform& transform, const Vector3& punch, float duration,
                                  float vibrato = 10.0f, float elasticity = 1.0f);
    // Moves to `position` along the easing while the height adds `hops` parabolic arcs of
    // `power` units (in linear time); ends exactly at `position`.
    static TweenHandle Jump(Transform& transform, const Vector3& position, float power, int hops,
                            float duration);
    // The same in the parent's space: a jump that rides along with a moving parent.
    static TweenHandle LocalJump(Transform& transform, const Vector3& localPosition, float power,
                                 int hops, float duration);
    // Moves from the current position through `points` at constant speed along the
    // polyline (Linear easing unless set). Relative: the points are offsets from the start.
    static TweenHandle Path(Transform& transform, std::span<const Vector3> points, float duration);

    // ---- sequences and calls
    static SequenceHandle Sequence();
    // Calls `callback` after `seconds` (of unscaled time when ignoreTimeScale).
    static TweenHandle DelayedCall(float seconds, TweenCallback callback,
                                   bool ignoreTimeScale = false);

    // ---- by target (see the header comment for GameObjects)
    // Returns how many tweens were ended.
    static int Kill(const Object& target, bool complete = false);
    static std::vector<TweenHandle> TweensOf(const Object& target);
    static bool IsTweening(const Object& target);

    // ---- all tweens
    static void KillAll(bool complete = false);
    static int ActiveCount();
    static float TimeScale();
    static void SetTimeScale(float scale);

private:
    template <typename T, typename Getter, typename Setter>
    static constexpr void CheckAccessors() {
        static_assert(TweenDetail::kValueTypeOf<T> != TweenDetail::ValueType::None,
                      "Tweened values are float, Vector2, Vector3, Color, Quaternion or int.");
        static_assert(std::is_same_v<std::remove_cvref_t<std::invoke_result_t<Getter&>>, T>,
                      "The getter must return the end value's type (write 1.0f, not 1, for a "
                      "float tween).");
        static_assert(std::is_invocable_v<Setter&, T>, "The setter must accept the value type.");
    }
    static TweenHandle MakePunch(TweenHandle handle, float vibrato, float elasticity);
    static TweenHandle JumpTransform(Transform& transform, const Vector3& position, float power,
                                     int hops, float duration, bool local);
    static TweenHandle RotateTransform(Transform& transform, const Vector3& degrees, float duration,
                                       RotateMode mode, bool local);
    static TweenHandle RotateTransform(Transform& transform, const Quaternion& rotation,
                                       float duration, bool local);
};

}  // namespace Platform
