/*
 * Runs the garage screen from three components that meet through the panel manager and global
 * events. GarageButton asks for the garage panel, whose OnEnable and OnDisable then switch the
 * world and the covered prompts, while MergeTableTouch forwards drags to the input controller.
 * Listeners are added on enable and removed on disable, with 0 in a stored id meaning that none is
 * held.
 */
#include "assembly/merge/GaragePanel.h"

#include <memory>
#include <utility>

#include "flow/input/InputController.h"
#include "flow/level/LevelBehaviour.h"
#include "flow/level/LevelController.h"
#include "navigation/Nav.h"
#include "navigation/PanelManager.h"
#include "platform/core/FieldVisitor.h"
#include "runner/controllers/InLevelController.h"

namespace Brisa::Merge {

using TillerNavigation::Nav;

void GaragePanel::OpenAtNextLevelStart() {
    // The listener has to know its own token to remove itself, but Add returns it only after the
    // lambda is made. Both therefore share one heap value, filled in before the event can fire
    // later.
    auto token = std::make_shared<TillerUtils::EventToken>(0);
    *token = Game::LevelBehaviour::Started.Add([token] {
        Game::LevelBehaviour::Started.Remove(*token);
        if (TillerNavigation::PanelManager* panels = Nav::Panel())
            panels->ChangePanel(ContentType);
    });
}

// Only asks for the panel change; the world and the prompts are put back by OnDisable.
void GaragePanel::Back() {
    if (TillerNavigation::PanelManager* panels = Nav::Panel())
        panels->ChangePanel(Game::LevelController::InGamePanelType);
}

void GaragePanel::OnEnable() {
    if (_garageWorld)
        _garageWorld->SetActive(true);
    CoverPrompts();
    if (_backButton && _backListener == 0)
        _backListener = _backButton->OnClick().AddListener([this] { Back(); });
}

void GaragePanel::OnDisable() {
    // The exchange resets the id to 0, which lets the next OnEnable add the listener again.
    if (_backButton)
        _backButton->OnClick().RemoveListener(std::exchange(_backListener, 0));
    UncoverPrompts();
    if (_garageWorld)
        _garageWorld->SetActive(false);
}

void GaragePanel::CoverPrompts() {
    // Restores first in case a cover is still in force. Otherwise a second pass would save the
    // alpha 0 set by the first as the original, and the prompts would stay invisible after
    // closing.
    UncoverPrompts();
    for (const auto& group : _coveredWhileOpen) {
        if (!group)
            continue;
        _covered.push_back({group, group->Alpha(), group->BlocksRaycasts()});
        group->SetAlpha(0.0f);
        group->SetBlocksRaycasts(false);
    }
}

void GaragePanel::UncoverPrompts() {
    // Puts back the saved values, not fixed ones: a prompt caught at alpha 0.6 returns to 0.6.
    // Groups that vanished meanwhile are skipped.
    for (const CoveredState& state : _covered) {
        if (!state.group)
            continue;
        state.group->SetAlpha(state.alpha);
        state.group->SetBlocksRaycasts(state.blocksRaycasts);
    }
    _covered.clear();
}

void GaragePanel::Reflect(Platform::FieldVisitor& visitor) {
    PanelView::Reflect(visitor);
    Platform::Field(visitor, "_garageWorld", _garageWorld);
    Platform::Field(visitor, "_backButton", _backButton);
    Platform::Field(visitor, "_coveredWhileOpen", _coveredWhileOpen);
}

void GarageButton::OnEnable() {
    _startedToken = Game::LevelBehaviour::Started.Add([this] {
        Game::LevelController* levels = Game::LevelController::Instance();
        SetShown(levels && !levels->IsLoadingDragLevel());
    });
    _gameStartedToken = Runner::InLevelController::GameStarted.Add([this] { SetShown(false); });
    Runner::InLevelController* run = Runner::InLevelController::Instance();
    // The level may have started before this component was enabled, and its event is then past, so
    // the first state is read from the run itself.
    SetShown(run && run->IsWaitingForFirstTap());
    if (_button && _clickListener == 0)
        _clickListener = _button->OnClick().AddListener([] { OpenGarage(); });
}

void GarageButton::OnDisable() {
    Game::LevelBehaviour::Started.Remove(std::exchange(_startedToken, 0));
    Runner::InLevelController::GameStarted.Remove(std::exchange(_gameStartedToken, 0));
    if (_button)
        _button->OnClick().RemoveListener(std::exchange(_clickListener, 0));
}

// Switches the button's whole object. A GarageButton placed on that same object would be disabled
// with it and lose its event listeners.
void GarageButton::SetShown(bool shown) {
    if (_button)
        _button->GetGameObject().SetActive(shown);
}

void GarageButton::OpenGarage() {
    if (TillerNavigation::PanelManager* panels = Nav::Panel())
        panels->ChangePanel(GaragePanel::ContentType);
}

void GarageButton::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_button", _button);
}

void MergeTableTouch::OnBeginDrag(Platform::PointerEventData& eventData) {
    // Without an input controller the drag is dropped.
    if (Game::InputController* input = Game::InputController::Instance())
        input->ReceiveBeginDrag(eventData);
}

void MergeTableTouch::OnDrag(Platform::PointerEventData& eventData) {
    if (Game::InputController* input = Game::InputController::Instance())
        input->ReceiveDrag(eventData);
}

void MergeTableTouch::OnEndDrag(Platform::PointerEventData& eventData) {
    if (Game::InputController* input = Game::InputController::Instance())
        input->ReceiveEndDrag(eventData);
}

}  // namespace Brisa::Merge
