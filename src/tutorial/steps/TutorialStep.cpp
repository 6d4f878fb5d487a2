#include "tutorial/steps/TutorialStep.h"

#include <typeinfo>
#include <utility>

#include "framework/utils/TypeName.h"
#include "platform/core/FieldVisitor.h"

namespace Brisa::Tutorial {

std::string TutorialStep::Name() const {
    return TillerUtils::ShortTypeName(typeid(*this));
}

void TutorialStep::Start() {
    OnStart();
    _isStarted = true;
    Started.Invoke();
}

void TutorialStep::Complete() {
    OnComplete();
    _isStarted = false;
    Completed.Invoke();
}

void TutorialStep::Restart() {
    Dispose();
    Initialize();
    OnStart();
    _isStarted = true;
    Started.Invoke();
}

// ---- MultiStepTutorial

void MultiStepTutorial::Initialize() {
    _stepQueue = _subSteps;
    for (const auto& step : _subSteps) {
        if (step)
            step->Initialize();
    }
}

bool MultiStepTutorial::StartNextStep() {
    if (_activeStep)
        std::erase(_stepQueue, _activeStep);
    CompleteActiveStep();
    std::erase_if(_stepQueue, [](const auto& step) { return !step; });
    if (_stepQueue.empty())
        return false;
    StartSubStep(*_stepQueue.front());
    return true;
}

void MultiStepTutorial::StartSubStep(TutorialStep& step) {
    _activeStep = &step;
    step.Start();
    _subStepToken = step.Completed.Add([this] { OnSubStepCompleted(); });
}

void MultiStepTutorial::CompleteActiveStep() {
    TutorialStep* active = _activeStep.Get();
    if (!active)
        return;
    if (active->IsStarted())
        active->Complete();
    active->Dispose();
    _activeStep.Reset();
}

void MultiStepTutorial::DropSubStepObserver() {
    if (TutorialStep* active = _activeStep.Get())
        active->Completed.Remove(std::exchange(_subStepToken, 0));
}

void MultiStepTutorial::OnSubStepCompleted() {
    DropSubStepObserver();
    if (!StartNextStep())
        Complete();
}

void MultiStepTutorial::Dispose() {
    TutorialStep::Dispose();
    DropSubStepObserver();
    for (const auto& step : _stepQueue) {
        if (step)
            step->Dispose();
    }
}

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
