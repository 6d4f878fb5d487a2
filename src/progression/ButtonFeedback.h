#pragma once
// The sound and motion of a button press, on the button's own object.
//
// ButtonSound: every click on an interactable Selectable of this object plays `_click`.
// It is a click handler of its own, not an onClick listener, so views that drop all their
// button's listeners (the upgrade rows do when they close) do not drop the sound.
//
// UpgradeButtonFeedback: the buy button of an upgrade row (an UpgradeElement on this
// object or a parent).
//   - A tap the row cannot act on because the balance is short — the button is not
//     interactable and the upgrade is not maxed, both as they were when the finger went
//     down — shakes the button (a rock of `_shakeAngle` degrees about z over
//     `_shakeDuration` s of real time, ending upright), plays `_refusedSound` and raises
//     GameController's insufficient-funds notification, which shakes the currency
//     counter. A tap on a maxed row does nothing.
//   - Every purchase of the row's upgrade (UpgradeContainer::UpgradedStat while enabled)
//     plays `_purchaseSound`.
// The state is read at the down because the purchase itself runs on the same click and
// may leave the button non-interactable: that tap was a purchase, not a refusal.
//
// Editor fields: ButtonSound "_click"; UpgradeButtonFeedback "_refusedSound",
// "_purchaseSound" (SoundCues), "_shakeAngle" (12), "_shakeDuration" (0.35).

#include "flow/SoundCue.h"
#include "framework/utils/Event.h"
#include "platform/core/Component.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/PointerEvents.h"
#include "progression/UpgradeElement.h"
#include "progression/UpgradeType.h"

namespace Brisa::Game {

class ButtonSound : public Platform::Behaviour, public Platform::IPointerClickHandler {
public:
    void OnPointerClick(Platform::PointerEventData& eventData) override;
    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    SoundCue _click;
};

inline const Platform::ComponentType<ButtonSound> kButtonSoundComponentType{"ButtonSound"};

class UpgradeButtonFeedback : public Platform::Behaviour,
                              public Platform::IPointerDownHandler,
                              public Platform::IPointerClickHandler {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(Platform::PointerEventData& eventData) override;
    void OnPointerClick(Platform::PointerEventData& eventData) override;
    // The refusal on its own: shake, sound, the insufficient-funds notification.
    void Refuse();
    bool IsShaking() const;
    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    bool CannotAfford() const;
    void OnUpgraded(UpgradeType type);

    SoundCue _refusedSound;
    SoundCue _purchaseSound;
    float _shakeAngle = 12.0f;
    float _shakeDuration = 0.35f;
    Platform::Ref<UpgradeElement> _element;
    Platform::Quaternion _restingRotation{1, 0, 0, 0};
    Platform::TweenHandle _shake;
    bool _refusedAtDown = false;
    TillerUtils::EventToken _upgradedToken = 0;
};

inline const Platform::ComponentType<UpgradeButtonFeedback> kUpgradeButtonFeedbackComponentType{
    "UpgradeButtonFeedback"};

}  // namespace Brisa::Game
