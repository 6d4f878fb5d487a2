/*
 * Moves the tutorial hand to demonstrate drags along a path and swerves between two points. A path
 * drag runs a coroutine that plays one cycle at a time: show, press, move, then the derived
 * class's FinishCycle, whose callback raises _cyclesEnded and lets the coroutine go on. The swerve
 * has no coroutine and chains callbacks into an endless tween instead. Animation callbacks hold
 * the presenter weakly, and _playing tells them whether to start the next movement.
 */
#include "tutorial/presenters/DragTutorials.h"

#include <utility>

#include "framework/routines/CoroutineController.h"
#include "platform/tween/Tween.h"

namespace Brisa::Tutorial {
namespace {

using Platform::Ease;
using Platform::Tween;
using Platform::TweenHandle;
using TillerCoroutine::CoroutineController;

// The hand root along the points at a constant speed, on unscaled time.
TweenHandle MoveAlong(TutorialHandBehaviour& hand, const std::vector<Platform::Vector3>& points,
                      float speed) {
    // Being speed-based, the tween reads the last argument as units per second: 600 units at speed
    // 300 take 2 s.
    return Tween::Path(hand.GetTransform(), points, speed)
        .SetSpeedBased()
        .SetEase(Ease::Linear)
        .SetUpdate(true);
}

TweenHandle MoveTo(TutorialHandBehaviour& hand, const Platform::Vector3& point, float speed) {
    return Tween::Move(hand.GetTransform(), point, speed)
        .SetSpeedBased()
        .SetEase(Ease::Linear)
        .SetUpdate(true);
}

void StopRoutine(const char* key) {
    // Lets a stop come when no routine is running, such as before the first play.
    if (CoroutineController::IsCoroutineRunning(key))
        CoroutineController::StopCoroutine(key);
}

}  // namespace

// ---- the drag loop

void PathDragTutorial::OnPlay() {
    _playing = true;
    CoroutineController::StartCoroutine(Drag(SharedAs<PathDragTutorial>()), RoutineKey);
}

void PathDragTutorial::OnStop() {
    _playing = false;
    StopRoutine(RoutineKey);
}

// Each wait also ends when the presenter stops, so the routine never waits on a killed
// animation.
Platform::Routine PathDragTutorial::Drag(std::shared_ptr<PathDragTutorial> self) {
    // The self parameter lives in the coroutine frame and keeps the presenter alive for the waits,
    // which use the raw pointer. The animation callbacks get the weak one, so they do not prolong
    // its life.
    PathDragTutorial* presenter = self.get();
    const std::weak_ptr<PathDragTutorial> weak = self;
    while (presenter->_playing) {
        // Done for each cycle, so transforms that have moved count from the next cycle on.
        presenter->RefreshPath();
        TutorialHandBehaviour* hand = presenter->hand();
        if (!hand || presenter->_path.empty()) {
            // With nothing to animate the routine idles here until the stop, instead of looping
            // without a pause.
            co_yield Platform::WaitUntil{[presenter] { return !presenter->_playing; }};
            break;
        }
        // Taken before the animation starts, so even a cycle that ends at once is noticed: with 4
        // ended, the wait below goes on at 5.
        const int ended = presenter->_cyclesEnded;
        hand->SetUiPosition(presenter->_path.front());
        hand->Show(true);
        hand->DoPointerDown([weak, hand] {
            auto alive = weak.lock();
            // A stop during the press means no movement is started.
            if (!alive || !alive->_playing)
                return;
            MoveAlong(*hand, alive->_path, alive->_speed).OnComplete([weak, hand] {
                if (auto moved = weak.lock())
                    moved->FinishCycle(*hand, [weak] {
                        if (auto done = weak.lock())
                            ++done->_cyclesEnded;
                    });
            });
        });
        co_yield Platform::WaitUntil{
            [presenter, ended] { return presenter->_cyclesEnded > ended || !presenter->_playing; }};
    }
}

// ---- UiDragTutorial

UiDragTutorial::UiDragTutorial(std::vector<Platform::Vector3> uiPath) : PathDragTutorial(Speed) {
    _path = std::move(uiPath);
}

void UiDragTutorial::FinishCycle(TutorialHandBehaviour& hand, std::function<void()> cycleEnded) {
    // The hand starts hiding before the release, whereas a world drag hides it afterwards.
    hand.Hide(false);
    hand.DoPointerUp(std::move(cycleEnded));
}

// ---- WorldDragTutorial

WorldDragTutorial::WorldDragTutorial(const std::vector<Platform::Vector3>& worldPath)
    : PathDragTutorial(Speed) {
    // Plain points are projected once, here, since RefreshPath leaves such a path as it is.
    TutorialHandBehaviour* shared = hand();
    for (const Platform::Vector3& point : worldPath)
        _path.push_back(shared ? shared->ToScreenPoint(point) : point);
    if (shared && !worldPath.empty())
        shared->SetWorldPosition(worldPath.front());
}

WorldDragTutorial::WorldDragTutorial(std::vector<Platform::Ref<Platform::Transform>> worldPath)
    : PathDragTutorial(Speed), _worldPointPath(std::move(worldPath)), _fromTransforms(true) {
    RefreshPath();
    TutorialHandBehaviour* shared = hand();
    if (shared && !_worldPointPath.empty() && _worldPointPath.front())
        shared->SetWorldPosition(_worldPointPath.front()->Position());
}

// Built from transforms, the path follows them: a transform that is gone counts as the
// zero point.
void WorldDragTutorial::RefreshPath() {
    if (!_fromTransforms)
        return;
    TutorialHandBehaviour* shared = hand();
    _path.clear();
    for (const Platform::Ref<Platform::Transform>& point : _worldPointPath) {
        if (!point)
            _path.push_back(Platform::Vector3(0.0f));
        else
            _path.push_back(shared ? shared->ToScreenPoint(point->Position()) : point->Position());
    }
}

void WorldDragTutorial::FinishCycle(TutorialHandBehaviour& hand, std::function<void()> cycleEnded) {
    TutorialHandBehaviour* shared = &hand;
    hand.DoPointerUp([shared, cycleEnded = std::move(cycleEnded)] {
        // Hidden before the cycle is counted, so this cannot undo the Show of the next cycle.
        shared->Hide(true);
        cycleEnded();
    });
}

// ---- SwerveTutorial

SwerveTutorial::SwerveTutorial(const Platform::Vector3& leftPoint,
                               const Platform::Vector3& rightPoint)
    : _leftPoint(leftPoint), _rightPoint(rightPoint), _center((leftPoint + rightPoint) * 0.5f) {
    // Points at x = 100 and x = 500 put the hand at x = 300.
    if (TutorialHandBehaviour* shared = hand())
        shared->SetUiPosition(_center);
}

void SwerveTutorial::OnPlay() {
    _playing = true;
    TutorialHandBehaviour* shared = hand();
    if (!shared)
        return;
    const std::weak_ptr<SwerveTutorial> weak = WeakAs<SwerveTutorial>();
    shared->Show(true, [weak, shared] {
        shared->DoPointerDown([weak] {
            if (auto alive = weak.lock())
                alive->SwingBetweenPoints();
        });
    });
}

void SwerveTutorial::SwingBetweenPoints() {
    TutorialHandBehaviour* shared = hand();
    // Checked again because the presenter may have stopped while the hand was appearing or
    // pressing.
    if (!_playing || !shared)
        return;
    const std::weak_ptr<SwerveTutorial> weak = WeakAs<SwerveTutorial>();
    // This first move only brings the hand from the centre to the left point; the yoyo loop then
    // swings between both. With the points above, x goes from 300 to 100, then to 500 and back to
    // 100 without end.
    _tweener = MoveTo(*shared, _leftPoint, Speed).OnComplete([weak, shared] {
        auto alive = weak.lock();
        if (!alive || !alive->_playing)
            return;
        // Takes the place of the finished first move's handle, so OnStop kills the swing.
        alive->_tweener =
            MoveTo(*shared, alive->_rightPoint, Speed).SetLoops(-1, Platform::LoopType::Yoyo);
    });
}

void SwerveTutorial::OnStop() {
    _playing = false;
    _tweener.Kill();
}

}  // namespace Brisa::Tutorial
