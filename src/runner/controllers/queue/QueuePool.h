#pragma once
// The scene's ObjectPool if there is one still alive, without making one: the queue only
// sends elements back to a pool that exists (a level torn down with the scene finds none).

#include "flow/pool/ObjectPool.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace Brisa::Runner {

inline Game::ObjectPool* FindExistingPool(const Platform::Scene& scene) {
    Game::ObjectPool* pool = scene.FindObjectOfType<Game::ObjectPool>();
    return pool && !pool->GetGameObject().IsDestroyRequested() ? pool : nullptr;
}

}  // namespace Brisa::Runner
