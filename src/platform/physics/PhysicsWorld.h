#pragma once
// The physics world of one engine: the registered colliders and rigid bodies, the
// ground plane, trigger contacts and queries. It is an EngineSystem; see Physics.h for
// how it joins the engine.
//
// Each fixed step, in this order:
//   1. bodies integrate (Rigidbody.h) and rest on the ground plane;
//   2. the world volumes of colliders whose transform chain or shape changed are
//      recomputed;
//   3. the broadphase (Broadphase.h) lists pairs whose bounds overlap, and the exact
//      shape test keeps the pairs where at least one collider is a trigger;
//   4. contacts that ended are reported, then new ones (ContactTracker.h).
// A collider switched off — disabled, its object deactivated or destroyed — reports the
// exits of its contacts at that moment, not at the next step (a destroyed object is
// switched off at the end of the frame of its Destroy); switched on again where it was,
// it reports a fresh enter at the next step. ContactTracker.h says who hears which
// message. At shutdown the contacts are dropped silently.
//
// Order: contacts are reported in the order the colliders were registered (the pair of
// the earliest registered collider first), so a run repeats exactly.

#include <cstdint>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/physics/Broadphase.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/Layers.h"

namespace Platform {

class Rigidbody;

// An infinite horizontal plane that rigid bodies and character controllers stay above.
struct GroundPlane {
    bool enabled = true;
    float height = 0;
    // Sliding on the plane slows by friction × |gravity| per second.
    float friction = 0.6f;
    // Share of the downward speed an impact sends back up.
    float bounciness = 0;
    // Impacts slower than this (units per second) never bounce.
    float bounceThreshold = 2;
};

// Whether queries see trigger colliders.
enum class QueryTriggers { Collide, Ignore };

class PhysicsWorld : public EngineSystem {
public:
    PhysicsWorld() = default;
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void FixedStep() override;
    void OnShutdown() override;

    const Vector3& Gravity() const { return _gravity; }
    void SetGravity(const Vector3& gravity) { _gravity = gravity; }
    const GroundPlane& Ground() const { return _ground; }
    void SetGround(const GroundPlane& ground) { _ground = ground; }

    // Queries see every registered collider (enabled, on an active object) of the mask's
    // layers where its transform is now. The nearest hit wins; at equal distances the
    // earlier registered collider. A ray starting inside a collider does not hit it.
    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                 RaycastHit& hit, QueryTriggers triggers = QueryTriggers::Collide);
    // The colliders overlapping the sphere, in registration order.
    std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, int layerMask,
                                         QueryTriggers triggers = QueryTriggers::Collide);

    int ColliderCount() const { return static_cast<int>(_colliders.size()); }
    int BodyCount() const { return static_cast<int>(_bodies.size()); }
    int ContactCount() const { return _contacts.count(); }

private:
    friend class Collider;
    friend class Rigidbody;

    struct ColliderEntry {
        Collider* collider;
        WorldShape shape;
        // What the shape was made from: the transform's world version and the shape's.
        std::uint32_t worldVersion;
        std::uint32_t shapeVersion;
        std::uint64_t chain;  // the transforms above it, to notice a new parent
        int proxy;
        int bodySlot;  // the attached body's index in _bodies, or -1
    };

    // Called from the components' OnEnable and OnDisable.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);

    void Simulate(float dt);
    void RefreshShapes();
    void Refresh(ColliderEntry& entry);
    int ResolveBody(const Collider& collider) const;
    void ApplyGround(float dt);
    void FindContacts();
    bool Accepts(const Collider& collider, int layerMask, QueryTriggers triggers) const;

    Vector3 _gravity{0, -9.81f, 0};
    GroundPlane _ground;
    std::vector<ColliderEntry> _colliders;
    std::vector<int> _slotOfProxy;
    std::vector<Rigidbody*> _bodies;
    std::vector<float> _lowestOfBody;
    Broadphase _broadphase;
    std::vector<ProxyPair> _pairs;
    std::vector<Overlap> _overlaps;
    ContactTracker _contacts;
    std::uint32_t _nextSerial = 1;
    bool _attachmentsDirty = false;
    bool _shuttingDown = false;
};

}  // namespace Platform
