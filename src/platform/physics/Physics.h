#pragma once
// Static access to the physics world of the current engine, and its queries.
//
// The world is an EngineSystem. Physics::Install adds it to an engine (once; later calls
// return the same world); Physics::World does so for the current engine on first use,
// which is what happens when the first collider or rigid body is switched on. An
// application should Install it at start-up, right after making the engine: systems
// must not be added while the engine is running through them, and Install fixes the
// world's place in the system order.
//
// Ray casts default to every layer but "Ignore Raycast", OverlapSphere to every layer;
// both see trigger colliders unless told QueryTriggers::Ignore. Without a world they
// find nothing.

#include <limits>
#include <vector>

#include "platform/physics/PhysicsWorld.h"

namespace Platform {

class Engine;

class Physics {
public:
    static constexpr int AllLayers = ~0;
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static PhysicsWorld& Install(Engine& engine);
    static PhysicsWorld& World();
    // Null without a current engine or when it has no world.
    static PhysicsWorld* TryWorld();

    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                        int layerMask, RaycastHit& hit,
                        QueryTriggers triggers = QueryTriggers::Collide);
    static bool Raycast(const Vector3& origin, const Vector3& direction,
                        float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                        QueryTriggers triggers = QueryTriggers::Collide);
    static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius,
                                                int layerMask = AllLayers,
                                                QueryTriggers triggers = QueryTriggers::Collide);
};

}  // namespace Platform
