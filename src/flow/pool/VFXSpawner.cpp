/*
 * Spawns pooled effects at a position or under a parent, with an optional lifetime. The overloads
 * narrow down to two paths: a world-position one that goes straight to the pool, and SpawnUnder,
 * which moves the copy under a parent afterwards. Both finish in SwitchOffLater, except in the
 * form without a duration. The class keeps no state of its own; the copies and their timers belong
 * to the pool.
 */
#include "flow/pool/VFXSpawner.h"

#include "flow/pool/ObjectPool.h"
#include "platform/math/Random.h"

namespace Brisa::Game {

using Platform::GameObject;
using Platform::Quaternion;
using Platform::Transform;
using Platform::Vector3;

namespace {

const Quaternion kIdentity{1, 0, 0, 0};

// Lets null through, so an unknown tag reaches the caller as null instead of being dereferenced
// here.
GameObject* SwitchOffLater(GameObject* effect, float duration) {
    if (effect)
        ObjectPool::Instance()->SwitchOffAfter(*effect, duration);
    return effect;
}

}  // namespace

// With no timer started, the copy stays busy in its queue until the caller deactivates it.
GameObject* VFXSpawner::SpawnVFX(std::string_view vfxTag,
                                 const Transform& vfxSpawnPositionTransform,
                                 const Quaternion& rotation) {
    return ObjectPool::Instance()->SpawnFromPool(vfxTag, vfxSpawnPositionTransform.Position(),
                                                 rotation, true);
}

GameObject* VFXSpawner::SpawnVFX(std::string_view vfxTag,
                                 const Transform& vfxSpawnPositionTransform,
                                 const Quaternion& rotation, float duration) {
    return SpawnVFX(vfxTag, vfxSpawnPositionTransform.Position(), rotation, duration);
}

GameObject* VFXSpawner::SpawnVFX(std::string_view vfxTag, const Vector3& vfxSpawnPosition,
                                 const Quaternion& rotation, float duration) {
    GameObject* effect =
        ObjectPool::Instance()->SpawnFromPool(vfxTag, vfxSpawnPosition, rotation, true);
    return SwitchOffLater(effect, duration);
}

GameObject* VFXSpawner::SpawnVFX(std::string_view vfxTag, const Vector3& vfxSpawnPosition,
                                 const Vector3& eulerDegrees, float duration) {
    return SpawnVFX(vfxTag, vfxSpawnPosition, Platform::Mathf::Euler(eulerDegrees), duration);
}

// The local position is copied unchanged, so the effect lands on the given transform's spot when
// that transform is a direct child of `parent`.
GameObject* VFXSpawner::SpawnVFX(std::string_view vfxTag, Transform& parent,
                                 const Transform& vfxSpawnPositionTransform, float duration) {
    return SpawnUnder(vfxTag, parent, vfxSpawnPositionTransform.LocalPosition(), duration);
}

GameObject* VFXSpawner::SpawnVFX(std::string_view vfxTag, Transform& parent, const Vector3& offset,
                                 float duration) {
    return SpawnUnder(vfxTag, parent, offset, duration);
}

// Rolls before asking the pool, so a failed roll leaves the queues and the tag usage order
// untouched. Null can mean a failed roll or an unknown tag.
GameObject* VFXSpawner::SpawnCertainVFXRandomly(std::string_view vfxTag,
                                                const Transform& vfxSpawnPositionTransform,
                                                const Quaternion& rotation, float duration,
                                                int spawnChancePercentage) {
    if (!IsDiceRollSuccesfull(spawnChancePercentage))
        return nullptr;
    return SpawnVFX(vfxTag, vfxSpawnPositionTransform, rotation, duration);
}

GameObject* VFXSpawner::SpawnCertainVFXRandomly(std::string_view vfxTag, Transform& parent,
                                                const Transform& vfxSpawnPositionTransform,
                                                float duration, int spawnChancePercentage) {
    if (!IsDiceRollSuccesfull(spawnChancePercentage))
        return nullptr;
    return SpawnVFX(vfxTag, parent, vfxSpawnPositionTransform, duration);
}

// The roll runs from 1 to 99 and the comparison is strict: a chance of 30 succeeds on 1 to 29,
// which is 29 cases in 99.
bool VFXSpawner::IsDiceRollSuccesfull(int spawnChancePercentage) {
    return Platform::Rand::Range(1, 100) < spawnChancePercentage;
}

// The parent's world position serves only for the spawn call; the local values set below replace
// it. If the parent is destroyed before the time is up, the copy goes with it, and the pool's
// timer and queue both skip the dead reference.
GameObject* VFXSpawner::SpawnUnder(std::string_view vfxTag, Transform& parent,
                                   const Vector3& localPosition, float duration) {
    // Taken in the world-position form, so the copy stays in circulation and is reused
    // once its duration has handed it back.
    GameObject* effect =
        ObjectPool::Instance()->SpawnFromPool(vfxTag, parent.Position(), kIdentity, true);
    if (!effect)
        return nullptr;
    Transform& placed = effect->GetTransform();
    placed.SetParent(&parent, false);
    placed.SetLocalPosition(localPosition);
    placed.SetLocalRotation(kIdentity);
    return SwitchOffLater(effect, duration);
}

}  // namespace Brisa::Game
