#pragma once
// MultiStepTutorial: a step made of sub-steps, run one after another as one step of a
// sequence; it completes when its last sub-step has. Initialize queues the sub-steps in
// list order and initializes them (a sequence does it before every start of the step);
// disposing drops the running sub-step's observer and disposes the queued ones; Release
// releases every sub-step.
//
// Editor fields: "_subSteps" (sub-step components).

#include <vector>

#include "platform/core/Object.h"
#include "platform/resources/ComponentRegistry.h"
#include "tutorial/steps/StepRunner.h"
#include "tutorial/steps/TutorialStep.h"

namespace Brisa::Tutorial {

class MultiStepTutorial : public TutorialStep {
public:
    void Initialize() override;
    void Dispose() override;
    void Release() override;

    TutorialStep* ActiveStep() const { return _runner.Active(); }
    void SetSubSteps(std::vector<Platform::Ref<TutorialStep>> subSteps) {
        _subSteps = std::move(subSteps);
    }
    void Reflect(Platform::FieldVisitor& visitor) override;

protected:
    void OnStart() override { StartNextStep(); }
    void OnComplete() override {}
    virtual void OnSubStepCompleted();

private:
    bool StartNextStep();

    std::vector<Platform::Ref<TutorialStep>> _subSteps;
    StepRunner _runner;
};

inline const Platform::ComponentType<MultiStepTutorial> kMultiStepTutorialComponentType{
    "MultiStepTutorial"};

}  // namespace Brisa::Tutorial
