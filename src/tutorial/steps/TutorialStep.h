#pragma once
// TutorialStep: one step of a tutorial sequence. It shows something (usually a hand
// presenter), listens for the gesture or game event that ends it and reports completion.
//
// Steps are editor data placed as components on objects below their sequence's object
// (the sequence lists them in its step order), so they live as long as the scene. They
// are plain components, not behaviours: the sequence drives them, the engine never does.
//
//   Start()      OnStart, IsStarted true, Started raised.
//   Complete()   OnComplete, IsStarted false, Completed raised.
//   Restart()    Dispose, Initialize, OnStart, IsStarted true, Started raised.
//   Dispose()    IsStarted false (steps add the release of what they hold); Cancel()
//                disposes.
//   Name()       the step's class name ("SwerveStep") unless a step says otherwise.
//
// MultiStepTutorial: a step made of sub-steps, run one after another; it completes when
// its last sub-step has. Initialize queues the sub-steps in list order and initializes
// them; disposing drops the running sub-step's observer and disposes the queued ones.
// Editor fields: "_subSteps" (sub-step components).

#include <string>
#include <vector>

#include "framework/utils/Event.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Brisa::Tutorial {

// For step-like objects that are not steps of a sequence.
class ITutorialStep {
public:
    virtual ~ITutorialStep() = default;
    virtual void Start() = 0;
    virtual void Complete() = 0;
};

class TutorialStep : public Platform::Component {
public:
    TillerUtils::Event<> Started;
    TillerUtils::Event<> Completed;

    bool IsStarted() const { return _isStarted; }

    virtual std::string Name() const;
    virtual void Initialize() {}
    virtual void Dispose() { _isStarted = false; }
    virtual void Cancel() { Dispose(); }
    virtual void Release() {}
    virtual void Restart();

    void Start();
    void Complete();

protected:
    virtual void OnStart() = 0;
    virtual void OnComplete() = 0;

    bool _isStarted = false;
};

class MultiStepTutorial : public TutorialStep {
public:
    void Initialize() override;
    void Dispose() override;
    void Release() override;

    TutorialStep* ActiveStep() const { return _activeStep.Get(); }
    void Reflect(Platform::FieldVisitor& visitor) override;

protected:
    void OnStart() override { StartNextStep(); }
    void OnComplete() override {}
    virtual void OnSubStepCompleted();

private:
    bool StartNextStep();
    void StartSubStep(TutorialStep& step);
    void CompleteActiveStep();
    void DropSubStepObserver();

    std::vector<Platform::Ref<TutorialStep>> _subSteps;
    std::vector<Platform::Ref<TutorialStep>> _stepQueue;
    Platform::Ref<TutorialStep> _activeStep;
    TillerUtils::EventToken _subStepToken = 0;
};

}  // namespace Brisa::Tutorial
