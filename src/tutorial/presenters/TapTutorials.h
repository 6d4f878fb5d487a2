#pragma once
// The presenters that repeat one short hand gesture in place: tapping, releasing a press
// and pointing at a target.
//
// Each plays in cycles on the keyed routine runner under its key ("TapRoutine",
// "ReleaseRoutine", "PointRoutine"; a second presenter of the same family started while
// one runs is refused by the runner). OnPlay sets `_animationActive` and starts the
// routine; every cycle waits until its animation reports completion, then waits
// `_tapDelay` (0.4 s of real time) before the next. OnStop stops the routine, clears
// `_animationActive` and hides the hand at once.
//
//   TapTutorial              Show (faded); press: `onTap` when the pressed pose is reached
//                            (before the shake), `onPointerDown` when the press ends, then
//                            the release; the cycle ends with the release, then
//                            `onPointerUp`. OnStop empties the three lists first.
//   ReleaseInputTutorial     Show (at once); DoRelease; Hide (at once); cycle ends.
//   PointToTargetTutorial    Show (faded); DoPoint; cycle ends.
//
// Where the hand goes at construction:
//   UiTapTutorial / UiReleaseInputTutorial (screen point)   there
//   … (UI transform)   at its position, its rotation on the rotation pivot, following it
//                      set up and then switched off
//   … (hand)           the given hand instead of the shared one, not moved
//   WorldTapTutorial (world point or transform)   following the point's projection
//   PointToUiTargetTutorial (UI rectangle)   its rotation on the rotation pivot, following it
//   PointToUiTargetTutorial (screen point)   there
//   PointToWorldTargetTutorial (world point or transform: its position, taken once)
//                      following the point's projection
// A stopped presenter is never played again: the game builds a new one per showing.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Transform.h"
#include "platform/math/Math.h"
#include "platform/routines/Routine.h"
#include "platform/ui/RectTransform.h"
#include "tutorial/presenters/TutorialBase.h"

namespace Brisa::Tutorial {

// The cycle loop shared by the three families.
class LoopingHandTutorial : public TutorialBase {
public:
    static constexpr float TapDelaySeconds = 0.4f;

    bool IsAnimationActive() const { return _animationActive; }

protected:
    explicit LoopingHandTutorial(std::string routineKey) : _routineKey(std::move(routineKey)) {}

    void OnPlay() override;
    void OnStop() override;
    // One cycle of the gesture; `cycleEnded` must be called when it has finished.
    virtual void RunCycle(std::function<void()> cycleEnded) = 0;

    float _tapDelay = TapDelaySeconds;
    bool _animationActive = false;

private:
    static Platform::Routine Cycles(std::shared_ptr<LoopingHandTutorial> self);

    std::string _routineKey;
    int _cyclesEnded = 0;
};

class TapTutorial : public LoopingHandTutorial {
public:
    static constexpr const char* RoutineKey = "TapRoutine";

    std::vector<std::function<void()>> onTap;
    std::vector<std::function<void()>> onPointerDown;
    std::vector<std::function<void()>> onPointerUp;

protected:
    TapTutorial() : LoopingHandTutorial(RoutineKey) {}
    void OnStop() override;
    void RunCycle(std::function<void()> cycleEnded) override;
};

class UiTapTutorial : public TapTutorial {
public:
    explicit UiTapTutorial(const Platform::Vector3& uiTapPos);
    explicit UiTapTutorial(Platform::Transform& uiTapPoint);
    explicit UiTapTutorial(TutorialHandBehaviour& hand);
};

class WorldTapTutorial : public TapTutorial {
public:
    explicit WorldTapTutorial(const Platform::Vector3& worldTapPos);
    explicit WorldTapTutorial(const Platform::Transform& worldTapPoint);
    explicit WorldTapTutorial(TutorialHandBehaviour& hand);
};

class ReleaseInputTutorial : public LoopingHandTutorial {
public:
    static constexpr const char* RoutineKey = "ReleaseRoutine";

protected:
    ReleaseInputTutorial() : LoopingHandTutorial(RoutineKey) {}
    void RunCycle(std::function<void()> cycleEnded) override;
};

class UiReleaseInputTutorial : public ReleaseInputTutorial {
public:
    explicit UiReleaseInputTutorial(const Platform::Vector3& uiTapPos);
    explicit UiReleaseInputTutorial(Platform::Transform& uiTapPoint);
    explicit UiReleaseInputTutorial(TutorialHandBehaviour& hand);
};

class PointToTargetTutorial : public LoopingHandTutorial {
public:
    static constexpr const char* RoutineKey = "PointRoutine";

protected:
    PointToTargetTutorial() : LoopingHandTutorial(RoutineKey) {}
    void RunCycle(std::function<void()> cycleEnded) override;
};

class PointToUiTargetTutorial : public PointToTargetTutorial {
public:
    explicit PointToUiTargetTutorial(Platform::RectTransform& uiTargetPoint);
    explicit PointToUiTargetTutorial(const Platform::Vector3& uiTargetPosition);
};

class PointToWorldTargetTutorial : public PointToTargetTutorial {
public:
    explicit PointToWorldTargetTutorial(const Platform::Transform& worldTargetPoint);
    explicit PointToWorldTargetTutorial(const Platform::Vector3& worldTargetPosition);
};

}  // namespace Brisa::Tutorial
