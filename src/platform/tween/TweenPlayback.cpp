// The frame update of the tween pool: advancing time, loops, start and completion.

#include <algorithm>
#include <cassert>

#include "platform/tween/TweenEvaluate.h"
#include "platform/tween/TweenSystem.h"

namespace Platform {
using namespace TweenDetail;

namespace {
// Moves playing tweens forward once per frame and writes their values. Update picks each tween's
// step and Advance settles the common case on the spot; delays, starts, loop ends and completion
// go on through AdvanceSlow to Startup, PlayForward and Finish. A callback may end its own tween,
// so the bool functions return false once it is gone and callers stop there. Times are compared
// with a small slack, so that rounding in the summed steps does not push a loop's end into the
// next frame.
constexpr double kTimeTolerance = 1e-6;
}

// Inlined into the frame update, where it runs for nearly every tween.
[[gnu::always_inline]] inline void TweenSystem::RenderValue(std::uint32_t index, Core& core) {
    // The fraction only needs float precision (position stays double so that long tweens do
    // not drift); the end of a loop is exactly 1.
    float t = core.position >= core.duration
                  ? 1.0f
                  : std::max(0.0f, static_cast<float>(core.position) * core.inverseDuration);
    // Odd yoyo loops mirror t before easing, so the way back retraces the same curve: a quarter
    // into loop 1, t is 0.75 and gives the value loop 0 had at three quarters.
    if (core.loopType == LoopType::Yoyo && (core.completedLoops & 1))
        t = 1.0f - t;
    Cold& cold = _colds[index];
    Value value;
    EvaluateValue(core, cold, t, Eased(index, core, t), value);
    // The other three components are read fresh through the getter on each write, so changes made
    // to them elsewhere during an alpha tween are kept.
    if (core.motion == Motion::Alpha) {
        const float alpha = value.f[3];
        value = cold.getter();
        value.f[3] = alpha;
    }
    _setters[index](value);
}

void TweenSystem::Update(float deltaTime, float unscaledDeltaTime) {
    assert(!_updating && "TweenSystem::Update must not be called from inside a tween callback.");
    _updating = true;
    const float scaled = deltaTime * _timeScale;
    const float unscaled = unscaledDeltaTime * _timeScale;
    // Tweens created by callbacks meanwhile are appended and first updated next frame.
    const std::size_t count = _active.size();
    for (std::size_t k = 0; k < count; ++k) {
        const std::uint32_t index = _active[k];
        Core& core = _cores[index];
        if (core.state != State::Playing)
            continue;
        float step = (core.flags & Flag::Unscaled) ? unscaled : scaled;
        if (core.flags & Flag::OwnTimeScale)
            step *= _colds[index].timeScale;
        Advance(index, core, step);
    }
    Compact();
    _updating = false;
}

void TweenSystem::Advance(std::uint32_t index, Core& core, float step) {
    // Position runs up from below zero during the delay: at -0.5 a step of 0.1 gives -0.4, and the
    // tween starts once it reaches 0.
    core.position += step;
    // Most tweens on most frames: started, target alive, still inside their loop.
    if ((core.flags & Flag::Started) && core.position + kTimeTolerance < core.duration) {
        if ((core.flags & Flag::HasTarget) && !_colds[index].target.IsAlive()) {
            Die(index);
            return;
        }
        if (core.motion == Motion::Sequence) {
            if (!RenderSequence(index, core, false))
                return;
        } else if (core.motion != Motion::None) {
            RenderValue(index, core);
        }
        if (core.flags & Flag::HasOnUpdate)
            Fire(index, Callback::Update);
        return;
    }
    AdvanceSlow(index, core);
}

void TweenSystem::AdvanceSlow(std::uint32_t index, Core& core) {
    // Checked ahead of the delay, so a tween whose target is destroyed while it waits ends then
    // and not at its start.
    if (!TargetAlive(index)) {
        Die(index);
        return;
    }
    if (core.position + kTimeTolerance < 0)
        return;  // still waiting out the delay
    if (!(core.flags & Flag::Started)) {
        core.position = std::max(core.position, 0.0);
        if (!Startup(index, false))
            return;
    }
    int loop = core.completedLoops;
    double position = core.position;
    // Counts the loops this step ran through, on local copies because PlayForward still needs the
    // old completedLoops. With duration 1, 3 loops and position 2.25 from loop 0, it leaves loop 2
    // at 0.25; position 3.1 would reach Finish instead.
    while (position + kTimeTolerance >= core.duration) {
        if (core.loops >= 0 && loop + 1 >= core.loops) {
            Finish(index);
            return;
        }
        ++loop;
        if (core.duration <= 0) {
            position = 0;  // an endless tween of no length plays one loop per update
            break;
        }
        position -= core.duration;
    }
    if (PlayForward(index, loop, std::max(position, 0.0), false))
        Fire(index, Callback::Update);
}

bool TweenSystem::Startup(std::uint32_t index, bool quiet) {
    Core& core = _cores[index];
    const bool hasValue = core.motion != Motion::None && core.motion != Motion::Sequence;
    if (hasValue && !(core.flags & Flag::Captured))
        CaptureValues(core, _colds[index]);
    if (core.flags & Flag::SpeedBased)
        ResolveSpeed(index);
    // Set before OnStart runs, so CanEdit already refuses changes to a sequence from that
    // callback.
    core.flags |= Flag::Started;
    return quiet || Fire(index, Callback::Start);
}

void TweenSystem::ResolveSpeed(std::uint32_t index) {
    Core& core = _cores[index];
    core.flags &= ~Flag::SpeedBased;
    const float distance = MotionDistance(core, _colds[index]);
    if (distance < 0)
        return;  // nothing to measure: the argument stays a duration
    const float speed = core.duration;
    // Until here the duration field held the speed: distance 10 at speed 5 becomes 2 seconds. A
    // speed of zero or less gives duration 0.
    SetDuration(core, speed > 0 ? distance / speed : 0.0f);
}

bool TweenSystem::PlayForward(std::uint32_t index, int loop, double position, bool quiet) {
    Core& core = _cores[index];
    while (core.completedLoops < loop) {
        // Each loop passed is rendered at its exact end, so OnStepComplete sees that value even if
        // one frame skips several loops. completedLoops goes up only afterwards, because the yoyo
        // direction of that render depends on it.
        core.position = core.duration;
        if (!Render(index, quiet))
            return false;
        if (!quiet && !Fire(index, Callback::StepComplete))
            return false;
        ++core.completedLoops;
        core.position = 0;
        const bool restarts = core.loopType != LoopType::Yoyo;
        // A yoyo sequence needs no rewind: its next loop plays back from where the playhead
        // stands.
        if (core.motion == Motion::Sequence && restarts && !RewindSequence(index))
            return false;
    }
    core.position = position;
    return Render(index, quiet);
}

void TweenSystem::Finish(std::uint32_t index) {
    Core& core = _cores[index];
    core.state = State::Finishing;
    // With 3 loops this plays to loop 2 at its full duration. PlayForward fires OnStepComplete
    // only for the loops before the last, so the last one's is fired below.
    if (!PlayForward(index, core.loops - 1, core.duration, false))
        return;
    if (!Fire(index, Callback::Update) || !Fire(index, Callback::StepComplete) ||
        !Fire(index, Callback::Complete)) {
        return;
    }
    core.state = State::Dead;
    _needsCompaction = true;
    Fire(index, Callback::Kill);
}

bool TweenSystem::Render(std::uint32_t index, bool quiet) {
    Core& core = _cores[index];
    switch (core.motion) {
        case Motion::None:
            return true;
        case Motion::Sequence:
            return RenderSequence(index, core, quiet);
        default:
            RenderValue(index, core);
            return true;
    }
}

float TweenSystem::Eased(std::uint32_t index, const Core& core, float t) {
    if (core.flags & Flag::CustomEase)
        return _colds[index].customEase(t);
    return EvaluateEase(core.ease, t);
}

bool TweenSystem::Fire(std::uint32_t index, Callback which) {
    const std::uint32_t block = _colds[index].callbacks;
    if (block != kNoSlot) {
        Callbacks& callbacks = _callbacks[block];
        TweenCallback* callback = nullptr;
        switch (which) {
            case Callback::Start:
                callback = &callbacks.onStart;
                break;
            case Callback::Update:
                callback = &callbacks.onUpdate;
                break;
            case Callback::StepComplete:
                callback = &callbacks.onStepComplete;
                break;
            case Callback::Complete:
                callback = &callbacks.onComplete;
                break;
            case Callback::Kill:
                callback = &callbacks.onKill;
                break;
        }
        if (*callback)
            (*callback)();
    }
    return Alive(index);
}

}  // namespace Platform
