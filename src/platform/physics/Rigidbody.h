#pragma once
// A rigid body: moves its object under gravity, forces and velocity, one fixed step at
// a time, and rests on the world's ground plane instead of sinking through it.
//
// Integration (semi-implicit Euler, each fixed step dt):
//   velocity += queued impulses and velocity changes
//   velocity += (queued forces / mass + queued accelerations + gravity if used) × dt
//   velocity ×= 1 / (1 + drag × dt)          (likewise the spin with angularDrag)
//   position += velocity × dt; rotation turns by angularVelocity × dt
// Forces of every mode are queued and take effect at the next fixed step, so velocity
// reads unchanged until then. A kinematic body is not moved by the world at all (the
// game moves its transform) and drops what was queued; a disabled one is left alone.
//
// Ground plane (see GroundPlane in PhysicsWorld.h): after moving, a body whose lowest
// point — over its solid colliders, or its position when it has none — is below the
// plane is lifted onto it. Its downward speed is reflected by the plane's bounciness
// (impacts slower than the bounce threshold stop dead), and while it touches, sliding
// slows by friction × |gravity| per second and spin likewise (as a body of unit size),
// never reversing. Bodies do not collide with each other.
//
// Spin is in degrees per second about the world axes. AddTorque and AddForceAtPosition
// treat the body as a solid cube of edge 1 and its mass (moment of inertia mass / 6).
// The centre of mass is the object's position.

#include "platform/core/Component.h"
#include "platform/math/Math.h"
#include "platform/resources/ComponentRegistry.h"

namespace Platform {

class PhysicsWorld;
struct GroundPlane;

enum class ForceMode {
    Force,           // mass × distance / s², applied over the fixed step
    Acceleration,    // distance / s², over the fixed step, mass ignored
    Impulse,         // mass × distance / s, at once: velocity changes by impulse / mass
    VelocityChange,  // distance / s, at once, mass ignored
};

class Rigidbody : public Behaviour {
public:
    float Mass() const { return _mass; }
    // Values below 1e-7 are raised to it.
    void SetMass(float mass);
    float Drag() const { return _drag; }
    void SetDrag(float drag) { _drag = drag < 0 ? 0 : drag; }
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag) { _angularDrag = drag < 0 ? 0 : drag; }
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity) { _useGravity = useGravity; }
    bool IsKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool isKinematic) { _isKinematic = isKinematic; }

    const Vector3& Velocity() const { return _velocity; }
    void SetVelocity(const Vector3& velocity) { _velocity = velocity; }
    // Degrees per second about the world axes.
    const Vector3& AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(const Vector3& degreesPerSecond) {
        _angularVelocity = degreesPerSecond;
    }

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    // Torque about the world axes, through the centre of mass.
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    // The force, plus the torque it makes about the centre of mass from `position`.
    void AddForceAtPosition(const Vector3& force, const Vector3& position,
                            ForceMode mode = ForceMode::Force);
    // Pushes the body along (body − centre) normalised, with `force` scaled down linearly
    // from full at the centre to nothing at `radius` and beyond; a radius of 0 or less
    // means no falloff. For the direction only, the centre is taken `upwardsModifier`
    // below its real height, which makes the push lift more. A body exactly at the
    // centre is pushed straight up.
    void AddExplosionForce(float force, const Vector3& centre, float radius,
                           float upwardsModifier = 0, ForceMode mode = ForceMode::Force);

    void Reflect(FieldVisitor& visitor) override;
    void OnEnable() final;
    void OnDisable() final;

private:
    friend class PhysicsWorld;
    void Integrate(float dt, const Vector3& gravity);
    // Lifts the body by `depth` onto the plane and applies bounce and friction.
    void RestOnGround(float depth, const GroundPlane& ground, float gravity, float dt);

    float _mass = 1;
    float _drag = 0;
    float _angularDrag = 0.05f;
    bool _useGravity = true;
    bool _isKinematic = false;
    Vector3 _velocity{0, 0, 0};
    Vector3 _angularVelocity{0, 0, 0};
    // Queued until the next fixed step.
    Vector3 _velocityChange{0, 0, 0};
    Vector3 _acceleration{0, 0, 0};
    Vector3 _spinChange{0, 0, 0};           // degrees / s
    Vector3 _angularAcceleration{0, 0, 0};  // degrees / s²
    PhysicsWorld* _world = nullptr;         // set while registered
    int _slot = -1;
};

inline const Platform::ComponentType<Rigidbody> kRigidbodyComponentType{"Rigidbody"};

}  // namespace Platform
