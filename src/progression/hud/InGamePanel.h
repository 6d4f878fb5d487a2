#pragma once
// InGamePanel: the HUD shown while a level is played ("InGamePanel").
//
// Opening (the panel view's own opening first, which records the parameters and the
// content type the panel manager compares, then activates the panel) listens to the
// run's GameStarted and GameEnded and lays the panel out for the running level:
//   - _levelText: "LEVEL {n}" with DragLevel in a drag race, PlayerLevel otherwise;
//   - _runnerGroup active only in a runner level, _dragGroup only in a drag race;
//   - in a runner level, _upgradePanel shown when isUpgradeAvailable, and
//     _transitionButton shown and set up (UpdateButton); in a drag race both hidden;
//   - the experience bar's visuals hidden: a level opens on its start screen;
//   - _dragProgressBar.Initialize().
// While open it lays itself out again at every level start (LevelBehaviour::Started): a
// drag race replaces the runner level while the panel stays open (the panel manager does
// not reopen a panel that is shown), and without this the runner start screen, its
// upgrade area among it, would stay up in the race.
//   GameStarted  hide _upgradePanel (when isUpgradeAvailable) and _transitionButton, show
//                the experience bar's visuals;
//   GameEnded    hide the experience bar's visuals; after a won run the compliment word
//                pops up (_compliment, when set).
// Closing drops the three subscriptions and deactivates the panel.
//
// Every link is optional: a missing one is skipped.
//
// Editor fields: "_levelText" (Text), "_upgradePanel", "_runnerGroup", "_dragGroup"
// (GameObject), "_experienceUI" (ExperienceUI), "_transitionButton" (TransitionButton),
// "isUpgradeAvailable" (bool, true), "_dragProgressBar" (DragProgressBar), "_compliment"
// (Compliment).

#include "drag/DragProgressBar.h"
#include "drag/TransitionButton.h"
#include "framework/utils/Event.h"
#include "navigation/PanelParams.h"
#include "navigation/PanelView.h"
#include "platform/core/GameObject.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/ui/Text.h"
#include "progression/Compliment.h"
#include "progression/ExperienceUI.h"

namespace Brisa::Game {

class InGamePanelParams : public TillerNavigation::PanelParams {
public:
    static constexpr const char* PanelContentType = "InGamePanel";
    InGamePanelParams() : PanelParams(PanelContentType) {}
};

class InGamePanel : public TillerNavigation::PanelView {
public:
    using PanelView::Open;

    void Open(TillerNavigation::PanelParamsPtr panelParams) override;
    void Close() override;

    void OnDestroy() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    void Subscribe();
    void Unsubscribe();
    void LayOutForLevel();
    void OnGameStarted();
    void OnGameEnded(bool isSuccess);
    void ShowExperience(bool shown);
    static void SetShown(Platform::GameObject* object, bool shown);

    Platform::Ref<Platform::Text> _levelText;
    Platform::Ref<Platform::GameObject> _upgradePanel;
    Platform::Ref<Platform::GameObject> _runnerGroup;
    Platform::Ref<Platform::GameObject> _dragGroup;
    Platform::Ref<ExperienceUI> _experienceUI;
    Platform::Ref<TransitionButton> _transitionButton;
    bool isUpgradeAvailable = true;
    Platform::Ref<DragProgressBar> _dragProgressBar;
    Platform::Ref<Compliment> _compliment;
    TillerUtils::EventToken _levelStartedToken = 0;
    TillerUtils::EventToken _gameStartedToken = 0;
    TillerUtils::EventToken _gameEndedToken = 0;
};

inline const Platform::ComponentType<InGamePanel> kInGamePanelComponentType{"InGamePanel"};

}  // namespace Brisa::Game
