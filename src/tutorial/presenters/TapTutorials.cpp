/*
 * Drives the looping hand gestures. The shared loop starts one gesture, sleeps until that gesture
 * reports its end, pauses, then starts the next, while the subclasses only supply RunCycle and the
 * hand's placement. The end report travels as a callback that advances a counter the loop watches.
 * Stopping clears the active flag, which the same wait also watches. Constructors place the hand
 * before Play, because a cycle itself never moves it to the target.
 */
#include "tutorial/presenters/TapTutorials.h"

#include <utility>

#include "framework/routines/CoroutineController.h"

namespace Brisa::Tutorial {
namespace {

using TillerCoroutine::CoroutineController;

// Runs over a copy, since a callback may stop the presenter, and TapTutorial::OnStop clears these
// very lists. Empty functions are skipped.
void RunAll(const std::vector<std::function<void()>>& callbacks) {
    for (const auto& callback : std::vector<std::function<void()>>(callbacks)) {
        if (callback)
            callback();
    }
}

// At the UI transform, turned like it, with following set up and then switched off.
void PlaceAtUiTransform(TutorialHandBehaviour* hand, Platform::Transform& uiPoint) {
    if (!hand)
        return;
    hand->SetUiPosition(uiPoint.Position());
    hand->FollowToUiPoint(uiPoint);
    hand->ToggleFollowing(false);
    if (Platform::Transform* pivot = hand->RotationPivot())
        pivot->SetRotation(uiPoint.Rotation());
}

void PlaceAt(TutorialHandBehaviour* hand, const Platform::Vector3& uiPoint) {
    if (hand)
        hand->SetUiPosition(uiPoint);
}

void Follow(TutorialHandBehaviour* hand, const Platform::Vector3& worldPoint) {
    if (hand)
        hand->FollowToWorldPoint(worldPoint);
}

}  // namespace

// ---- the cycle loop

void LoopingHandTutorial::OnPlay() {
    // Set before the routine starts, because the loop tests it ahead of its first cycle. SharedAs
    // needs the presenter to be owned by a shared_ptr already.
    _animationActive = true;
    CoroutineController::StartCoroutine(Cycles(SharedAs<LoopingHandTutorial>()), _routineKey);
}

void LoopingHandTutorial::OnStop() {
    if (CoroutineController::IsCoroutineRunning(_routineKey))
        CoroutineController::StopCoroutine(_routineKey);
    _animationActive = false;
    if (TutorialHandBehaviour* shared = hand())
        shared->Hide(true);
}

// The wait for the end of a cycle also ends when the presenter stops, so a stopped
// presenter's routine never waits on an animation that was killed.
Platform::Routine LoopingHandTutorial::Cycles(std::shared_ptr<LoopingHandTutorial> self) {
    // The bare pointer stays valid across the waits because `self` lives in the coroutine frame.
    LoopingHandTutorial* presenter = self.get();
    while (presenter->_animationActive) {
        // Read before RunCycle, which may end the cycle at once when there is no hand. With 2
        // cycles ended, the callback sets 3 and the wait sees 3 > 2. Calling it twice still leaves
        // 3, so no later cycle is skipped.
        const int ended = presenter->_cyclesEnded;
        std::weak_ptr<LoopingHandTutorial> weak = self;
        presenter->RunCycle([weak, ended] {
            if (auto alive = weak.lock())
                alive->_cyclesEnded = ended + 1;
        });
        co_yield Platform::WaitUntil{[presenter, ended] {
            return presenter->_cyclesEnded > ended || !presenter->_animationActive;
        }};
        // A stop during the gesture leaves here without the pause.
        if (!presenter->_animationActive)
            break;
        co_yield Platform::WaitForSecondsRealtime{presenter->_tapDelay};
    }
}

// ---- tapping

void TapTutorial::OnStop() {
    onTap.clear();
    onPointerDown.clear();
    onPointerUp.clear();
    LoopingHandTutorial::OnStop();
}

void TapTutorial::RunCycle(std::function<void()> cycleEnded) {
    TutorialHandBehaviour* shared = hand();
    // Without a hand the cycle ends immediately, so the loop keeps running with only the pause
    // between turns.
    if (!shared) {
        cycleEnded();
        return;
    }
    std::weak_ptr<TapTutorial> weak = WeakAs<TapTutorial>();
    shared->Show(false);
    // The first callback runs when the press ends, the second at the tap. Both lock a weak share,
    // so a presenter that is gone gets no further callbacks.
    shared->DoPointerDown(
        [weak, shared, cycleEnded = std::move(cycleEnded)] {
            auto self = weak.lock();
            if (!self)
                return;
            RunAll(self->onPointerDown);
            // The counter advances before the onPointerUp callbacks run.
            shared->DoPointerUp([weak, cycleEnded] {
                cycleEnded();
                if (auto alive = weak.lock())
                    RunAll(alive->onPointerUp);
            });
        },
        [weak] {
            if (auto self = weak.lock())
                RunAll(self->onTap);
        });
}

UiTapTutorial::UiTapTutorial(const Platform::Vector3& uiTapPos) {
    PlaceAt(hand(), uiTapPos);
}

UiTapTutorial::UiTapTutorial(Platform::Transform& uiTapPoint) {
    PlaceAtUiTransform(hand(), uiTapPoint);
}

// The base constructor has already borrowed the shared hand; this replaces it, so Stop later hides
// and resets the given hand.
UiTapTutorial::UiTapTutorial(TutorialHandBehaviour& ownHand) {
    SetHand(&ownHand);
}

WorldTapTutorial::WorldTapTutorial(const Platform::Vector3& worldTapPos) {
    Follow(hand(), worldTapPos);
}

// The position is read once here, so later movement of the transform is not followed.
WorldTapTutorial::WorldTapTutorial(const Platform::Transform& worldTapPoint) {
    Follow(hand(), worldTapPoint.Position());
}

WorldTapTutorial::WorldTapTutorial(TutorialHandBehaviour& ownHand) {
    SetHand(&ownHand);
}

// ---- releasing

void ReleaseInputTutorial::RunCycle(std::function<void()> cycleEnded) {
    TutorialHandBehaviour* shared = hand();
    if (!shared) {
        cycleEnded();
        return;
    }
    shared->Show(true);
    // Hidden before the cycle ends, so the hand is out of sight during the pause.
    shared->DoRelease([shared, cycleEnded = std::move(cycleEnded)] {
        shared->Hide(true);
        cycleEnded();
    });
}

UiReleaseInputTutorial::UiReleaseInputTutorial(const Platform::Vector3& uiTapPos) {
    PlaceAt(hand(), uiTapPos);
}

UiReleaseInputTutorial::UiReleaseInputTutorial(Platform::Transform& uiTapPoint) {
    PlaceAtUiTransform(hand(), uiTapPoint);
}

UiReleaseInputTutorial::UiReleaseInputTutorial(TutorialHandBehaviour& ownHand) {
    SetHand(&ownHand);
}

// ---- pointing

void PointToTargetTutorial::RunCycle(std::function<void()> cycleEnded) {
    TutorialHandBehaviour* shared = hand();
    if (!shared) {
        cycleEnded();
        return;
    }
    shared->Show(false);
    shared->DoPoint(std::move(cycleEnded));
}

// Following stays switched on here, unlike in PlaceAtUiTransform, while the rotation is taken only
// once.
PointToUiTargetTutorial::PointToUiTargetTutorial(Platform::RectTransform& uiTargetPoint) {
    if (TutorialHandBehaviour* shared = hand()) {
        if (Platform::Transform* pivot = shared->RotationPivot())
            pivot->SetRotation(uiTargetPoint.Rotation());
        shared->FollowToUiPoint(uiTargetPoint);
    }
}

PointToUiTargetTutorial::PointToUiTargetTutorial(const Platform::Vector3& uiTargetPosition) {
    PlaceAt(hand(), uiTargetPosition);
}

PointToWorldTargetTutorial::PointToWorldTargetTutorial(
    const Platform::Transform& worldTargetPoint) {
    Follow(hand(), worldTargetPoint.Position());
}

PointToWorldTargetTutorial::PointToWorldTargetTutorial(
    const Platform::Vector3& worldTargetPosition) {
    Follow(hand(), worldTargetPosition);
}

}  // namespace Brisa::Tutorial
