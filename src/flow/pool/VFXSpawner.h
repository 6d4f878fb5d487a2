#pragma once
// VFXSpawner: places pooled effects and switches them off again after their lifetime.
//
//     VFXSpawner::SpawnVFX("GateHitVFX", hitPoint, rotation, 1.5f);
//
// Every form takes the effect from ObjectPool::Instance() (world-position form, so the
// copy stays in the pool's circulation), activates it and places it, and — when given a
// duration — has the pool switch it off and take it back after `duration` seconds of
// scaled game time (see ObjectPool::SwitchOffAfter). The parented forms then put the copy
// under `parent` at the given local position with identity local rotation; when the
// duration ends it goes back under the pool and is reused like any other copy.
// An unknown tag spawns nothing (the pool logs its warning) and returns null.
//
// SpawnCertainVFXRandomly rolls a dice first: a uniform integer r in 1..99 from the game's
// random generator (Platform::Rand); the effect spawns only when r < spawnChancePercentage.
// So 100 always spawns, 1 and 0 never, 50 with probability 49/99. A failed roll returns
// null and spawns nothing.

#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/math/Math.h"

namespace Brisa::Game {

class VFXSpawner {
public:
    VFXSpawner() = delete;

    // At the transform's world position; never switched off (the caller deactivates it).
    static Platform::GameObject* SpawnVFX(std::string_view vfxTag,
                                          const Platform::Transform& vfxSpawnPositionTransform,
                                          const Platform::Quaternion& rotation);
    // At the transform's world position.
    static Platform::GameObject* SpawnVFX(std::string_view vfxTag,
                                          const Platform::Transform& vfxSpawnPositionTransform,
                                          const Platform::Quaternion& rotation, float duration);
    static Platform::GameObject* SpawnVFX(std::string_view vfxTag,
                                          const Platform::Vector3& vfxSpawnPosition,
                                          const Platform::Quaternion& rotation, float duration);
    // Rotation as Euler angles in degrees.
    static Platform::GameObject* SpawnVFX(std::string_view vfxTag,
                                          const Platform::Vector3& vfxSpawnPosition,
                                          const Platform::Vector3& eulerDegrees, float duration);
    // Under `parent`, at the transform's local position.
    static Platform::GameObject* SpawnVFX(std::string_view vfxTag, Platform::Transform& parent,
                                          const Platform::Transform& vfxSpawnPositionTransform,
                                          float duration);
    // Under `parent`, at `offset` as local position.
    static Platform::GameObject* SpawnVFX(std::string_view vfxTag, Platform::Transform& parent,
                                          const Platform::Vector3& offset, float duration);

    static Platform::GameObject* SpawnCertainVFXRandomly(
        std::string_view vfxTag, const Platform::Transform& vfxSpawnPositionTransform,
        const Platform::Quaternion& rotation, float duration, int spawnChancePercentage);
    static Platform::GameObject* SpawnCertainVFXRandomly(
        std::string_view vfxTag, Platform::Transform& parent,
        const Platform::Transform& vfxSpawnPositionTransform, float duration,
        int spawnChancePercentage);

private:
    static bool IsDiceRollSuccesfull(int spawnChancePercentage);
    static Platform::GameObject* SpawnUnder(std::string_view vfxTag, Platform::Transform& parent,
                                            const Platform::Vector3& localPosition, float duration);
};

}  // namespace Brisa::Game
