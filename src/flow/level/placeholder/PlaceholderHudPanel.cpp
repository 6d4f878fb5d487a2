#include "flow/level/placeholder/PlaceholderHudPanel.h"

#include <string>

#include "flow/level/DragLevelUnlockLevels.h"
#include "flow/level/LevelBehaviour.h"
#include "flow/level/LevelController.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "stats/PlayerData.h"

namespace Brisa::Game {

void PlaceholderHudPanel::Open(TillerNavigation::PanelParamsPtr panelParams) {
    PanelView::Open(std::move(panelParams));
    Refresh();
}

void PlaceholderHudPanel::OnEnable() {
    _startedToken = LevelBehaviour::Started.Add([this] { Refresh(); });
    if (_dragButton)
        _dragClick = _dragButton->onClick().AddListener([this] { OnDragButtonClicked(); });
}

void PlaceholderHudPanel::OnDisable() {
    LevelBehaviour::Started.Remove(_startedToken);
    if (_dragButton)
        _dragButton->onClick().RemoveListener(_dragClick);
}

void PlaceholderHudPanel::Refresh() {
    const PlayerData& data = PlayerData::Instance();
    LevelController* controller = LevelController::instance();
    const bool isDragRace = controller->IsLoadingDragLevel();
    if (_levelText)
        _levelText->SetText("LEVEL " +
                            std::to_string(isDragRace ? data.DragLevel() : data.PlayerLevel()));
    if (_experienceUI)
        _experienceUI->SetVisualsActive(!isDragRace);
    if (_dragButton) {
        bool unlocked = DragLevelUnlockLevels::GetLevelRequirementForDrag(data.DragLevel()) <
                        data.PlayerLevel();
        _dragButton->gameObject().SetActive(!isDragRace && unlocked &&
                                            !controller->DragLevels().empty());
    }
}

void PlaceholderHudPanel::OnDragButtonClicked() {
    _dragButton->gameObject().SetActive(false);
    LevelController::instance()->SwitchToDragVariant();
}

void PlaceholderHudPanel::Reflect(Platform::FieldVisitor& visitor) {
    PanelView::Reflect(visitor);
    Platform::Field(visitor, "_levelText", _levelText);
    Platform::Field(visitor, "_dragButton", _dragButton);
    Platform::Field(visitor, "_experienceUI", _experienceUI);
}

}  // namespace Brisa::Game
