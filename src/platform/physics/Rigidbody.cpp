/*
 * Turns forces into motion for one body. The Add functions only fill four queues, two for changes
 * at once and two for rates; the world then calls Integrate, which spends and empties them, and
 * RestOnGround if the body ended up below the plane. Registration follows OnEnable and OnDisable,
 * so a disabled body keeps its velocity and its queues until it is enabled again.
 */
#include "platform/physics/Rigidbody.h"

#include <algorithm>

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"

namespace Platform {
namespace {

// Keeps the divisions by mass and inertia away from zero.
constexpr float kMinimumMass = 1e-7f;
// Moment of inertia of a solid cube of edge 1, per unit of mass.
constexpr float kInertiaPerMass = 1.0f / 6.0f;
// Half the edge of that cube: the lever arm of ground friction on spin.
constexpr float kSpinRadius = 0.5f;

}  // namespace

void Rigidbody::SetMass(float mass) {
    _mass = std::max(mass, kMinimumMass);
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force:
            // Rates add up here and are multiplied by dt once, in Integrate, so several calls
            // before a step simply sum.
            _acceleration += force / _mass;
            break;
        case ForceMode::Acceleration:
            _acceleration += force;
            break;
        case ForceMode::Impulse:
            _velocityChange += force / _mass;
            break;
        case ForceMode::VelocityChange:
            _velocityChange += force;
            break;
    }
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    // Torque arrives in radian-based units while spin is kept in degrees. For mass 6 the inertia
    // is 1, so a torque of 1 gives about 57.3 degrees / s².
    Vector3 degrees = torque * Mathf::Rad2Deg;
    float inertia = _mass * kInertiaPerMass;
    switch (mode) {
        case ForceMode::Force:
            _angularAcceleration += degrees / inertia;
            break;
        case ForceMode::Acceleration:
            _angularAcceleration += degrees;
            break;
        case ForceMode::Impulse:
            _spinChange += degrees / inertia;
            break;
        case ForceMode::VelocityChange:
            _spinChange += degrees;
            break;
    }
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    AddForce(force, mode);
    // The lever arm runs from the object's position to the point of contact; a force through the
    // centre gives no torque.
    AddTorque(Mathf::Cross(position - GetTransform().Position(), force), mode);
}

void Rigidbody::AddExplosionForce(float force, const Vector3& centre, float radius,
                                  float upwardsModifier, ForceMode mode) {
    Vector3 position = GetTransform().Position();
    float falloff = 1;
    if (radius > 0) {
        float distance = Mathf::Distance(centre, position);
        if (distance >= radius)
            return;
        // At distance 2.5 with radius 10, three quarters of the force remains.
        falloff = 1 - distance / radius;
    }
    // Only the direction uses the shifted centre; the falloff above is measured from the real one.
    Vector3 pushFrom = centre - Mathf::Up() * upwardsModifier;
    Vector3 direction = Mathf::Normalized(position - pushFrom);
    if (direction == Vector3(0, 0, 0))
        direction = Mathf::Up();
    AddForce(direction * (force * falloff), mode);
}

void Rigidbody::Integrate(float dt, const Vector3& gravity) {
    if (_isKinematic) {
        // Dropping the queues here keeps forces added while kinematic from striking all at once
        // when the body becomes dynamic again.
        _velocityChange = _acceleration = _spinChange = _angularAcceleration = Vector3(0, 0, 0);
        return;
    }
    Vector3 acceleration = _acceleration + (_useGravity ? gravity : Vector3(0, 0, 0));
    _velocity += _velocityChange + acceleration * dt;
    // Dividing slows the body without ever reversing it, however large drag × dt gets: speed 10
    // with drag 2 and dt 0.5 becomes 5.
    _velocity /= 1 + _drag * dt;
    _angularVelocity += _spinChange + _angularAcceleration * dt;
    _angularVelocity /= 1 + _angularDrag * dt;
    _velocityChange = _acceleration = _spinChange = _angularAcceleration = Vector3(0, 0, 0);

    Transform& placed = GetTransform();
    if (_velocity != Vector3(0, 0, 0))
        placed.SetPosition(placed.Position() + _velocity * dt);
    // The length of the spin vector is the turning speed and its direction is the axis.
    // Multiplying the turn on the left makes it act about world axes.
    float turn = Mathf::Magnitude(_angularVelocity) * dt;
    if (turn > 0)
        placed.SetRotation(Mathf::AngleAxis(turn, _angularVelocity) * placed.Rotation());
}

void Rigidbody::RestOnGround(float depth, const GroundPlane& ground, float gravity, float dt) {
    Transform& placed = GetTransform();
    placed.SetPosition(placed.Position() + Vector3(0, depth, 0));
    // With bounciness 0.5 and threshold 2, a fall at 8 comes back up at 4, while one at 1 stops.
    // An upward speed is kept.
    if (_velocity.y < 0)
        _velocity.y = -_velocity.y >= ground.bounceThreshold ? -_velocity.y * ground.bounciness : 0;
    // Friction 0.6, gravity 9.81 and dt 0.02 take about 0.118 off the sliding speed and, through
    // the lever arm, about 13.5 degrees per second off the spin. MoveTowards stops at zero.
    float slowdown = ground.friction * gravity * dt;
    Vector3 sliding(_velocity.x, 0, _velocity.z);
    sliding = Mathf::MoveTowards(sliding, Vector3(0, 0, 0), slowdown);
    _velocity.x = sliding.x;
    _velocity.z = sliding.z;
    _angularVelocity = Mathf::MoveTowards(_angularVelocity, Vector3(0, 0, 0),
                                          slowdown / kSpinRadius * Mathf::Rad2Deg);
}

void Rigidbody::Reflect(FieldVisitor& visitor) {
    Field(visitor, "mass", _mass);
    Field(visitor, "drag", _drag);
    Field(visitor, "angularDrag", _angularDrag);
    Field(visitor, "useGravity", _useGravity);
    Field(visitor, "isKinematic", _isKinematic);
    // The visitor can write the field directly, past SetMass, so the lower limit is applied again.
    _mass = std::max(_mass, kMinimumMass);
}

void Rigidbody::OnEnable() {
    // World() adds a physics world to the current engine if it has none yet.
    Physics::World().Add(*this);
}

void Rigidbody::OnDisable() {
    if (_world)
        _world->Remove(*this);
}

}  // namespace Platform
