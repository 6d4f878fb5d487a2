/*
 * Runs a pooled coin from being switched on to being switched off. Enabling subscribes to the
 * level's end and keeps the token; disabling gives that token back. A Player-tagged collider leads
 * to payment, effect and switch-off, in that order, while the level's end only switches the coin
 * off, without payment.
 */
#include "runner/controllers/endgame/CollectableCoinController.h"

#include <utility>

#include "flow/level/LevelBehaviour.h"
#include "flow/pool/VFXSpawner.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "runner/controllers/RunnerProgression.h"
#include "stats/PlayerData.h"

namespace Brisa::Runner {

int CollectableCoinController::CoinValue() {
    return static_cast<int>(RunnerProgression::Instance().GetCurrentIncomeCoef());
}

void CollectableCoinController::OnEnable() {
    _completedToken = Game::LevelBehaviour::Completed.Add(
        [this](bool isSuccess) { LevelBehaviour_OnCompleted(isSuccess); });
}

void CollectableCoinController::OnDisable() {
    // The exchange hands the held token to Remove and leaves 0 behind, so a spent token is not
    // kept until the next OnEnable.
    Game::LevelBehaviour::Completed.Remove(std::exchange(_completedToken, 0));
}

void CollectableCoinController::LevelBehaviour_OnCompleted(bool) {
    GetGameObject().SetActive(false);
}

void CollectableCoinController::OnTriggerEnter(Platform::Collider& other) {
    if (other.CompareTag("Player"))
        Collect();
}

void CollectableCoinController::Collect() {
    Game::PlayerData::Instance().EarnCurrency(CoinValue());
    if (!_vfxSpawnPosition)
        Platform::Debug::LogError("CollectableCoinController: " + name() +
                                  " has no _vfxSpawnPosition; the effect spawns at the coin");
    // Without a spawn position the coin's own transform is used, so the player still sees the
    // effect.
    const Platform::Transform& at = _vfxSpawnPosition ? *_vfxSpawnPosition : GetTransform();
    Game::VFXSpawner::SpawnVFX(CollectVFXTag, at, Platform::Quaternion(1, 0, 0, 0),
                               _collectVFXDuration);
    GetGameObject().SetActive(false);
}

void CollectableCoinController::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_vfxSpawnPosition", _vfxSpawnPosition);
    Platform::Field(visitor, "_collectVFXDuration", _collectVFXDuration);
}

}  // namespace Brisa::Runner
