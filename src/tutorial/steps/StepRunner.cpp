/*
 * Advances through a queue of steps, finishing the running one before starting the next. _active
 * and _observer describe the running step together: both are set before it starts, and the
 * observer is removed before the step is let go.
 */
#include "tutorial/steps/StepRunner.h"

#include <algorithm>
#include <utility>

namespace Brisa::Tutorial {

bool StepRunner::StartNext(std::function<void()> onCompleted, const StepHook& beforeStart,
                           const StepHook& afterFinish) {
    // Removes every entry equal to the running step, so a step listed twice runs once: with A
    // running, A, B, A becomes B.
    if (_active)
        std::erase(_queue, _active);
    FinishActive(afterFinish);
    // Empty references are dropped here, so the head can be dereferenced below.
    std::erase_if(_queue, [](const auto& step) { return !step; });
    if (_queue.empty())
        return false;
    TutorialStep& next = *_queue.front();
    // Set before Start, so a step that completes during its own start already has its observer and
    // can be advanced from.
    _active = &next;
    _observer = next.Completed.Add(std::move(onCompleted));
    if (beforeStart)
        beforeStart(next);
    next.Start();
    return true;
}

void StepRunner::FinishActive(const StepHook& afterFinish) {
    TutorialStep* active = _active.Get();
    if (!active)
        return;
    DropObserver();
    if (active->IsStarted())
        active->Complete();
    active->Dispose();
    if (afterFinish)
        afterFinish(*active);
    _active.Reset();
}

void StepRunner::DropObserver() {
    if (TutorialStep* active = _active.Get())
        active->Completed.Remove(_observer);
    _observer = 0;
}

void StepRunner::ForgetActive() {
    DropObserver();
    _active.Reset();
}

void StepRunner::DisposeAll() {
    for (const auto& step : _queue) {
        if (step)
            step->Dispose();
    }
    // A running step still in the queue was disposed by the loop above; here it just loses its
    // observer and its place as active.
    ForgetActive();
    _queue.clear();
}

}  // namespace Brisa::Tutorial
