/*
 * Turns lost bar value into falling pieces: UpdatePercentageTracker banks the loss,
 * PlayDropAnimation spends one share per piece, and the routines repeat that a frame apart. Both
 * routines work on this object's counters, so it must outlive them.
 */
#include "runner/views/locks/GateBlockerAnimator.h"

#include <limits>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/math/Random.h"

namespace Brisa::Runner {

GateBlockerAnimator::GateBlockerAnimator(std::vector<Platform::Ref<Platform::Rigidbody>> blockers)
    : _blockers(std::move(blockers)) {
    // Written out rather than left to 1 / 0, so the empty case reads as intended.
    _percentageToPlayAnimation = _blockers.empty() ? std::numeric_limits<float>::infinity()
                                                   : 1.0f / static_cast<float>(_blockers.size());
}

bool GateBlockerAnimator::CheckIfAnyBlockersLeft() const {
    return _blockersDropped < GetBlockerCount();
}

void GateBlockerAnimator::UpdatePercentageTracker(float currentHealthBarValue) {
    // _lastHealthBarValue is left alone here, so a second call without UpdateLastHealthBarValue
    // would count the same loss twice. A bar going from 1.0 to 0.7 banks 0.3; a rising bar takes
    // from the bank.
    const float lost = _lastHealthBarValue - currentHealthBarValue;
    _percentageTracker =
        Platform::Mathf::Clamp(_percentageTracker + lost, 0.0f, std::numeric_limits<float>::max());
}

void GateBlockerAnimator::PlayDropAnimation() {
    if (!CheckIfAnyBlockersLeft())
        return;
    // When all pieces are dropped at once this can go below zero; the clamp in
    // UpdatePercentageTracker lifts it again.
    _percentageTracker -= _percentageToPlayAnimation;
    // With four pieces the indices run 3, 2, 1, 0 as _blockersDropped grows.
    const int index = GetBlockerCount() - 1 - _blockersDropped;
    if (Platform::Rigidbody* blocker = _blockers[static_cast<size_t>(index)].Get())
        PushOff(*blocker);
    ++_blockersDropped;
}

void GateBlockerAnimator::PushOff(Platform::Rigidbody& blocker) const {
    blocker.SetUseGravity(true);
    // Must come before the impulse, since forces do not move a kinematic body.
    blocker.SetIsKinematic(false);
    const float power = Platform::Rand::Range(_minForcePower, _maxforcePower);
    const float upOrDown = Platform::Rand::Range(-1.0f, 1.0f);
    blocker.AddForceAtPosition(Platform::Vector3(0, power * upOrDown, -power),
                               blocker.GetTransform().Position(), Platform::ForceMode::Impulse);
}

Platform::Routine GateBlockerAnimator::TryPlayDropAnimation() {
    // Both conditions are read afresh after each frame, so routines overlapping from quick hits
    // share one bank and never drop a piece twice.
    while (_percentageTracker >= _percentageToPlayAnimation && CheckIfAnyBlockersLeft()) {
        PlayDropAnimation();
        co_yield Platform::NextFrame{};
    }
}

Platform::Routine GateBlockerAnimator::PlayDropAnimationForAll() {
    while (CheckIfAnyBlockersLeft()) {
        PlayDropAnimation();
        co_yield Platform::NextFrame{};
    }
}

}  // namespace Brisa::Runner
