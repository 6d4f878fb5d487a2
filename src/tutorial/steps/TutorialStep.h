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

#include <string>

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

}  // namespace Brisa::Tutorial
