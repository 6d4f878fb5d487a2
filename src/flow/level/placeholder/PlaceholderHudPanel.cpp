/*
 * Keeps the in-level display in step with the kind of level being played. Refresh sets the widgets
 * from the player data and the controller's drag flag, both when the panel opens and when a level
 * starts. Each widget is optional and skipped when its reference is empty.
 */
#include "flow/level/placeholder/PlaceholderHudPanel.h"

#include <string>

#include "flow/level/LevelBehaviour.h"
#include "flow/level/LevelController.h"
#include "platform/core/FieldVisitor.h"
#include "runner/controllers/InLevelController.h"
#include "stats/PlayerData.h"

namespace Brisa::Game {

void PlaceholderHudPanel::Open(TillerNavigation::PanelParamsPtr panelParams) {
    PanelView::Open(std::move(panelParams));
    Refresh();
}

void PlaceholderHudPanel::OnEnable() {
    // The controller does not reopen a panel that is already active, so after ReloadLevel this
    // event, not Open, brings the display up to date.
    _startedToken = LevelBehaviour::Started.Add([this] { Refresh(); });
    // Hides the button once play begins; the next Refresh for a runner level shows it again.
    _gameStartedToken =
        Runner::InLevelController::GameStarted.Add([this] { ShowTransitionButton(false); });
}

void PlaceholderHudPanel::OnDisable() {
    LevelBehaviour::Started.Remove(_startedToken);
    Runner::InLevelController::GameStarted.Remove(_gameStartedToken);
    _startedToken = _gameStartedToken = 0;
}

void PlaceholderHudPanel::Refresh() {
    const PlayerData& data = PlayerData::Instance();
    // A race that could not be built has this flag cleared by the controller, so the runner number
    // and widgets appear.
    const bool isDragRace = LevelController::instance()->IsLoadingDragLevel();
    if (_levelText)
        _levelText->SetText("LEVEL " +
                            std::to_string(isDragRace ? data.DragLevel() : data.PlayerLevel()));
    if (_experienceUI)
        _experienceUI->SetVisualsActive(!isDragRace);
    if (_dragGroup)
        _dragGroup->SetActive(isDragRace);
    ShowTransitionButton(!isDragRace);
    if (_dragProgressBar)
        _dragProgressBar->Initialize();
}

void PlaceholderHudPanel::ShowTransitionButton(bool show) {
    TransitionButton* button = _transitionButton.Get();
    if (!button)
        return;
    button->gameObject().SetActive(show);
    // Updated only when shown, after its object has been switched on.
    if (show)
        button->UpdateButton();
}

void PlaceholderHudPanel::Reflect(Platform::FieldVisitor& visitor) {
    PanelView::Reflect(visitor);
    Platform::Field(visitor, "_levelText", _levelText);
    Platform::Field(visitor, "_experienceUI", _experienceUI);
    Platform::Field(visitor, "_dragGroup", _dragGroup);
    Platform::Field(visitor, "_transitionButton", _transitionButton);
    Platform::Field(visitor, "_dragProgressBar", _dragProgressBar);
}

}  // namespace Brisa::Game
