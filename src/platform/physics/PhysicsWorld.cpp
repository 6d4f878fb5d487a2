/*
 * Runs the physics step and answers queries over packed arrays of colliders and bodies. Components
 * add and remove themselves, and every collider entry caches a world shape, a broadphase proxy and
 * the slot of its body. RefreshShapes brings these caches up to date and must run before anything
 * reads them, so both the step and the queries call it. Slots change when something is removed,
 * while serials do not, so serials decide every order that callers can see.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"

namespace Platform {
namespace {

// The result depends on the order of the values, so the same transforms in another order normally
// give a different chain.
std::uint64_t Mix(std::uint64_t hash, std::uint64_t value) {
    return hash ^ (value + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2));
}

// Changes whenever the transforms above the collider are different ones.
std::uint64_t Chain(const Collider& collider) {
    std::uint64_t chain = 0;
    for (const Transform* at = &collider.GetTransform(); at; at = at->Parent()) {
        auto address = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(at));
        chain = Mix(chain, address);
    }
    return chain;
}

// Sorting by this key sorts by the first serial, then the second: (1, 2) gives 4294967298, which
// comes before (2, 1).
std::uint64_t PairKey(std::uint32_t first, std::uint32_t second) {
    return static_cast<std::uint64_t>(first) << 32 | second;
}

}  // namespace

// Components can outlive the world. Clearing their back pointers makes a later
// Rigidbody::OnDisable skip its Remove instead of calling into a destroyed world.
PhysicsWorld::~PhysicsWorld() {
    for (ColliderEntry& entry : _colliders) {
        entry.collider->_world = nullptr;
        entry.collider->_slot = -1;
    }
    for (Rigidbody* body : _bodies) {
        body->_world = nullptr;
        body->_slot = -1;
    }
}

// ---- registration ----------------------------------------------------------------

void PhysicsWorld::Add(Collider& collider) {
    assert(!collider._world && "A collider is registered once, from its OnEnable.");
    collider._world = this;
    collider._slot = static_cast<int>(_colliders.size());
    // A collider that is switched off and on again gets a new serial, so it then counts as the
    // latest registered.
    collider._serial = _nextSerial++;
    // The versions first, then the shape: the shape is made from what they stand for.
    const std::uint32_t worldVersion = collider.GetTransform().WorldVersion();
    ColliderEntry entry{&collider,
                        collider.ComputeWorldShape(),
                        worldVersion,
                        collider.ShapeVersion(),
                        Chain(collider),
                        0,
                        ResolveBody(collider)};
    entry.proxy = _broadphase.CreateProxy(entry.shape.Bounds());
    // Proxy numbers index this table directly. Growing it fills the gaps with -1, meaning no
    // collider.
    if (entry.proxy >= static_cast<int>(_slotOfProxy.size()))
        _slotOfProxy.resize(entry.proxy + 1, -1);
    _slotOfProxy[entry.proxy] = collider._slot;
    _colliders.push_back(entry);
}

void PhysicsWorld::Remove(Collider& collider) {
    assert(collider._world == this);
    int slot = collider._slot;
    // The proxy must be released and its table entry cleared while this slot still holds the
    // removed collider; the move below overwrites it.
    _broadphase.DestroyProxy(_colliders[slot].proxy);
    _slotOfProxy[_colliders[slot].proxy] = -1;
    // The last entry fills the hole, so removal costs the same at any size. Its collider and its
    // proxy must both learn the new slot, or later lookups would reach the wrong entry.
    if (slot != static_cast<int>(_colliders.size()) - 1) {
        _colliders[slot] = _colliders.back();
        _colliders[slot].collider->_slot = slot;
        _slotOfProxy[_colliders[slot].proxy] = slot;
    }
    _colliders.pop_back();
    collider._world = nullptr;
    collider._slot = -1;
    // Last: the exit messages may switch colliders on and off again.
    if (!_shuttingDown)
        _contacts.Remove(collider);
}

void PhysicsWorld::Add(Rigidbody& body) {
    assert(!body._world && "A rigid body is registered once, from its OnEnable.");
    body._world = this;
    body._slot = static_cast<int>(_bodies.size());
    _bodies.push_back(&body);
    _attachmentsDirty = true;
}

void PhysicsWorld::Remove(Rigidbody& body) {
    assert(body._world == this);
    int slot = body._slot;
    // When the body is itself the last one, this assigns it to itself; its slot is set to -1 only
    // afterwards, so the result is still right.
    _bodies[slot] = _bodies.back();
    _bodies[slot]->_slot = slot;
    _bodies.pop_back();
    body._world = nullptr;
    body._slot = -1;
    // Another body may have just taken over this slot, so every cached bodySlot is suspect until
    // the next RefreshShapes.
    _attachmentsDirty = true;
}

// A body that is not registered in this world counts as no body, since it has no slot in _bodies.
int PhysicsWorld::ResolveBody(const Collider& collider) const {
    Rigidbody* body = collider.AttachedRigidbody();
    return body && body->_world == this ? body->_slot : -1;
}

// ---- the fixed step --------------------------------------------------------------

void PhysicsWorld::FixedStep() {
    Simulate(Time::FixedDeltaTime());
}

void PhysicsWorld::OnShutdown() {
    // Set before the contacts are cleared, so colliders removed from now on do not touch the
    // tracker.
    _shuttingDown = true;
    _contacts.Clear();
}

void PhysicsWorld::Simulate(float dt) {
    // Nothing before FindContacts calls game code, so the lists cannot change under it.
    for (Rigidbody* body : _bodies)
        body->Integrate(dt, _gravity);
    // ApplyGround reads lowest points from the cached shapes, so these must first follow the
    // bodies that have just moved.
    RefreshShapes();
    if (_ground.enabled) {
        ApplyGround(dt);
        // Lifted bodies have moved again; without a second refresh, contacts would be tested at
        // their sunken positions.
        RefreshShapes();
    }
    FindContacts();
}

void PhysicsWorld::RefreshShapes() {
    // Refresh returns early for a collider that has not moved, so it would miss a body that was
    // only switched on or off. This pass asks every collider again.
    if (_attachmentsDirty) {
        for (ColliderEntry& entry : _colliders)
            entry.bodySlot = ResolveBody(*entry.collider);
        _attachmentsDirty = false;
    }
    for (ColliderEntry& entry : _colliders)
        Refresh(entry);
}

void PhysicsWorld::Refresh(ColliderEntry& entry) {
    const Collider& collider = *entry.collider;
    const std::uint32_t worldVersion = collider.GetTransform().WorldVersion();
    // An unmoved collider costs two comparisons here and leaves the broadphase alone.
    if (worldVersion == entry.worldVersion && collider.ShapeVersion() == entry.shapeVersion)
        return;
    // A new parent anywhere above changes the world version too.
    if (const std::uint64_t chain = Chain(collider); chain != entry.chain) {
        entry.chain = chain;
        entry.bodySlot = ResolveBody(collider);
    }
    entry.worldVersion = worldVersion;
    entry.shapeVersion = collider.ShapeVersion();
    entry.shape = collider.ComputeWorldShape();
    _broadphase.SetBounds(entry.proxy, entry.shape.Bounds());
}

void PhysicsWorld::ApplyGround(float dt) {
    constexpr float kNone = std::numeric_limits<float>::infinity();
    // Infinity marks a body for which no solid collider has been found; real shapes then lower the
    // value.
    _lowestOfBody.assign(_bodies.size(), kNone);
    for (const ColliderEntry& entry : _colliders) {
        if (entry.bodySlot >= 0 && !entry.collider->IsTrigger()) {
            float& lowest = _lowestOfBody[entry.bodySlot];
            lowest = std::min(lowest, entry.shape.LowestY());
        }
    }
    // Only the strength of gravity is used, so friction on the plane is the same whichever way
    // gravity points.
    float gravity = Mathf::Magnitude(_gravity);
    for (std::size_t i = 0; i < _bodies.size(); ++i) {
        Rigidbody& body = *_bodies[i];
        if (body.IsKinematic())
            continue;
        float lowest =
            _lowestOfBody[i] == kNone ? body.GetTransform().Position().y : _lowestOfBody[i];
        // With the plane at 0 and a lowest point of -0.2, the body is lifted by 0.2. A body
        // exactly at the plane's height is not touched, so it gets no friction in that step.
        if (lowest < _ground.height)
            body.RestOnGround(_ground.height - lowest, _ground, gravity, dt);
    }
}

void PhysicsWorld::FindContacts() {
    _broadphase.FindPairs(_pairs);
    _overlaps.clear();
    for (const ProxyPair& pair : _pairs) {
        const ColliderEntry& a = _colliders[_slotOfProxy[pair.first]];
        const ColliderEntry& b = _colliders[_slotOfProxy[pair.second]];
        Collider& colliderA = *a.collider;
        Collider& colliderB = *b.collider;
        if (!colliderA.IsTrigger() && !colliderB.IsTrigger())
            continue;
        // Colliders on one object do not report each other, and the next test extends this to all
        // colliders of one body.
        if (&colliderA.GetGameObject() == &colliderB.GetGameObject())
            continue;
        // The check for 0 or more matters: two colliders without a body both hold -1 and would
        // otherwise pass for parts of the same body.
        if (a.bodySlot >= 0 && a.bodySlot == b.bodySlot)
            continue;
        if (!ShapesOverlap(a.shape, b.shape))
            continue;
        // The broadphase may list a pair either way round. Putting the lower serial first gives
        // each pair one fixed key.
        bool aFirst = colliderA._serial < colliderB._serial;
        Collider* first = aFirst ? &colliderA : &colliderB;
        Collider* second = aFirst ? &colliderB : &colliderA;
        _overlaps.push_back(Overlap{PairKey(first->_serial, second->_serial), first, second});
    }
    std::sort(_overlaps.begin(), _overlaps.end(),
              [](const Overlap& x, const Overlap& y) { return x.key < y.key; });
    // This comes last because its messages may add or remove colliders, which would invalidate the
    // entry references used in the loop above.
    _contacts.Update(_overlaps);
}

// ---- queries ---------------------------------------------------------------------

bool PhysicsWorld::Accepts(const Collider& collider, int layerMask, QueryTriggers triggers) const {
    if (collider.IsTrigger() && triggers == QueryTriggers::Ignore)
        return false;
    return LayerMask(layerMask).Contains(collider.GetGameObject().Layer());
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                           int layerMask, RaycastHit& hit, QueryTriggers triggers) {
    // With a unit direction, distances along the ray are world units: direction (0, 0, 5) and
    // maxDistance 10 reach 10 units, not 50.
    Vector3 unit = Mathf::Normalized(direction);
    if (unit == Vector3(0, 0, 0))
        return false;
    // Picks up transforms moved since the last fixed step.
    RefreshShapes();
    const ColliderEntry* nearest = nullptr;
    RayHitInfo nearestInfo;
    for (const ColliderEntry& entry : _colliders) {
        if (!Accepts(*entry.collider, layerMask, triggers))
            continue;
        RayHitInfo info;
        if (!RayHitsShape(entry.shape, origin, unit, maxDistance, info))
            continue;
        // The serial settles equal distances, because the array order changes whenever a removal
        // moves the last entry.
        bool closer = !nearest || info.distance < nearestInfo.distance ||
                      (info.distance == nearestInfo.distance &&
                       entry.collider->_serial < nearest->collider->_serial);
        if (closer) {
            nearest = &entry;
            nearestInfo = info;
        }
    }
    // On a miss the caller's hit is left as it was.
    if (!nearest)
        return false;
    hit.point = origin + unit * nearestInfo.distance;
    hit.normal = nearestInfo.normal;
    hit.distance = nearestInfo.distance;
    hit.collider = nearest->collider;
    return true;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& center, float radius,
                                                   int layerMask, QueryTriggers triggers) {
    RefreshShapes();
    WorldShape probe = WorldShape::Sphere(center, radius);
    std::vector<Collider*> found;
    for (const ColliderEntry& entry : _colliders) {
        if (Accepts(*entry.collider, layerMask, triggers) && ShapesOverlap(probe, entry.shape))
            found.push_back(entry.collider);
    }
    // Removals shuffle _colliders, so registration order has to be restored by serial.
    std::sort(found.begin(), found.end(),
              [](const Collider* x, const Collider* y) { return x->_serial < y->_serial; });
    return found;
}

}  // namespace Platform
