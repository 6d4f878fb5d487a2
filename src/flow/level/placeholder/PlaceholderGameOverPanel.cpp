/*
 * Shows the result of a level and, on continue, pays it out and moves on. Open keeps the
 * parameters and arms the button again; OnContinueClicked uses them for the reward and the next
 * level. Both read the controller's drag flag, which describes the ended level until LoadLevel
 * clears it.
 */
#include "flow/level/placeholder/PlaceholderGameOverPanel.h"

#include <limits>

#include "flow/level/LevelController.h"
#include "platform/core/FieldVisitor.h"
#include "progression/KiloFormat.h"
#include "stats/PlayerData.h"

namespace Brisa::Game {

void PlaceholderGameOverPanel::Open(TillerNavigation::PanelParamsPtr panelParams) {
    PanelView::Open(panelParams);
    // Null for parameters of another kind or none at all. Later uses test for that, and a race
    // then reads as lost.
    _panelParams = std::dynamic_pointer_cast<GameOverPanelParams>(panelParams);
    _isPressed = false;
    const bool isDragRace = LevelController::instance()->IsLoadingDragLevel();
    const bool isSuccess = _panelParams && _panelParams->IsSuccess();
    if (_headlineText)
        _headlineText->SetText(isDragRace ? (isSuccess ? "Race Won!" : "Race Lost!")
                                          : "LEVEL COMPLETED!");
    if (_amountText)
        _amountText->SetText(
            _panelParams ? "+" + KiloFormatter::KiloFormat(_panelParams->EarnedCoin()) : "");
    if (_continueButton)
        _continueButton->SetInteractable(true);
}

void PlaceholderGameOverPanel::OnContinueClicked() {
    if (_isPressed)
        return;
    // Set before the work below, so that a second click cannot pay the reward or advance the level
    // again.
    _isPressed = true;
    if (_continueButton)
        _continueButton->SetInteractable(false);
    PlayerData& data = PlayerData::Instance();
    const int reward = _panelParams ? _panelParams->EarnedCoin() : 0;
    if (reward != 0)
        data.EarnCurrency(reward);
    LevelController* controller = LevelController::instance();
    // Kept in a local because LoadLevel clears the flag, while the choice of the next level still
    // needs it.
    const bool wasDragRace = controller->IsLoadingDragLevel();
    controller->Dispose();
    if (wasDragRace && _panelParams && _panelParams->IsSuccess())
        data.SetDragLevel(data.DragLevel() + 1);
    const int level = data.PlayerLevel();
    // At the largest int, level + 1 would overflow, so the same number is loaded again.
    const bool atLastNumber = level == std::numeric_limits<int>::max();
    controller->LoadLevel(wasDragRace || atLastNumber ? level : level + 1);
}

void PlaceholderGameOverPanel::OnEnable() {
    if (_continueButton)
        _continueClick = _continueButton->onClick().AddListener([this] { OnContinueClicked(); });
}

void PlaceholderGameOverPanel::OnDisable() {
    if (_continueButton)
        _continueButton->onClick().RemoveListener(_continueClick);
}

void PlaceholderGameOverPanel::Reflect(Platform::FieldVisitor& visitor) {
    PanelView::Reflect(visitor);
    Platform::Field(visitor, "_headlineText", _headlineText);
    Platform::Field(visitor, "_amountText", _amountText);
    Platform::Field(visitor, "_continueButton", _continueButton);
}

}  // namespace Brisa::Game
