#pragma once
// AttackSpeedTweens: the tweens of a queue rig that run at the car's attack speed.
//
// Follow(tween) gives the tween the current attack speed as its own time scale and keeps
// its handle; SetTimeScale(s) hands every tween still running the new speed. So at
// attack speed 2 they run twice as fast and at 0 they stand still — and a tween started
// while the speed was 0 resumes once the car's speed rises, instead of freezing the queue
// for the rest of the run. Ended tweens are dropped as new ones come in.

#include <vector>

#include "platform/tween/TweenHandle.h"

namespace Brisa::Runner {

class AttackSpeedTweens {
public:
    // The tween, now running at the current time scale.
    Platform::TweenHandle Follow(Platform::TweenHandle tween);
    void SetTimeScale(float timeScale);
    float GetTimeScale() const { return _timeScale; }
    // Ends every tween still running, without completing it.
    void KillAll();

private:
    float _timeScale = 1.0f;
    std::vector<Platform::TweenHandle> _tweens;
};

}  // namespace Brisa::Runner
