#pragma once
// StepRunner: runs a list of steps one after another; what a sequence and a multi-step
// share. The queue holds the steps still to run, the running one at its head until the
// next one is taken.
//
// StartNext: the running step leaves the queue and is finished (completed if it is still
// started, then disposed; its observer is dropped first, so finishing it never re-enters
// the runner); then the queue's head, if any, becomes the running step, `onCompleted`
// observes its Completed and it starts. False when no step was left to start.

#include <functional>
#include <vector>

#include "framework/utils/Event.h"
#include "platform/core/Object.h"
#include "tutorial/steps/TutorialStep.h"

namespace Brisa::Tutorial {

class StepRunner {
public:
    using Steps = std::vector<Platform::Ref<TutorialStep>>;
    using StepHook = std::function<void(TutorialStep&)>;

    Steps& Queue() { return _queue; }
    const Steps& Queue() const { return _queue; }
    TutorialStep* Active() const { return _active.Get(); }

    // `beforeStart` runs with the step about to start, `afterFinish` with the one finished.
    bool StartNext(std::function<void()> onCompleted, const StepHook& beforeStart = {},
                   const StepHook& afterFinish = {});
    // The running step's observer, dropped.
    void DropObserver();
    // No step runs any more; the one that ran keeps its place in the queue.
    void ForgetActive();
    // Every queued step disposed, the running step's observer dropped, the queue emptied.
    void DisposeAll();

private:
    void FinishActive(const StepHook& afterFinish);

    Steps _queue;
    Platform::Ref<TutorialStep> _active;
    TillerUtils::EventToken _observer = 0;
};

}  // namespace Brisa::Tutorial
