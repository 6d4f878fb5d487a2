#pragma once
// The presenters that move the hand: dragging along a path and swerving between two
// points. Paths are screen points (the hand root's world positions under the UI canvas:
// pixels); world points are turned into screen points through the main camera.
//
//   UiDragTutorial      "DragRoutine", repeated while it plays: the hand appears at once at
//                       the first point, presses, travels the path at 200 units/s (linear),
//                       then fades out while releasing; the cycle ends with the release and
//                       the hand jumps back to the first point.
//   WorldDragTutorial   the same at 300 units/s along the projection of its world points;
//                       built from transforms it projects their current positions at every
//                       cycle (a transform that is gone counts as the zero point). After the
//                       path it releases, then hides at once.
//   SwerveTutorial      shown at once at the midpoint of its two points, presses, then moves
//                       to the left point and back and forth to the right one at
//                       200 units/s, without end.
// OnStop ends the routine (or kills the move). Only one drag routine runs at a time: the
// runner refuses a second start of "DragRoutine" while one runs.

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/math/Math.h"
#include "platform/routines/Routine.h"
#include "platform/tween/TweenHandle.h"
#include "tutorial/presenters/TutorialBase.h"

namespace Brisa::Tutorial {

// The drag loop both drag presenters share: at each cycle the hand appears at once at the
// path's first point, presses, travels the path at the presenter's speed, and ends the
// cycle as the presenter says.
class PathDragTutorial : public TutorialBase {
public:
    static constexpr const char* RoutineKey = "DragRoutine";

    // The screen points of the latest cycle.
    const std::vector<Platform::Vector3>& Path() const { return _path; }

protected:
    explicit PathDragTutorial(float speed) : _speed(speed) {}

    void OnPlay() override;
    void OnStop() override;
    // Before each cycle: where the path lies now.
    virtual void RefreshPath() {}
    // At the end of the path; `cycleEnded` must be called when the cycle is over.
    virtual void FinishCycle(TutorialHandBehaviour& hand, std::function<void()> cycleEnded) = 0;

    std::vector<Platform::Vector3> _path;

private:
    static Platform::Routine Drag(std::shared_ptr<PathDragTutorial> self);

    float _speed;
    bool _playing = false;
    int _cyclesEnded = 0;
};

class UiDragTutorial : public PathDragTutorial {
public:
    static constexpr float Speed = 200.0f;

    explicit UiDragTutorial(std::vector<Platform::Vector3> uiPath);

protected:
    // Fades out while releasing; the release ends the cycle.
    void FinishCycle(TutorialHandBehaviour& hand, std::function<void()> cycleEnded) override;
};

class WorldDragTutorial : public PathDragTutorial {
public:
    static constexpr float Speed = 300.0f;

    explicit WorldDragTutorial(const std::vector<Platform::Vector3>& worldPath);
    explicit WorldDragTutorial(std::vector<Platform::Ref<Platform::Transform>> worldPath);

protected:
    void RefreshPath() override;
    // Releases, then hides at once; that ends the cycle.
    void FinishCycle(TutorialHandBehaviour& hand, std::function<void()> cycleEnded) override;

private:
    std::vector<Platform::Ref<Platform::Transform>> _worldPointPath;
    bool _fromTransforms = false;
};

class SwerveTutorial : public TutorialBase {
public:
    static constexpr float Speed = 200.0f;

    SwerveTutorial(const Platform::Vector3& leftPoint, const Platform::Vector3& rightPoint);

    const Platform::Vector3& LeftPoint() const { return _leftPoint; }
    const Platform::Vector3& RightPoint() const { return _rightPoint; }

protected:
    void OnPlay() override;
    void OnStop() override;

private:
    void SwingBetweenPoints();

    Platform::Vector3 _leftPoint;
    Platform::Vector3 _rightPoint;
    Platform::Vector3 _center;
    Platform::TweenHandle _tweener;
    bool _playing = false;
};

}  // namespace Brisa::Tutorial
