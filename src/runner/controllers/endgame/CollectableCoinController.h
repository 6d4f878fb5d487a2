#pragma once
// CollectableCoinController: a coin dropped on the road by a destroyed end-game block,
// on the template the object pool hands out under the tag "Coin".
//
// Every time the pool hands this copy out (OnEnable) it listens to
// LevelBehaviour::Completed, which switches the coin off, until the coin is switched off.
// A copy handed out a second time listens again, so no coin of an ended level is left on
// the road to be found in the next one.
//
// When a collider tagged "Player" enters it: the player earns the income upgrade's
// current coefficient truncated to a whole number (EarnCurrency; coefficient 3.7 pays
// 3), the effect "CoinCollectFX" is spawned at `_vfxSpawnPosition` for
// `_collectVFXDuration` seconds, and the coin is switched off (back to the pool).
//
// Configuration error: without `_vfxSpawnPosition` an error line names the coin, and the
// effect spawns at the coin itself.
//
// Editor fields: "_vfxSpawnPosition" (transform), "_collectVFXDuration" (1.5 s). The
// object needs a collider the car's trigger volume can meet.

#include "framework/utils/Event.h"
#include "platform/core/Component.h"
#include "platform/core/Transform.h"
#include "platform/resources/ComponentRegistry.h"

namespace Brisa::Runner {

class CollectableCoinController : public Platform::Behaviour {
public:
    static constexpr const char* CollectVFXTag = "CoinCollectFX";

    // The currency one coin pays now.
    static int CoinValue();

    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Platform::Collider& other) override;
    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    void Collect();
    void LevelBehaviour_OnCompleted(bool isSuccess);

    Platform::Ref<Platform::Transform> _vfxSpawnPosition;
    float _collectVFXDuration = 1.5f;
    TillerUtils::EventToken _completedToken = 0;
};

inline const Platform::ComponentType<CollectableCoinController>
    kCollectableCoinControllerComponentType{"CollectableCoinController"};

}  // namespace Brisa::Runner
