#pragma once
// EndGameBlockBehaviour: one numbered block of an end-game zone. A plain object, made and
// owned by the zone's EndGameBlockController; the scene parts it drives (the block object
// with its collider tagged "EndGameBlock", the health label, the scalable model and the
// coin model on top) belong to the zone's template.
//
// Created: the model's local scale is kept as the base scale, health := the given value,
// the label shows it, and the coin model spins for ever (local rotation to (0, 360, 0)
// over 5 s, linear, restarting).
//
// TakeDamage(power):
//   1. health := clamp(health − power, 0, 2^31);
//   2. a floating damage number showing power at the block's position + (0.5, 1.4, −2);
//   3. a squash of the model, one of two variants at random (GetRandomAnimationNumber):
//      0 thin and long (base + (−o, +o, −o)), 1 thick and short (base + (+o, −o, +o)),
//      o = `_animationScaleOffset`; the model's tweens are stopped and its scale reset
//      first, then it scales to the variant over 0.1 s and back over 0.1 s (out-quart);
//   4. the label shows the health in the general number format;
//   5. at health 0, Die(): a pooled "Coin" at (block x, 0, block z), the effect
//      "CoinDropFX" there for 1 s, and the block object is switched off (its collider
//      with it, so the car can pass).
// A block that has already died ignores further hits: two bullets landing in the same
// physics step must not drop two coins.
//
// Missing parts (label, model, coin model, damage-number template) are tolerated: the
// controller reports them once, and the block works without what is missing.

#include "platform/core/GameObject.h"
#include "platform/math/Math.h"
#include "platform/render/WorldLabel.h"

namespace Brisa::Runner {

class EndGameBlockBehaviour {
public:
    static constexpr const char* CoinTag = "Coin";
    static constexpr const char* CoinDropVFXTag = "CoinDropFX";
    static constexpr float CoinDropVFXDuration = 1.0f;
    static constexpr float CoinSpinDuration = 5.0f;
    static constexpr float SquashDuration = 0.1f;

    EndGameBlockBehaviour(Platform::GameObject* blockObject, int health,
                          Platform::WorldLabel* healthText, Platform::GameObject* takeHitVFX,
                          Platform::Transform* model, Platform::Transform* coinModel);

    void TakeDamage(float power);
    void SetHealth(int health);
    void StopCoinAnimation();
    // 0 or 1, equally likely (the game's random generator).
    static int GetRandomAnimationNumber();

    int GetMaxHealth() const { return _maxHealth; }
    float GetCurrentHealth() const { return _currentHealth; }
    bool IsStanding() const { return _blockObject && _blockObject->ActiveSelf(); }
    Platform::GameObject* GetBlockObject() const { return _blockObject.Get(); }

private:
    void SpinCoin();
    void PlaySquashAnimation();
    void UpdateHealthText();
    void SpawnDamageNumber(float power);
    void Die();

    Platform::Ref<Platform::GameObject> _blockObject;
    int _maxHealth = 0;
    float _currentHealth = 0;
    Platform::Ref<Platform::WorldLabel> _healthText;
    Platform::Ref<Platform::GameObject> _takeHitVFX;
    Platform::Ref<Platform::Transform> _model;
    Platform::Ref<Platform::Transform> _coinModel;
    float _animationScaleOffset = 0.1f;
    Platform::Vector3 _baseScale{1, 1, 1};
};

}  // namespace Brisa::Runner
