/*
 * Answers presses with sound and motion. For an upgrade button, the pointer-down handler records
 * whether the press is a refusal and the click handler consumes that record, while purchases
 * arrive separately through a static event subscribed to only while the component is enabled. The
 * shake always works from the rotation stored in Awake.
 */
#include "progression/ButtonFeedback.h"

#include <utility>

#include "flow/GameController.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Selectable.h"
#include "progression/UpgradeContainer.h"

namespace Brisa::Game {

void ButtonSound::OnPointerClick(Platform::PointerEventData&) {
    // An object without a Selectable also plays the sound; only a non-interactable one silences
    // it.
    auto* selectable = GetComponent<Platform::Selectable>();
    if (!selectable || selectable->Interactable())
        _click.Play();
}

void ButtonSound::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_click", _click);
}

void UpgradeButtonFeedback::Awake() {
    _element = GetComponentInParent<UpgradeElement>();
    // Read before any shake has run, so this is the upright pose that Refuse and OnDisable return
    // to.
    _restingRotation = GetTransform().LocalRotation();
}

void UpgradeButtonFeedback::OnEnable() {
    _upgradedToken = UpgradeContainer::UpgradedStat.Add([this](UpgradeType t) { OnUpgraded(t); });
}

void UpgradeButtonFeedback::OnDisable() {
    // The listener captures this, so it must not outlast the enabled state; the exchange clears
    // the token in the same step.
    UpgradeContainer::UpgradedStat.Remove(std::exchange(_upgradedToken, 0));
    // The tween is stopped first, or it could tilt the button again after the reset.
    _shake.Kill();
    GetTransform().SetLocalRotation(_restingRotation);
}

bool UpgradeButtonFeedback::CannotAfford() const {
    auto* button = GetComponent<Platform::Selectable>();
    UpgradeContainer* upgrades = UpgradeContainer::Instance();
    // If any piece is missing, the press does not count as a refusal.
    if (!_element || !button || button->Interactable() || !upgrades)
        return false;
    return !upgrades->IsMaxed(_element->Type());
}

void UpgradeButtonFeedback::OnPointerDown(Platform::PointerEventData&) {
    // Each down overwrites the flag, so a press released elsewhere cannot affect the next one.
    _refusedAtDown = CannotAfford();
}

void UpgradeButtonFeedback::OnPointerClick(Platform::PointerEventData&) {
    // Clearing the flag while reading it gives at most one refusal per down.
    if (std::exchange(_refusedAtDown, false))
        Refuse();
}

void UpgradeButtonFeedback::Refuse() {
    _shake.Kill();
    Platform::Transform& self = GetTransform();
    // A second refusal may interrupt a shake halfway; starting from rest keeps tilts from adding
    // up.
    self.SetLocalRotation(_restingRotation);
    _shake = Platform::Tween::PunchRotation(self, Platform::Vector3(0, 0, _shakeAngle),
                                            _shakeDuration, 12.0f, 0.6f)
                 .SetUpdate(true);
    _refusedSound.Play();
    // What GameController::StateInsufficientFunds raises, without bringing a game
    // controller to life where a scene has none.
    GameController::InsufficientFundOccured.Invoke();
}

bool UpgradeButtonFeedback::IsShaking() const {
    return _shake.IsPlaying();
}

void UpgradeButtonFeedback::OnUpgraded(UpgradeType type) {
    // The event reports upgrades of every type, so other rows' purchases are filtered out here.
    if (_element && _element->Type() == type)
        _purchaseSound.Play();
}

void UpgradeButtonFeedback::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_refusedSound", _refusedSound);
    Platform::Field(visitor, "_purchaseSound", _purchaseSound);
    Platform::Field(visitor, "_shakeAngle", _shakeAngle);
    Platform::Field(visitor, "_shakeDuration", _shakeDuration);
}

}  // namespace Brisa::Game
