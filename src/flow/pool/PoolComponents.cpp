/*
 * Links two component classes, the pool and its copy marker, to the strings that scene data uses
 * for them.
 */
#include "flow/pool/PoolComponents.h"

#include "flow/pool/ObjectPool.h"
#include "platform/resources/ComponentRegistry.h"

namespace Brisa::Game {

void RegisterPoolComponents() {
    Platform::ComponentRegistry& registry = Platform::ComponentRegistry::Instance();
    registry.Register<ObjectPool>("ObjectPool");
    registry.Register<PooledObject>("PooledObject");
}

}  // namespace Brisa::Game
