#include "runner/controllers/queue/AttackSpeedTweens.h"

#include <algorithm>

namespace Brisa::Runner {

Platform::TweenHandle AttackSpeedTweens::Follow(Platform::TweenHandle tween) {
    std::erase_if(_tweens, [](const Platform::TweenHandle& t) { return !t.IsActive(); });
    _tweens.push_back(tween);
    return tween.SetTimeScale(_timeScale);
}

void AttackSpeedTweens::SetTimeScale(float timeScale) {
    _timeScale = timeScale;
    for (const Platform::TweenHandle& tween : _tweens)
        tween.SetTimeScale(timeScale);
}

void AttackSpeedTweens::KillAll() {
    // Killing may run OnKill callbacks that start new tweens: work on a copy.
    std::vector<Platform::TweenHandle> running;
    running.swap(_tweens);
    for (const Platform::TweenHandle& tween : running)
        tween.Kill();
}

}  // namespace Brisa::Runner
