/*
 * Turns damage into what the player sees of one block: falling health, a floating number, a squash
 * and finally a coin. The constructor takes the model's scale before any squash runs, because each
 * squash starts from it and returns to it. TakeDamage drives the rest and calls Die last. Squash
 * and coin spin are keyed to different members, so one can be killed without the other.
 */
#include "runner/controllers/endgame/EndGameBlockBehaviour.h"

#include <algorithm>

#include "flow/pool/ObjectPool.h"
#include "flow/pool/VFXSpawner.h"
#include "platform/math/Random.h"
#include "platform/math/TextFormat.h"
#include "platform/tween/Tween.h"
#include "runner/views/DamageNumberSpawner.h"

namespace Brisa::Runner {

using Platform::Tween;
using Platform::Vector3;

namespace {

// The upper clamp of a block's health: the largest int, as a float.
constexpr float kHealthCeiling = 2147483648.0f;
const Vector3 kDamageNumberOffset{0.5f, 1.4f, -2.0f};
const Platform::Quaternion kNoRotation{1, 0, 0, 0};

}  // namespace

EndGameBlockBehaviour::EndGameBlockBehaviour(Platform::GameObject* blockObject, int health,
                                             Platform::WorldLabel* healthText,
                                             Platform::GameObject* takeHitVFX,
                                             Platform::Transform* model,
                                             Platform::Transform* coinModel)
    : _blockObject(blockObject),
      _healthText(healthText),
      _takeHitVFX(takeHitVFX),
      _model(model),
      _coinModel(coinModel) {
    if (_model)
        _baseScale = _model->LocalScale();
    SetHealth(health);
    SpinCoin();
    UpdateHealthText();
}

// Does not refresh the label; the constructor calls UpdateHealthText afterwards for that.
void EndGameBlockBehaviour::SetHealth(int health) {
    _maxHealth = health;
    _currentHealth = static_cast<float>(health);
}

void EndGameBlockBehaviour::SpinCoin() {
    if (!_coinModel)
        return;
    // FastBeyond360 lets the turn run the full 360 degrees; a shortest-path rotation would see
    // start and goal as the same.
    Tween::LocalRotate(*_coinModel, Vector3(0, 360, 0), CoinSpinDuration,
                       Platform::RotateMode::FastBeyond360)
        .SetEase(Platform::Ease::Linear)
        .SetLoops(-1, Platform::LoopType::Restart);
}

void EndGameBlockBehaviour::StopCoinAnimation() {
    if (_coinModel)
        Tween::Kill(*_coinModel);
}

void EndGameBlockBehaviour::TakeDamage(float power) {
    if (!IsStanding())
        return;
    // With health 40, a hit of 15.5 leaves 24.5; a further hit of 30 would give -5.5 and is
    // clamped to 0, which leads to Die.
    _currentHealth = std::clamp(_currentHealth - power, 0.0f, kHealthCeiling);
    SpawnDamageNumber(power);
    PlaySquashAnimation();
    UpdateHealthText();
    if (_currentHealth <= 0)
        Die();
}

void EndGameBlockBehaviour::SpawnDamageNumber(float power) {
    if (_takeHitVFX)
        DamageNumberSpawner::Instance()->Spawn(
            *_takeHitVFX, _blockObject->GetTransform().Position() + kDamageNumberOffset, power);
}

int EndGameBlockBehaviour::GetRandomAnimationNumber() {
    return Platform::Rand::Range(0, 2);
}

void EndGameBlockBehaviour::PlaySquashAnimation() {
    if (!_model)
        return;
    // The old sequence must go before the reset, or it would keep writing its own scale. Starting
    // from the base keeps quick hits from adding up. With base (1, 1, 1) and offset 0.1, variant 0
    // aims at (0.9, 1.1, 0.9).
    Tween::Kill(*_model);
    _model->SetLocalScale(_baseScale);
    const float o = _animationScaleOffset;
    const Vector3 squash = GetRandomAnimationNumber() == 0 ? Vector3(-o, o, -o) : Vector3(o, -o, o);
    // The target ties the whole sequence to the model, so the Kill on the next hit finds it.
    Tween::Sequence()
        .Append(Tween::Scale(*_model, _baseScale + squash, SquashDuration)
                    .SetEase(Platform::Ease::OutQuart))
        .Append(Tween::Scale(*_model, _baseScale, SquashDuration).SetEase(Platform::Ease::OutQuart))
        .SetTarget(*_model);
}

void EndGameBlockBehaviour::UpdateHealthText() {
    if (_healthText)
        _healthText->SetText(Platform::TextFormat::General(_currentHealth));
}

void EndGameBlockBehaviour::Die() {
    const Vector3 block = _blockObject->GetTransform().Position();
    const Vector3 onRoad(block.x, 0, block.z);
    Game::ObjectPool::Instance()->SpawnFromPool(CoinTag, onRoad, kNoRotation);
    Game::VFXSpawner::SpawnVFX(CoinDropVFXTag, onRoad, kNoRotation, CoinDropVFXDuration);
    _blockObject->SetActive(false);
}

}  // namespace Brisa::Runner
