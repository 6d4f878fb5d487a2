#pragma once
// The flying coins of the reward: a handful of coin images burst out from a start point
// and fly one after another to the currency counter.
//
// Move(first, last): every coin is reset (local position zero, scale 1), the animator jumps
// to _initialTransform, and coin i shows, bursts to a random local offset in
// [-150, 150) × [-150, 150) in 0.5 s after 0.05 × (i + 1) s, then flies (in-sine, 1 s,
// after 0.2 s) to _targetPosition + _targetPositionOffset and hides. Coin 0's arrival calls
// `first`, the last coin's arrival calls `last` (one coin: first, then last). With no coins
// neither is called. A new Move replaces the callbacks of the previous one. Scaled time.
//
// Editor fields: "_coins" (Images), "_targetPosition" (Transform), "duration",
// "_initialTransform" (RectTransform), "_targetPositionOffset".

#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Transform.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace Brisa::Game {

class MovingCoinAnimator : public Platform::Behaviour {
public:
    using Callback = std::function<void()>;
    static constexpr float BurstDuration = 0.5f;
    static constexpr float BurstStagger = 0.05f;
    static constexpr int BurstRange = 150;
    static constexpr float FlightDuration = 1.0f;
    static constexpr float FlightDelay = 0.2f;

    float duration = 0.0f;

    void Start() override;
    void OnDestroy() override;
    void Move(Callback onFirstCoinCollected, Callback onLastCoinCollected);
    void SetInitialTransform(Platform::RectTransform* rectTransform);
    void SetTargetPosition(const Platform::Transform& target);
    float GetDuration() const { return duration; }

    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    void FlyToTarget(int index);
    void OnCoinArrived(int index);

    std::vector<Platform::Ref<Platform::Image>> _coins;
    Platform::Ref<Platform::Transform> _targetPosition;
    Platform::Ref<Platform::RectTransform> _initialTransform;
    Platform::Vector3 _targetPositionOffset{0, 0, 0};
    Callback _firstCoinCollected;
    Callback _lastCoinCollected;
};

inline const Platform::ComponentType<MovingCoinAnimator> kMovingCoinAnimatorComponentType{
    "MovingCoinAnimator"};

}  // namespace Brisa::Game
