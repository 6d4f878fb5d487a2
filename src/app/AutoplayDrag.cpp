// The autoplay driver's drag-race hands: the drag-race button on a runner level's start
// screen, and the shift taps during a race (see DragPilot for when).

#include "app/Autoplay.h"
#include "drag/ShiftController.h"
#include "drag/TransitionButton.h"
#include "flow/input/InputController.h"
#include "flow/level/LevelBehaviour.h"
#include "flow/level/LevelController.h"
#include "navigation/Nav.h"
#include "navigation/PanelManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Selectable.h"

namespace Brisa::App {

// Offers the button only while the running level is still untapped and no drag level is loading.
// The empty Target covers the other cases: no level, no panel or button, or a button that
// CanPressNow refuses.
AutoplayDriver::Target AutoplayDriver::TransitionTarget() const {
    Game::LevelController* levels = Game::LevelController::Instance();
    Game::LevelBehaviour* level = RunningLevel();
    if (!level || _tappedLevel == level || levels->IsLoadingDragLevel())
        return {};
    TillerNavigation::ContentBase* panel = TillerNavigation::Nav::Panel()->ActiveView.Get();
    auto* transition = panel ? panel->GetComponentInChildren<Game::TransitionButton>() : nullptr;
    Platform::Button* button = transition ? transition->GetButton() : nullptr;
    Platform::Vector2 centre;
    if (!button || !CanPressNow(*button, centre))
        return {};
    return Target{&button->GetGameObject(), button, centre};
}

void AutoplayDriver::OnDragRaceStarted() {
    Game::LevelController* levels = Game::LevelController::Instance();
    if (!levels || !levels->IsLoadingDragLevel())
        return;
    Platform::Scene& scene = Platform::Engine::Instance().GetScene();
    // Reset accepts null, so a scene without a gauge simply leaves Gauge() null and DriveDragRace
    // idle.
    _dragPilot.Reset(scene.FindObjectOfType<Game::ShiftController>(true));
}

void AutoplayDriver::DriveDragRace() {
    Game::LevelController* levels = Game::LevelController::Instance();
    Game::LevelBehaviour* level = RunningLevel();
    Game::ShiftController* gauge = _dragPilot.Gauge();
    // Needs the level to be the tapped one, the opposite of TransitionTarget's test, so the two
    // can't both act on the same state.
    if (!level || !levels->IsLoadingDragLevel() || _tappedLevel != level || !gauge)
        return;
    // ShouldTap records the needle's deflection on each call, so it comes before the catcher
    // lookup.
    if (!_dragPilot.ShouldTap(*gauge))
        return;
    const Target catcher = CatcherPoint();
    Platform::EventSystem* events = Platform::EventSystem::Instance();
    if (!catcher.IsSet() || !events)
        return;
    // Press and release go to the same point in one call, so no press is left held into the next
    // frame.
    events->PointerDown(0, catcher.point);
    events->PointerUp(0, catcher.point);
}

}  // namespace Brisa::App
