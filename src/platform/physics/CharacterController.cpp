/*
 * Moves a character by a requested step and corrects the result against one ground plane. Move
 * does the placing and sets the grounded state and velocity; SimpleMove turns a horizontal speed
 * plus accumulated gravity into such a step, and reads the grounded state left by the previous
 * Move to decide whether the fall starts over.
 */
#include "platform/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"

namespace Platform {
namespace {

// How far above the plane still counts as standing on it.
constexpr float kGroundContactOffset = 0.01f;

}  // namespace

// A capsule shorter than its own diameter reaches down by its radius, hence the larger of the two.
// With the default sizes, unscaled and unrotated, the result is 1; a centre raised by 1 makes it
// 0, putting the position at the feet.
float CharacterController::BottomBelowPosition() const {
    Vector3 scale = glm::abs(GetTransform().LossyScale());
    float halfHeight = _height * scale.y * 0.5f;
    float radius = _radius * std::max(scale.x, scale.z);
    Vector3 centre = GetTransform().TransformVector(_center);
    return std::max(halfHeight, radius) - centre.y;
}

CollisionFlags CharacterController::Move(const Vector3& motion) {
    if (!IsActiveAndEnabled()) {
        Debug::LogWarning("CharacterController.Move called on inactive controller of '" + name() +
                          "'.");
        return CollisionFlags::None;
    }
    Transform& placed = GetTransform();
    Vector3 start = placed.Position();
    Vector3 end = start + motion;
    CollisionFlags flags = CollisionFlags::None;
    const GroundPlane& ground = Physics::World().Ground();
    _grounded = false;
    if (ground.enabled) {
        float bottom = end.y - BottomBelowPosition();
        if (bottom < ground.height) {
            end.y += ground.height - bottom;
            flags = CollisionFlags::Below;
            _grounded = true;
        } else {
            // The upward check keeps a jump's first small step from counting as grounded.
            _grounded = motion.y <= 0 && bottom - ground.height <= kGroundContactOffset;
        }
    }
    placed.SetPosition(end);
    float dt = Time::DeltaTime();
    // Measured after the ground correction, so the blocked part of a fall does not count; a zero
    // delta time gives zero velocity instead of a division by zero.
    _velocity = dt > 0 ? (end - start) / dt : Vector3(0, 0, 0);
    return flags;
}

bool CharacterController::SimpleMove(const Vector3& speed) {
    float dt = Time::DeltaTime();
    float gravity = Physics::World().Gravity().y;
    // While grounded the fall restarts each frame from one step of gravity, which keeps
    // the capsule pressed onto the plane.
    _fallSpeed = _grounded ? gravity * dt : _fallSpeed + gravity * dt;
    Move(Vector3(speed.x * dt, _fallSpeed * dt, speed.z * dt));
    if (_grounded)
        _fallSpeed = 0;
    return _grounded;
}

void CharacterController::Reflect(FieldVisitor& visitor) {
    Field(visitor, "center", _center);
    Field(visitor, "height", _height);
    Field(visitor, "radius", _radius);
}

}  // namespace Platform
