#pragma once
// Character movement without a rigid body: the game says how far to move each frame and
// the controller keeps the character out of the ground plane.
//
// The character is an upright capsule (height and radius, scaled by the object's lossy
// scale: height by y, radius by the larger of x and z) centred on `center` in local
// space. It meets only the physics world's ground plane — other colliders do not stop it
// — and takes no part in trigger contacts; give the object a collider for those.

#include "platform/core/Component.h"
#include "platform/math/Math.h"
#include "platform/resources/ComponentRegistry.h"

namespace Platform {

enum class CollisionFlags { None = 0, Sides = 1, Above = 2, Below = 4 };

class CharacterController : public Behaviour {
public:
    float Height() const { return _height; }
    void SetHeight(float height) { _height = height; }
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }
    const Vector3& Center() const { return _center; }
    void SetCenter(const Vector3& center) { _center = center; }

    // Moves by `motion` (world units, gravity is the caller's business). The bottom of
    // the capsule stops on the ground plane: then the result is Below and the controller
    // is grounded. It is also grounded when it ends within a hundredth of a unit above
    // the plane without having moved up. On a disabled or inactive controller: a
    // warning, no movement, None.
    CollisionFlags Move(const Vector3& motion);
    // Moves at `speed` units per second over this frame's deltaTime, ignoring its y and
    // adding the world's gravity as a fall speed that builds up while airborne and
    // restarts on landing. Returns isGrounded.
    bool SimpleMove(const Vector3& speed);

    bool IsGrounded() const { return _grounded; }
    // The movement of the last Move or SimpleMove per second of that frame.
    const Vector3& Velocity() const { return _velocity; }

    void Reflect(FieldVisitor& visitor) override;

private:
    // World distance from the object's position down to the bottom of the capsule.
    float BottomBelowPosition() const;

    float _height = 2;
    float _radius = 0.5f;
    Vector3 _center{0, 0, 0};
    bool _grounded = false;
    Vector3 _velocity{0, 0, 0};
    float _fallSpeed = 0;  // y speed SimpleMove has built up, ≤ 0
};

inline const Platform::ComponentType<CharacterController> kCharacterControllerComponentType{
    "CharacterController"};

}  // namespace Platform
