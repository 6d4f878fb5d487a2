/*
 * Reads the active tutorial presenter and turns it into a gesture and a screen point, then finds
 * the object a press there would reach. CurrentCue works from the presenter's type, while
 * PressTarget asks the event system. The two share no state, so the caller carries the point from
 * one to the other.
 */
#include "app/AutoplayTutorial.h"

#include <memory>

#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "tutorial/focus/InputBlocker.h"
#include "tutorial/focus/SortingOrderUtility.h"
#include "tutorial/presenters/TutorialController.h"

namespace Brisa::App::AutoplayTutorial {
namespace {

using namespace Brisa::Tutorial;

Platform::Vector2 HandPoint(const TutorialBase& presenter) {
    const TutorialHandBehaviour* hand = presenter.hand();
    // Without a hand the point is (0, 0), the same as an empty cue's.
    const Platform::Vector3 at = hand ? hand->GetTransform().Position() : Platform::Vector3(0.0f);
    return {at.x, at.y};
}

Platform::Vector2 PathStart(const std::vector<Platform::Vector3>& path,
                            const TutorialBase& presenter) {
    // An empty path has no front to read, so the drag then starts at the hand.
    return path.empty() ? HandPoint(presenter) : Platform::Vector2(path.front().x, path.front().y);
}

Platform::GameObject* TopTargetAt(const Platform::Vector2& point) {
    Platform::EventSystem* events = Platform::EventSystem::Instance();
    if (!events)
        return nullptr;
    std::vector<Platform::RaycastResult> hits = events->RaycastAll(point);
    return hits.empty() || !hits.front().IsValid() ? nullptr : hits.front().gameObject.Get();
}

bool IsBlocker(const Platform::GameObject& object) {
    return object.GetComponent<InputBlocker>() != nullptr;
}

// The first lifted element that is the top target at its own centre.
PressPoint LiftedElement() {
    for (const auto& [id, worker] : SortingOrderUtility::WorkerDictionaryByRect()) {
        Platform::RectTransform* rect = worker ? worker->Rect() : nullptr;
        if (!rect)
            continue;
        const Platform::Vector2 centre = rect->GetScreenRect().Center();
        Platform::GameObject* top = TopTargetAt(centre);
        // A lifted element covered by something outside its own hierarchy is passed over, and the
        // search goes on.
        if (top && top->GetTransform().IsChildOf(rect->GetTransform()))
            return PressPoint{top, centre};
    }
    return {};
}

}  // namespace

HandCue CurrentCue() {
    const std::shared_ptr<ITutorial>& active = TutorialController::ActiveTutorial();
    const auto* presenter = dynamic_cast<const TutorialBase*>(active.get());
    if (!presenter)
        return {};
    // The first matching type decides. The presenter pointer in the cue owns nothing and serves
    // only for comparing.
    if (dynamic_cast<const LoopingHandTutorial*>(presenter))
        return {HandGesture::Tap, HandPoint(*presenter), presenter};
    if (const auto* drag = dynamic_cast<const PathDragTutorial*>(presenter))
        return {HandGesture::Drag, PathStart(drag->Path(), *presenter), presenter};
    if (dynamic_cast<const SwerveTutorial*>(presenter))
        return {HandGesture::Drag, HandPoint(*presenter), presenter};
    return {};
}

PressPoint PressTarget(const Platform::Vector2& point) {
    Platform::GameObject* top = TopTargetAt(point);
    // An empty spot takes the same way as a blocker: both fall through to the lifted elements.
    if (top && !IsBlocker(*top))
        return PressPoint{top, point};
    return LiftedElement();
}

}  // namespace Brisa::App::AutoplayTutorial
