/*
 * Builds ready-made tweens for transforms and forwards the global controls to the TweenSystem. A
 * transform shortcut wraps the property in a getter and a setter, creates the tween with an end
 * value and a duration, and attaches the transform as its target, which is what the by-target
 * calls look for. Jumps, punches and paths need extra data, which is written to the tween's slot
 * right after it is created. Kill, the queries and KillAll accept that there may be no system and
 * then have nothing to do.
 */
#include "platform/tween/Tween.h"

#include <algorithm>

namespace Platform {
using namespace TweenDetail;

namespace {

// The lambdas hold a bare pointer, so they may run only while the transform exists. The axis is an
// index into Vector3: 0, 1 or 2 for x, y or z.
TweenHandle MoveAxis(Transform& transform, int axis, float value, float duration, bool local) {
    Transform* t = &transform;
    TweenHandle handle = local ? Tween::To([t, axis] { return t->LocalPosition()[axis]; },
                                           [t, axis](float v) {
                                               // The whole position is read again on each write and
                                               // just one component replaced, so tweens on
                                               // different axes can run together without undoing
                                               // each other's movement.
                                               Vector3 position = t->LocalPosition();
                                               position[axis] = v;
                                               t->SetLocalPosition(position);
                                           },
                                           value, duration)
                               : Tween::To([t, axis] { return t->Position()[axis]; },
                                           [t, axis](float v) {
                                               Vector3 position = t->Position();
                                               position[axis] = v;
                                               t->SetPosition(position);
                                           },
                                           value, duration);
    return handle.SetTarget(transform);
}

// The choice between local and world is made once, when the getter is built, and not on each read.
// RotationSetter has to be given the same flag, or the tween would read one space and write the
// other.
Getter RotationGetter(Transform* t, bool local) {
    if (local)
        return WrapGetter<Quaternion>([t] { return t->LocalRotation(); });
    return WrapGetter<Quaternion>([t] { return t->Rotation(); });
}

Setter RotationSetter(Transform* t, bool local) {
    if (local)
        return WrapSetter<Quaternion>([t](const Quaternion& q) { t->SetLocalRotation(q); });
    return WrapSetter<Quaternion>([t](const Quaternion& q) { t->SetRotation(q); });
}

}  // namespace

// ---- Transform shortcuts -----------------------------------------------------------------

TweenHandle Tween::Move(Transform& transform, const Vector3& position, float duration,
                        bool snapping) {
    // The lambdas outlive this call, so they copy a pointer instead of capturing the reference
    // parameter.
    Transform* t = &transform;
    return To([t] { return t->Position(); }, [t](const Vector3& v) { t->SetPosition(v); }, position,
              duration)
        .SetSnapping(snapping)
        .SetTarget(transform);
}

TweenHandle Tween::LocalMove(Transform& transform, const Vector3& position, float duration,
                             bool snapping) {
    // Start and end are both relative to the parent here, so a moving parent carries the whole
    // motion along; Move aims at a fixed point in the world.
    Transform* t = &transform;
    return To([t] { return t->LocalPosition(); }, [t](const Vector3& v) { t->SetLocalPosition(v); },
              position, duration)
        .SetSnapping(snapping)
        .SetTarget(transform);
}

TweenHandle Tween::MoveX(Transform& transform, float x, float duration) {
    // The last argument picks the space: false for world in these three, true for local in the
    // three below.
    return MoveAxis(transform, 0, x, duration, false);
}
TweenHandle Tween::MoveY(Transform& transform, float y, float duration) {
    return MoveAxis(transform, 1, y, duration, false);
}
TweenHandle Tween::MoveZ(Transform& transform, float z, float duration) {
    return MoveAxis(transform, 2, z, duration, false);
}
TweenHandle Tween::LocalMoveX(Transform& transform, float x, float duration) {
    return MoveAxis(transform, 0, x, duration, true);
}
TweenHandle Tween::LocalMoveY(Transform& transform, float y, float duration) {
    return MoveAxis(transform, 1, y, duration, true);
}
TweenHandle Tween::LocalMoveZ(Transform& transform, float z, float duration) {
    return MoveAxis(transform, 2, z, duration, true);
}

TweenHandle Tween::Rotate(Transform& transform, const Vector3& eulerDegrees, float duration,
                          RotateMode mode) {
    return RotateTransform(transform, eulerDegrees, duration, mode, false);
}
TweenHandle Tween::Rotate(Transform& transform, const Quaternion& rotation, float duration) {
    return RotateTransform(transform, rotation, duration, false);
}
TweenHandle Tween::LocalRotate(Transform& transform, const Vector3& eulerDegrees, float duration,
                               RotateMode mode) {
    return RotateTransform(transform, eulerDegrees, duration, mode, true);
}
TweenHandle Tween::LocalRotate(Transform& transform, const Quaternion& rotation, float duration) {
    return RotateTransform(transform, rotation, duration, true);
}

TweenHandle Tween::RotateTransform(Transform& transform, const Vector3& degrees, float duration,
                                   RotateMode mode, bool local) {
    // The end value is packed as degrees although the getter and setter exchange quaternions. The
    // motion kind tells the system how to read it, so packed degrees must go with one of the Euler
    // motions.
    Transform* t = &transform;
    // Fast is singled out; each other RotateMode gets the plain Euler motion.
    const Motion motion = mode == RotateMode::Fast ? Motion::EulerFast : Motion::Euler;
    return TweenSystem::Instance()
        .CreateValue(ValueType::Quaternion, motion, Pack(degrees), duration,
                     RotationGetter(t, local), RotationSetter(t, local))
        .SetTarget(transform);
}

TweenHandle Tween::RotateTransform(Transform& transform, const Quaternion& rotation, float duration,
                                   bool local) {
    Transform* t = &transform;
    // Here the packed end value is itself a quaternion, so it goes with Lerp. Swapping the motions
    // of the two overloads would make the system misread the four or three packed numbers.
    return TweenSystem::Instance()
        .CreateValue(ValueType::Quaternion, Motion::Lerp, Pack(rotation), duration,
                     RotationGetter(t, local), RotationSetter(t, local))
        .SetTarget(transform);
}

TweenHandle Tween::Scale(Transform& transform, const Vector3& scale, float duration) {
    Transform* t = &transform;
    return To([t] { return t->LocalScale(); }, [t](const Vector3& v) { t->SetLocalScale(v); },
              scale, duration)
        .SetTarget(transform);
}
TweenHandle Tween::Scale(Transform& transform, float uniformScale, float duration) {
    // The single number is copied to all three axes, so 2 ends at (2, 2, 2) and an uneven starting
    // scale becomes even.
    return Scale(transform, Vector3(uniformScale), duration);
}

TweenHandle Tween::PunchPosition(Transform& transform, const Vector3& punch, float duration,
                                 float vibrato, float elasticity) {
    Transform* t = &transform;
    // The punch vector takes the place an end position has in the other shortcuts; it gives the
    // strength and direction of the swing, not a destination.
    return Punch([t] { return t->LocalPosition(); },
                 [t](const Vector3& v) { t->SetLocalPosition(v); }, punch, duration, vibrato,
                 elasticity)
        .SetTarget(transform);
}

TweenHandle Tween::PunchRotation(Transform& transform, const Vector3& punchDegrees, float duration,
                                 float vibrato, float elasticity) {
    Transform* t = &transform;
    // The strength is a vector of degrees while the animated value is a quaternion, so the tween
    // is created directly with the Punch motion. MakePunch then has to be applied, as CreateValue
    // takes neither vibrato nor elasticity.
    TweenHandle handle = TweenSystem::Instance().CreateValue(
        ValueType::Quaternion, Motion::Punch, Pack(punchDegrees), duration, RotationGetter(t, true),
        RotationSetter(t, true));
    return MakePunch(handle, vibrato, elasticity).SetTarget(transform);
}

TweenHandle Tween::PunchScale(Transform& transform, const Vector3& punch, float duration,
                              float vibrato, float elasticity) {
    Transform* t = &transform;
    return Punch([t] { return t->LocalScale(); }, [t](const Vector3& v) { t->SetLocalScale(v); },
                 punch, duration, vibrato, elasticity)
        .SetTarget(transform);
}

TweenHandle Tween::Jump(Transform& transform, const Vector3& position, float power, int hops,
                        float duration) {
    return JumpTransform(transform, position, power, hops, duration, false);
}

TweenHandle Tween::LocalJump(Transform& transform, const Vector3& localPosition, float power,
                             int hops, float duration) {
    return JumpTransform(transform, localPosition, power, hops, duration, true);
}

TweenHandle Tween::JumpTransform(Transform& transform, const Vector3& position, float power,
                                 int hops, float duration, bool local) {
    Transform* t = &transform;
    TweenSystem& system = TweenSystem::Instance();
    // Getter and setter are chosen by the same flag so that the jump reads and writes one space.
    // Both are moved into CreateValue below and must not be used after that.
    Getter getter = local ? WrapGetter<Vector3>([t] { return t->LocalPosition(); })
                          : WrapGetter<Vector3>([t] { return t->Position(); });
    Setter setter = local ? WrapSetter<Vector3>([t](const Vector3& v) { t->SetLocalPosition(v); })
                          : WrapSetter<Vector3>([t](const Vector3& v) { t->SetPosition(v); });
    TweenHandle handle = system.CreateValue(ValueType::Vector3, Motion::Jump, Pack(position),
                                            duration, std::move(getter), std::move(setter));
    // Power and hops have no place among CreateValue's arguments, so they go into the slot found
    // through the new handle. The hop count is stored as a float, and a negative one becomes 0.
    Cold& cold = system._colds[system.Find(handle)];
    cold.params[0] = power;
    cold.params[1] = static_cast<float>(std::max(hops, 0));
    return handle.SetTarget(transform);
}

TweenHandle Tween::Path(Transform& transform, std::span<const Vector3> points, float duration) {
    Transform* t = &transform;
    TweenSystem& system = TweenSystem::Instance();
    // An empty span has no last point, so the tween then ends where the transform already is.
    // Otherwise the last point doubles as the end value.
    const Vector3 end = points.empty() ? transform.Position() : points.back();
    TweenHandle handle =
        system.CreateValue(ValueType::Vector3, Motion::Path, Pack(end), duration,
                           WrapGetter<Vector3>([t] { return t->Position(); }),
                           WrapSetter<Vector3>([t](const Vector3& v) { t->SetPosition(v); }));
    // The points can be attached only once the tween has a slot, hence after creation. They are
    // world positions, like the getter and setter above.
    system.SetPath(system.Find(handle), points);
    return handle.SetTarget(transform);
}

TweenHandle Tween::MakePunch(TweenHandle handle, float vibrato, float elasticity) {
    TweenSystem& system = TweenSystem::Instance();
    Cold& cold = system._colds[system.Find(handle)];
    cold.params[0] = std::max(0.0f, vibrato);
    cold.params[1] = Mathf::Clamp01(elasticity);
    return handle;
}

// ---- sequences and calls -----------------------------------------------------------------

SequenceHandle Tween::Sequence() {
    return TweenSystem::Instance().CreateSequence();
}

// A delay animates no value; its completion is what runs the callback. No target is set here, so a
// caller who wants to cancel the call by target has to add one to the returned handle. The
// callback is moved in, which suits move-only callables.
TweenHandle Tween::DelayedCall(float seconds, TweenCallback callback, bool ignoreTimeScale) {
    return TweenSystem::Instance()
        .CreateDelay(seconds)
        .SetUpdate(ignoreTimeScale)
        .OnComplete(std::move(callback));
}

// ---- by target and all -------------------------------------------------------------------

int Tween::Kill(const Object& target, bool complete) {
    // With no system there can be no tweens, so 0 is a correct count and nothing has to be created
    // to find that out.
    TweenSystem* system = TweenSystem::TryCurrent();
    return system ? system->KillTarget(target, complete) : 0;
}

std::vector<TweenHandle> Tween::TweensOf(const Object& target) {
    TweenSystem* system = TweenSystem::TryCurrent();
    return system ? system->TweensOf(target) : std::vector<TweenHandle>{};
}

bool Tween::IsTweening(const Object& target) {
    TweenSystem* system = TweenSystem::TryCurrent();
    // The null test comes first, so without a system the answer is false and the call is never
    // made.
    return system && system->IsTweening(target);
}

void Tween::KillAll(bool complete) {
    TweenSystem* system = TweenSystem::TryCurrent();
    if (system)
        system->KillAll(complete);
}

int Tween::ActiveCount() {
    TweenSystem* system = TweenSystem::TryCurrent();
    return system ? system->ActiveCount() : 0;
}

float Tween::TimeScale() {
    TweenSystem* system = TweenSystem::TryCurrent();
    // Without a system the neutral factor 1 is reported, meaning normal speed.
    return system ? system->TimeScale() : 1.0f;
}

void Tween::SetTimeScale(float scale) {
    // Unlike the getter, this needs a system to keep the value in, so it goes through Instance
    // instead of TryCurrent.
    TweenSystem::Instance().SetTimeScale(scale);
}

}  // namespace Platform
