/*
 * Keeps a button and its label in step with the player's progress and turns a press into a switch
 * to the drag variant. UpdateButton restarts the label's pulse, sets the text and installs the
 * click handler, which runs SwitchToDrag. The remembered scale and the listener id carry over from
 * one update to the next.
 */
#include "drag/TransitionButton.h"

#include <string>

#include "flow/level/DragLevelUnlockLevels.h"
#include "flow/level/LevelController.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"
#include "stats/PlayerData.h"

namespace Brisa::Game {

void TransitionButton::Start() {
    RememberTextScale();
}

// The flag makes the first call win. A later call could catch the label in mid-pulse and take the
// enlarged scale for the initial one.
void TransitionButton::RememberTextScale() {
    if (_hasInitialTextScale)
        return;
    if (_transitionInfo)
        _initialTextScale = _transitionInfo->GetTransform().LocalScale();
    _hasInitialTextScale = true;
}

void TransitionButton::OnDisable() {
    // After this the button has no way to reach SwitchToDrag until UpdateButton runs again, so
    // enabling the object is not enough.
    if (_transitionButton)
        _transitionButton->OnClick().RemoveAllListeners();
    _clickListener = 0;
}

void TransitionButton::UpdateButton() {
    RememberTextScale();
    RestartPulse();
    const PlayerData& data = PlayerData::Instance();
    const int requirement = DragLevelUnlockLevels::GetLevelRequirementForDrag(data.DragLevel());
    // The comparison is strict: with a requirement of 4, a player at level 4 reads "Unlocks at
    // Lv.5", and level 5 makes the button available.
    const bool available = requirement < data.PlayerLevel();
    if (_transitionInfo)
        _transitionInfo->SetText(available ? "Available"
                                           : "Unlocks at Lv." + std::to_string(requirement + 1));
    if (!_transitionButton)
        return;
    _transitionButton->SetInteractable(available);
    // Without this removal, repeated updates would pile up listeners and one press would run
    // SwitchToDrag several times.
    _transitionButton->OnClick().RemoveListener(_clickListener);
    _clickListener = _transitionButton->OnClick().AddListener([this] { SwitchToDrag(); });
}

void TransitionButton::RestartPulse() {
    if (!_transitionInfo)
        return;
    Platform::Transform& label = _transitionInfo->GetTransform();
    // The looping sequence does not end by itself, so the previous one is killed first. The
    // SetTarget call below is what lets this Kill find it.
    Platform::Tween::Kill(label);
    label.SetLocalScale(_initialTextScale);
    Platform::Tween::Sequence()
        .Append(
            Platform::Tween::Scale(label, PulseScale, PulseTime).SetEase(Platform::Ease::Linear))
        .Append(Platform::Tween::Scale(label, 1.0f, PulseTime).SetEase(Platform::Ease::Linear))
        .SetLoops(-1)
        .SetTarget(label);
}

void TransitionButton::SwitchToDrag() {
    // Raised before the level controller is asked, so listeners such as the tap prompt have
    // already reacted when the switch is requested.
    TransitionStarted.Invoke();
    if (LevelController* levels = LevelController::Instance())
        levels->SwitchToDragVariant();
    if (_transitionButton)
        _transitionButton->GetGameObject().SetActive(false);
}

void TransitionButton::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_transitionButton", _transitionButton);
    Platform::Field(visitor, "_transitionInfo", _transitionInfo);
}

}  // namespace Brisa::Game
