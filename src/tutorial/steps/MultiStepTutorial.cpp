/*
 * Runs a list of sub-steps behind the interface of a single step. OnStart asks the runner for the
 * first one, and each completion comes back to OnSubStepCompleted, which starts the next or
 * completes the whole.
 */
#include "tutorial/steps/MultiStepTutorial.h"

#include "platform/core/FieldVisitor.h"

namespace Brisa::Tutorial {

void MultiStepTutorial::Initialize() {
    // The queue is a copy: the runner removes steps from it, while _subSteps stays whole for the
    // next Initialize.
    _runner.Queue() = _subSteps;
    for (const auto& step : _subSteps) {
        if (step)
            step->Initialize();
    }
}

bool MultiStepTutorial::StartNextStep() {
    return _runner.StartNext([this] { OnSubStepCompleted(); });
}

void MultiStepTutorial::OnSubStepCompleted() {
    _runner.DropObserver();
    if (!StartNextStep())
        Complete();
}

void MultiStepTutorial::Dispose() {
    TutorialStep::Dispose();
    _runner.DisposeAll();
}

// Walks _subSteps, not the queue, because sub-steps already finished have left the queue.
void MultiStepTutorial::Release() {
    for (const auto& step : _subSteps) {
        if (step)
            step->Release();
    }
}

void MultiStepTutorial::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_subSteps", _subSteps);
}

}  // namespace Brisa::Tutorial
