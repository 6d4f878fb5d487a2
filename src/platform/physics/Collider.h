#pragma once
// Colliders: the volume an object occupies for trigger contacts and queries.
//
// A collider takes part while it is enabled and its object is active in the hierarchy:
// OnEnable registers it with the physics world of the current engine (created on first
// use, see Physics.h) and OnDisable — also run when the object is deactivated or
// destroyed — takes it out, ending its contacts at that moment.
//
// Its world volume follows the object's world transform: position, rotation and the
// lossy scale of the whole hierarchy. A BoxCollider is an oriented box, a SphereCollider
// a sphere scaled by the largest axis scale.
//
// A trigger collider reports OnTriggerEnter / OnTriggerExit when it starts or stops
// overlapping any other collider (trigger or solid) on another object; two solid
// colliders are never reported, and colliders on one object, or under one rigid body,
// never touch each other. See ContactTracker.h for who hears the messages.

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/math/Math.h"
#include "platform/physics/Shapes.h"
#include "platform/resources/ComponentRegistry.h"

namespace Platform {

class Collider;
class PhysicsWorld;
class Rigidbody;

struct RaycastHit {
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};  // unit length, facing the ray's side of the surface
    float distance = 0;       // from the ray's origin
    Collider* collider = nullptr;

    Transform* GetTransform() const;
    Rigidbody* GetRigidbody() const;
};

class Collider : public Behaviour {
public:
    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool isTrigger) { _isTrigger = isTrigger; }
    // Centre of the volume in the object's local space.
    const Vector3& Center() const { return _center; }
    void SetCenter(const Vector3& center);

    // The volume where the transform is now (the world keeps its own copy, refreshed
    // before every fixed step and query).
    virtual WorldShape ComputeWorldShape() const = 0;
    Aabb GetBounds() const { return ComputeWorldShape().Bounds(); }
    // A ray cast against this collider alone; false while it is not active and enabled.
    // `direction` need not be unit length (a zero one hits nothing).
    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                 RaycastHit& hit) const;
    // The nearest Rigidbody on this object or a parent, or null.
    Rigidbody* AttachedRigidbody() const;

    // Changes of everything that shapes the volume bump this (the world skips unchanged
    // colliders by it, together with the transforms' versions).
    std::uint32_t ShapeVersion() const { return _shapeVersion; }

    void Reflect(FieldVisitor& visitor) override;
    void OnEnable() final;
    void OnDisable() final;

protected:
    Collider() = default;
    void TouchShape() { ++_shapeVersion; }

private:
    friend class PhysicsWorld;
    bool _isTrigger = false;
    Vector3 _center{0, 0, 0};
    std::uint32_t _shapeVersion = 0;
    PhysicsWorld* _world = nullptr;  // set while registered
    int _slot = -1;
    std::uint32_t _serial = 0;  // registration number, new at every registration
};

class BoxCollider final : public Collider {
public:
    // Edge lengths in the object's local space.
    const Vector3& size() const { return _size; }
    void SetSize(const Vector3& size);

    WorldShape ComputeWorldShape() const override;
    void Reflect(FieldVisitor& visitor) override;

private:
    Vector3 _size{1, 1, 1};
};

inline const Platform::ComponentType<BoxCollider> kBoxColliderComponentType{"BoxCollider"};

class SphereCollider final : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);

    WorldShape ComputeWorldShape() const override;
    void Reflect(FieldVisitor& visitor) override;

private:
    float _radius = 0.5f;
};

inline const Platform::ComponentType<SphereCollider> kSphereColliderComponentType{"SphereCollider"};

}  // namespace Platform
