#include "app/Autoplay.h"

#include <array>
#include <memory>

#include "flow/input/InputController.h"
#include "flow/level/GameOverPanelParams.h"
#include "flow/level/LevelBehaviour.h"
#include "flow/level/LevelController.h"
#include "navigation/Nav.h"
#include "navigation/PanelManager.h"
#include "navigation/PopupManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Selectable.h"
#include "stats/PlayerData.h"

namespace Brisa::App {
namespace {

using Game::LevelController;
using TillerNavigation::Nav;

constexpr int kPointerId = 0;

bool CanBePressed(const Platform::Button& button) {
    return button.isActiveAndEnabled() && button.IsInteractable() &&
           dynamic_cast<const Platform::RectTransform*>(&button.transform()) != nullptr;
}

}  // namespace

std::string FinishedLevel::ToLine() const {
    std::string line = "level " + std::to_string(level);
    if (dragRace)
        line += ", drag race " + std::to_string(dragLevel);
    line += " (" + levelTemplate + "): " + (isSuccess ? "won" : "lost");
    line += ", reward " + std::to_string(reward);
    line += ", currency " + std::to_string(currencyBefore) + " -> " + std::to_string(currencyAfter);
    return line;
}

AutoplayDriver::AutoplayDriver(AutoplaySettings settings) : _settings(std::move(settings)) {
    _startedToken = Game::LevelBehaviour::Started.Add([this] { OnLevelStarted(); });
}

AutoplayDriver::~AutoplayDriver() {
    Game::LevelBehaviour::Started.Remove(_startedToken);
}

void AutoplayDriver::OnShutdown() {
    Game::LevelBehaviour::Started.Remove(_startedToken);
    _startedToken = 0;
}

void AutoplayDriver::EndOfFrame() {
    Target target = ChooseTarget();
    if (_lastPressed && target.button != _lastPressed)
        _lastPressed.Reset();
    if (target.button && target.button == _lastPressed)
        target = Target{};
    if (!target.IsSet() || target.object != _watched.object) {
        _watched = target;
        _watchedFrames = target.IsSet() ? 1 : 0;
        return;
    }
    _watched.point = target.point;
    if (++_watchedFrames < _settings.reactionFrames)
        return;
    Act(_watched);
    _watched = Target{};
    _watchedFrames = 0;
}

AutoplayDriver::Target AutoplayDriver::ChooseTarget() {
    if (TillerNavigation::PopupManager* popups = Nav::Popup()) {
        if (TillerNavigation::ContentBase* popup = popups->ActiveView.Get())
            return PressableButtonIn(popup->gameObject());
    }
    TillerNavigation::PanelManager* panels = Nav::Panel();
    TillerNavigation::ContentBase* panel = panels ? panels->ActiveView.Get() : nullptr;
    if (!panel)
        return {};
    if (panels->CompareActiveContentType(LevelController::InGamePanelType))
        return CatcherTap();
    return PressableButtonIn(panel->gameObject());
}

AutoplayDriver::Target AutoplayDriver::PressableButtonIn(Platform::GameObject& view) const {
    for (Platform::Button* button : view.GetComponentsInChildren<Platform::Button>()) {
        if (!CanBePressed(*button))
            continue;
        auto& rect = static_cast<Platform::RectTransform&>(button->transform());
        Platform::Vector2 centre = rect.GetScreenRect().center();
        if (IsTopTarget(button->gameObject(), centre))
            return Target{&button->gameObject(), button, centre};
    }
    return {};
}

AutoplayDriver::Target AutoplayDriver::CatcherTap() const {
    LevelController* levels = LevelController::instance();
    Game::LevelBehaviour* level = levels ? levels->CurrentLevel() : nullptr;
    Game::InputController* input = Game::InputController::instance();
    if (!level || level->IsCompleted() || _tappedLevel == level || !input->IsActive())
        return {};
    Platform::Image* catcher = input->GetRaycastCatcher();
    if (!catcher)
        return {};
    const Platform::Vector2 screen = Platform::Screen::size();
    const std::array<Platform::Vector2, 4> candidates{
        Platform::Vector2{0.5f, 0.4f}, Platform::Vector2{0.5f, 0.6f}, Platform::Vector2{0.3f, 0.3f},
        Platform::Vector2{0.7f, 0.7f}};
    for (const Platform::Vector2& at : candidates) {
        Platform::Vector2 point{at.x * screen.x, at.y * screen.y};
        if (IsTopTarget(catcher->gameObject(), point))
            return Target{&catcher->gameObject(), nullptr, point};
    }
    return {};
}

bool AutoplayDriver::IsTopTarget(const Platform::GameObject& object,
                                 const Platform::Vector2& point) const {
    Platform::EventSystem* events = Platform::EventSystem::Current();
    if (!events)
        return false;
    std::vector<Platform::RaycastResult> hits = events->RaycastAll(point);
    if (hits.empty() || !hits.front().IsValid())
        return false;
    return hits.front().gameObject->transform().IsChildOf(object.transform());
}

void AutoplayDriver::Act(const Target& target) {
    Platform::EventSystem* events = Platform::EventSystem::Current();
    if (!events)
        return;
    if (target.button) {
        if (Nav::Panel() &&
            Nav::Panel()->CompareActiveContentType(Game::GameOverPanelParams::PanelContentType))
            RememberFinishingLevel();
        _lastPressed = target.button;
    } else {
        LevelController* levels = LevelController::instance();
        _tappedLevel = levels ? levels->CurrentLevel() : nullptr;
    }
    events->PointerDown(kPointerId, target.point);
    events->PointerUp(kPointerId, target.point);
}

void AutoplayDriver::RememberFinishingLevel() {
    const Game::PlayerData& data = Game::PlayerData::Instance();
    const LevelController* levels = LevelController::instance();
    auto params = std::dynamic_pointer_cast<Game::GameOverPanelParams>(Nav::Panel()->ActiveParams);
    _finishing = FinishedLevel{};
    _finishing.level = data.PlayerLevel();
    _finishing.dragRace = levels->IsLoadingDragLevel();
    _finishing.dragLevel = data.DragLevel();
    _finishing.levelTemplate = levels->CurrentTemplate();
    _finishing.isSuccess = params && params->IsSuccess();
    _finishing.reward = params ? params->EarnedCoin() : 0;
    _finishing.currencyBefore = data.CurrencyAmount();
    _hasFinishingLevel = true;
}

void AutoplayDriver::OnLevelStarted() {
    if (!_hasFinishingLevel)
        return;
    _hasFinishingLevel = false;
    _finishing.currencyAfter = Game::PlayerData::Instance().CurrencyAmount();
    _finished.push_back(_finishing);
    if (_settings.printLine)
        _settings.printLine(_finishing.ToLine());
    if (_settings.levels > 0 && static_cast<int>(_finished.size()) >= _settings.levels)
        Platform::Engine::Current().Quit();
}

}  // namespace Brisa::App
