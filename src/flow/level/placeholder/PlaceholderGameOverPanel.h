#pragma once
// PlaceholderGameOverPanel: a minimal "GameOverPanel" until the game over panel exists. It
// shows the headline ("Race Won!" / "Race Lost!" after a drag race, "LEVEL COMPLETED!"
// after a runner level) and "+" with the reward of its GameOverPanelParams, and has one
// continue button. A press, handled once per opening:
//   1. credits the reward (EarnCurrency) when it is not 0;
//   2. disposes the finished level;
//   3. after a won drag race raises DragLevel by 1;
//   4. loads PlayerLevel + 1 after a runner level, the same PlayerLevel after a drag race
//      (the level flow then closes this panel behind its cover).
// Opened with parameters of another kind it shows no amount and pays nothing.
//
// Editor fields: "_headlineText", "_amountText" (Text), "_continueButton" (Button).

#include <memory>

#include "flow/level/GameOverPanelParams.h"
#include "navigation/PanelView.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace Brisa::Game {

class PlaceholderGameOverPanel : public TillerNavigation::PanelView {
public:
    using PanelView::Open;

    void Open(TillerNavigation::PanelParamsPtr panelParams) override;
    void OnContinueClicked();

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    Platform::Ref<Platform::Text> _headlineText;
    Platform::Ref<Platform::Text> _amountText;
    Platform::Ref<Platform::Button> _continueButton;
    std::shared_ptr<GameOverPanelParams> _panelParams;
    bool _isPressed = false;
    Platform::ListenerId _continueClick = 0;
};

}  // namespace Brisa::Game
