#pragma once
// GateBlockerAnimator: knocks the blocker pieces of a gate lock off one at a time, in step
// with the health the lock loses. A plain object owned by GateLockView, which feeds it the
// health bar's values and hosts its two routines.
//
// Every piece is worth the same share of the lock's health, `_percentageToPlayAnimation`
// = 1 / number of blockers. The share lost and not yet turned into a falling piece is
// kept in `_percentageTracker`, so fractions carry over from hit to hit: with four pieces
// (0.25 each), hits of 0.3 drop one piece each and leave 0.05, 0.1, 0.15 behind.
//   - UpdateLastHealthBarValue(v) remembers the bar's value before a hit;
//     UpdatePercentageTracker(v) adds what the bar lost since (never going below 0).
//   - TryPlayDropAnimation (routine): while the tracker holds at least one share and a
//     piece is left, drops one and waits a frame — a hit worth 2.5 pieces drops two on
//     consecutive frames and keeps the half.
//   - PlayDropAnimationForAll (routine): drops every piece left, one per frame.
//   - PlayDropAnimation(): takes one share off the tracker, turns the next piece into a
//     falling body (gravity on, not kinematic) and pushes it with the impulse
//     (0, P × R, −P) at its own position, P random in [`_minForcePower`,
//     `_maxforcePower`] (4 … 10) and R random in [−1, 1]: back toward the approaching car,
//     randomly up or down. Pieces fall from the end of the list toward its start. With no
//     piece left it does nothing.
// Random numbers come from the process-wide seedable generator (Platform::Rand), so a run
// falls the same way for the same seed.
//
// An empty list makes a share infinite: no piece is ever due and nothing else happens.
// A list entry that reads null (a piece destroyed with its level) still counts as dropped
// when its turn comes, so the other pieces keep their order.
//
// The animator takes its own copy of the list at construction; the view's list does not
// change afterwards.

#include <vector>

#include "platform/core/Object.h"
#include "platform/physics/Rigidbody.h"
#include "platform/routines/Routine.h"

namespace Brisa::Runner {

class GateBlockerAnimator {
public:
    static constexpr float DefaultMaxForcePower = 10.0f;
    static constexpr float DefaultMinForcePower = 4.0f;

    explicit GateBlockerAnimator(std::vector<Platform::Ref<Platform::Rigidbody>> blockers);

    bool CheckIfAnyBlockersLeft() const;
    void UpdateLastHealthBarValue(float value) { _lastHealthBarValue = value; }
    void UpdatePercentageTracker(float currentHealthBarValue);
    void PlayDropAnimation();

    Platform::Routine TryPlayDropAnimation();
    Platform::Routine PlayDropAnimationForAll();

    float GetLastHealthBarValue() const { return _lastHealthBarValue; }
    float GetPercentageTracker() const { return _percentageTracker; }
    float GetPercentageToPlayAnimation() const { return _percentageToPlayAnimation; }
    int GetBlockersDropped() const { return _blockersDropped; }
    int GetBlockerCount() const { return static_cast<int>(_blockers.size()); }

private:
    void PushOff(Platform::Rigidbody& blocker) const;

    float _lastHealthBarValue = 1.0f;
    float _percentageTracker = 0.0f;
    float _percentageToPlayAnimation = 0.0f;
    int _blockersDropped = 0;
    float _maxforcePower = DefaultMaxForcePower;
    float _minForcePower = DefaultMinForcePower;
    std::vector<Platform::Ref<Platform::Rigidbody>> _blockers;
};

}  // namespace Brisa::Runner
