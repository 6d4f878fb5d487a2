/*
 * Finds the current engine's physics world and hands queries to it. World() adds a missing world,
 * while the queries go through TryWorld(), which adds nothing, so asking a question cannot change
 * the engine's system list.
 */
#include "platform/physics/Physics.h"

#include "platform/core/Engine.h"

namespace Platform {

PhysicsWorld& Physics::Install(Engine& engine) {
    // Looking first keeps an engine from getting a second world with its own separate colliders
    // and bodies.
    if (PhysicsWorld* world = engine.GetSystem<PhysicsWorld>())
        return *world;
    return engine.AddSystem<PhysicsWorld>();
}

PhysicsWorld& Physics::World() {
    return Install(Engine::Instance());
}

PhysicsWorld* Physics::TryWorld() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->GetSystem<PhysicsWorld>() : nullptr;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                      int layerMask, RaycastHit& hit, QueryTriggers triggers) {
    PhysicsWorld* world = TryWorld();
    return world && world->Raycast(origin, direction, maxDistance, layerMask, hit, triggers);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                      int layerMask, QueryTriggers triggers) {
    // Only the yes or no is wanted here, so the hit details are dropped.
    RaycastHit ignored;
    return Raycast(origin, direction, maxDistance, layerMask, ignored, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, int layerMask,
                                              QueryTriggers triggers) {
    PhysicsWorld* world = TryWorld();
    return world ? world->OverlapSphere(center, radius, layerMask, triggers)
                 : std::vector<Collider*>{};
}

}  // namespace Platform
