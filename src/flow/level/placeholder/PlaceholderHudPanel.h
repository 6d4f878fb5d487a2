#pragma once
// PlaceholderHudPanel: a minimal "InGamePanel" until the in-game HUD exists. While open it
// shows "LEVEL {n}" (the DragLevel in a drag race, PlayerLevel otherwise) and, in a runner
// level once the drag race is unlocked (its requirement below PlayerLevel), a button that
// switches to the drag race. It refreshes at each opening and at every level start, as a
// drag race starts while the panel stays open. The experience bar, when linked, shows
// while a runner level plays and hides in a drag race.
//
// Editor fields: "_levelText" (Text), "_dragButton" (Button, optional), "_experienceUI"
// (ExperienceUI, optional).

#include "framework/utils/Event.h"
#include "navigation/PanelView.h"
#include "platform/ui/Selectable.h"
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
    void OnDragButtonClicked();

    Platform::Ref<Platform::Text> _levelText;
    Platform::Ref<Platform::Button> _dragButton;
    Platform::Ref<ExperienceUI> _experienceUI;
    TillerUtils::EventToken _startedToken = 0;
    Platform::ListenerId _dragClick = 0;
};

}  // namespace Brisa::Game
