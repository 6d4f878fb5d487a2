/*
 * Animates reward coins with two chained tweens per coin: Move resets and scatters them, the end
 * of a burst calls FlyToTarget, and the end of a flight calls OnCoinArrived, which hides the coin
 * and may run a stored callback. Coins are passed along by their index in _coins, because the
 * index decides which callback belongs to an arrival.
 */
#include "progression/MovingCoinAnimator.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/math/Random.h"
#include "platform/tween/Tween.h"

namespace Brisa::Game {

void MovingCoinAnimator::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_coins", _coins);
    Platform::Field(visitor, "_targetPosition", _targetPosition);
    Platform::Field(visitor, "duration", duration);
    Platform::Field(visitor, "_initialTransform", _initialTransform);
    Platform::Field(visitor, "_targetPositionOffset", _targetPositionOffset);
}

void MovingCoinAnimator::Start() {
    for (auto& coin : _coins) {
        if (coin)
            coin->GetGameObject().SetActive(false);
    }
}

// The completion handlers capture a raw this, so the tweens are killed here to keep them from
// calling into a destroyed animator.
void MovingCoinAnimator::OnDestroy() {
    for (auto& coin : _coins) {
        if (coin)
            Platform::Tween::Kill(coin->GetTransform());
    }
}

void MovingCoinAnimator::SetInitialTransform(Platform::RectTransform* rectTransform) {
    _initialTransform = rectTransform;
}

void MovingCoinAnimator::SetTargetPosition(const Platform::Transform& target) {
    if (_targetPosition)
        _targetPosition->SetPosition(target.Position());
}

void MovingCoinAnimator::Move(Callback onFirstCoinCollected, Callback onLastCoinCollected) {
    for (auto& coin : _coins) {
        if (!coin)
            continue;
        // Tweens left from an earlier Move have to stop before the reset, or they would go on
        // moving the coin and report the old flight's end.
        Platform::Tween::Kill(coin->GetTransform());
        coin->GetTransform().SetLocalPosition({0, 0, 0});
        coin->GetTransform().SetLocalScale({1, 1, 1});
    }
    if (_initialTransform)
        GetTransform().SetPosition(_initialTransform->Position());
    _firstCoinCollected = std::move(onFirstCoinCollected);
    _lastCoinCollected = std::move(onLastCoinCollected);

    for (int i = 0; i < static_cast<int>(_coins.size()); ++i) {
        if (!_coins[i])
            continue;
        _coins[i]->GetGameObject().SetActive(true);
        const Platform::Vector3 burst(
            static_cast<float>(Platform::Rand::Range(-BurstRange, BurstRange)),
            static_cast<float>(Platform::Rand::Range(-BurstRange, BurstRange)), 0.0f);
        Platform::Tween::LocalMove(_coins[i]->GetTransform(), burst, BurstDuration)
            .SetDelay(BurstStagger * static_cast<float>(i + 1))
            .OnComplete([this, i] { FlyToTarget(i); });
    }
}

void MovingCoinAnimator::FlyToTarget(int index) {
    // Replaces the editor value, so GetDuration returns 1 from the first flight on.
    duration = FlightDuration;
    Platform::Transform& coin = _coins[index]->GetTransform();
    // The target is read when this coin's flight begins, so a SetTargetPosition call made during
    // the burst still counts, while one made later does not redirect the coin.
    const Platform::Vector3 target =
        (_targetPosition ? _targetPosition->Position() : Platform::Vector3(0, 0, 0)) +
        _targetPositionOffset;
    Platform::Tween::Move(coin, target, FlightDuration)
        .SetEase(Platform::Ease::InSine)
        .SetDelay(FlightDelay)
        .OnComplete([this, index] { OnCoinArrived(index); });
}

void MovingCoinAnimator::OnCoinArrived(int index) {
    Platform::Image& coin = *_coins[index];
    coin.GetGameObject().SetActive(false);
    Platform::Tween::Kill(coin.GetTransform());
    // Copies: a callback may start a new Move, which replaces the stored ones.
    const Callback first = index == 0 ? _firstCoinCollected : nullptr;
    // With five coins, index 4 takes the last callback and indices 1 to 3 take neither.
    const Callback last =
        index == static_cast<int>(_coins.size()) - 1 ? _lastCoinCollected : nullptr;
    if (first)
        first();
    if (last)
        last();
}

}  // namespace Brisa::Game
