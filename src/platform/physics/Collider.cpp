/*
 * Connects colliders to the physics world and builds their world volumes. Enabling registers a
 * collider and disabling removes it; the setters and Reflect bump a shape version so that changes
 * to the local volume can be noticed. Raycast works on a volume computed on the spot from the
 * transform, without going through the world.
 */
#include "platform/physics/Collider.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace Platform {

Transform* RaycastHit::GetTransform() const {
    return collider ? &collider->GetTransform() : nullptr;
}

Rigidbody* RaycastHit::GetRigidbody() const {
    return collider ? collider->AttachedRigidbody() : nullptr;
}

void Collider::SetCenter(const Vector3& center) {
    _center = center;
    TouchShape();
}

bool Collider::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                       RaycastHit& hit) const {
    // Unit length makes the hit distance a world length: direction (0, 0, 2) becomes (0, 0, 1), so
    // a surface 5 units away reports 5, not 2.5. On a miss `hit` stays untouched.
    Vector3 unit = Mathf::Normalized(direction);
    if (!IsActiveAndEnabled() || unit == Vector3(0, 0, 0))
        return false;
    RayHitInfo info;
    if (!RayHitsShape(ComputeWorldShape(), origin, unit, maxDistance, info))
        return false;
    hit.point = origin + unit * info.distance;
    hit.normal = info.normal;
    hit.distance = info.distance;
    hit.collider = const_cast<Collider*>(this);
    return true;
}

Rigidbody* Collider::AttachedRigidbody() const {
    return GetComponentInParent<Rigidbody>();
}

void Collider::Reflect(FieldVisitor& visitor) {
    Field(visitor, "isTrigger", _isTrigger);
    Field(visitor, "center", _center);
    // The visitor may have written the fields, so the version goes up on every visit.
    TouchShape();
}

void Collider::OnEnable() {
    Physics::World().Add(*this);
}

void Collider::OnDisable() {
    // Removal goes to the world that holds the registration, and nothing happens when there is
    // none.
    if (_world)
        _world->Remove(*this);
}

void BoxCollider::SetSize(const Vector3& size) {
    _size = size;
    TouchShape();
}

WorldShape BoxCollider::ComputeWorldShape() const {
    return WorldShape::BoxFromMatrix(GetTransform().LocalToWorldMatrix(), Center(), _size);
}

void BoxCollider::Reflect(FieldVisitor& visitor) {
    Collider::Reflect(visitor);
    Field(visitor, "size", _size);
}

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    TouchShape();
}

WorldShape SphereCollider::ComputeWorldShape() const {
    return WorldShape::SphereFromMatrix(GetTransform().LocalToWorldMatrix(), Center(), _radius);
}

void SphereCollider::Reflect(FieldVisitor& visitor) {
    Collider::Reflect(visitor);
    Field(visitor, "radius", _radius);
}

}  // namespace Platform
