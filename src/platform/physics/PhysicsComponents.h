#pragma once
// Makes the physics components nameable in data files: registers BoxCollider,
// SphereCollider, Rigidbody and CharacterController with ComponentRegistry::Instance()
// under those names. Safe to call more than once.

namespace Platform {

void RegisterPhysicsComponents();

}  // namespace Platform
