#pragma once
// PlaceholderHudPanel: a minimal "InGamePanel" until the in-game HUD exists. It refreshes
// at each opening and at every level start (a drag race starts while the panel stays
// open):
//   - "LEVEL {n}": the DragLevel in a drag race, PlayerLevel otherwise;
//   - the experience bar (optional) shows in a runner level and hides in a drag race;
//   - `_dragGroup` (the drag race's views: gauge, countdown, feedback, progress bar) is
//     active only in a drag race;
//   - `_transitionButton` is shown in a runner level and set up (UpdateButton), hidden in
//     a drag race and once the runner level has started (GameStarted);
//   - `_dragProgressBar` is initialized (it subscribes once).
//
// Editor fields: "_levelText" (Text), "_experienceUI" (ExperienceUI, optional),
// "_dragGroup" (scene object, optional), "_transitionButton" (TransitionButton, optional),
// "_dragProgressBar" (DragProgressBar, optional).

#include "drag/DragProgressBar.h"
#include "drag/TransitionButton.h"
#include "framework/utils/Event.h"
#include "navigation/PanelView.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "progression/ExperienceUI.h"

namespace Brisa::Game {

class PlaceholderHudPanel : public TillerNavigation::PanelView {
public:
    using PanelView::Open;

    void Open(TillerNavigation::PanelParamsPtr panelParams) override;

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    void Refresh();
    void ShowTransitionButton(bool show);

    Platform::Ref<Platform::Text> _levelText;
    Platform::Ref<ExperienceUI> _experienceUI;
    Platform::Ref<Platform::GameObject> _dragGroup;
    Platform::Ref<TransitionButton> _transitionButton;
    Platform::Ref<DragProgressBar> _dragProgressBar;
    TillerUtils::EventToken _startedToken = 0;
    TillerUtils::EventToken _gameStartedToken = 0;
};

}  // namespace Brisa::Game
