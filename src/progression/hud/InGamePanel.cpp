/*
 * Switches the parts of the in-level HUD in response to level and run events. Open subscribes and
 * lays the panel out once; after that the level start repeats the layout, and the run's start and
 * end change what is visible. The events are static and their handlers capture this panel, so both
 * Close and OnDestroy unsubscribe.
 */
#include "progression/hud/InGamePanel.h"

#include <string>
#include <utility>

#include "flow/level/LevelBehaviour.h"
#include "flow/level/LevelController.h"
#include "platform/core/FieldVisitor.h"
#include "runner/controllers/InLevelController.h"
#include "stats/PlayerData.h"

namespace Brisa::Game {

using Runner::InLevelController;

void InGamePanel::Open(TillerNavigation::PanelParamsPtr panelParams) {
    PanelView::Open(std::move(panelParams));
    Subscribe();
    LayOutForLevel();
}

void InGamePanel::Close() {
    Unsubscribe();
    PanelView::Close();
}

void InGamePanel::OnDestroy() {
    // Covers a panel destroyed while still open, whose handlers would otherwise be called on a
    // dead object.
    Unsubscribe();
}

void InGamePanel::Subscribe() {
    // Opening twice without a Close would otherwise overwrite the tokens, leaving the earlier
    // handlers impossible to remove and each event handled twice.
    Unsubscribe();
    _levelStartedToken = LevelBehaviour::Started.Add([this] { LayOutForLevel(); });
    _gameStartedToken = InLevelController::GameStarted.Add([this] { OnGameStarted(); });
    _gameEndedToken =
        InLevelController::GameEnded.Add([this](bool isSuccess) { OnGameEnded(isSuccess); });
}

void InGamePanel::Unsubscribe() {
    // The exchange zeroes the member while handing over the old token, so a second call, such as
    // OnDestroy after Close, does not pass a stale token.
    LevelBehaviour::Started.Remove(std::exchange(_levelStartedToken, 0));
    InLevelController::GameStarted.Remove(std::exchange(_gameStartedToken, 0));
    InLevelController::GameEnded.Remove(std::exchange(_gameEndedToken, 0));
}

void InGamePanel::LayOutForLevel() {
    const PlayerData& data = PlayerData::Instance();
    const LevelController* levels = LevelController::Instance();
    // Without a LevelController the level is treated as a runner level. With a drag level of 2 and
    // a player level of 7, the label reads "LEVEL 2" in a race and "LEVEL 7" otherwise.
    const bool isDragRace = levels && levels->IsLoadingDragLevel();
    if (Platform::Text* label = _levelText.Get())
        label->SetText("LEVEL " +
                       std::to_string(isDragRace ? data.DragLevel() : data.PlayerLevel()));
    SetShown(_runnerGroup.Get(), !isDragRace);
    SetShown(_dragGroup.Get(), isDragRace);
    SetShown(_upgradePanel.Get(), !isDragRace && isUpgradeAvailable);
    if (TransitionButton* button = _transitionButton.Get()) {
        button->GetGameObject().SetActive(!isDragRace);
        if (!isDragRace)
            button->UpdateButton();
    }
    ShowExperience(false);
    if (DragProgressBar* bar = _dragProgressBar.Get())
        bar->Initialize();
}

void InGamePanel::OnGameStarted() {
    // When the flag is false, LayOutForLevel has already hidden the panel, so there is nothing to
    // do here.
    if (isUpgradeAvailable)
        SetShown(_upgradePanel.Get(), false);
    if (TransitionButton* button = _transitionButton.Get())
        button->GetGameObject().SetActive(false);
    ShowExperience(true);
}

void InGamePanel::OnGameEnded(bool isSuccess) {
    ShowExperience(false);
    if (Compliment* compliment = _compliment.Get(); compliment && isSuccess)
        compliment->ShootRandomWord(nullptr, nullptr);
}

void InGamePanel::ShowExperience(bool shown) {
    if (ExperienceUI* experience = _experienceUI.Get())
        experience->SetVisualsActive(shown);
}

void InGamePanel::SetShown(Platform::GameObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}

void InGamePanel::Reflect(Platform::FieldVisitor& visitor) {
    // The base call keeps PanelView's own fields among those visited.
    PanelView::Reflect(visitor);
    Platform::Field(visitor, "_levelText", _levelText);
    Platform::Field(visitor, "_upgradePanel", _upgradePanel);
    Platform::Field(visitor, "_runnerGroup", _runnerGroup);
    Platform::Field(visitor, "_dragGroup", _dragGroup);
    Platform::Field(visitor, "_experienceUI", _experienceUI);
    Platform::Field(visitor, "_transitionButton", _transitionButton);
    Platform::Field(visitor, "isUpgradeAvailable", isUpgradeAvailable);
    Platform::Field(visitor, "_dragProgressBar", _dragProgressBar);
    Platform::Field(visitor, "_compliment", _compliment);
}

}  // namespace Brisa::Game
