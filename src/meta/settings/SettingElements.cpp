/*
 * Binds three toggles to their player data flags and controller switches. StoredSettingElement
 * flips the cached state, and the virtual Apply passes it to the switch of the concrete toggle.
 */
#include "meta/settings/SettingElements.h"

#include "flow/GameController.h"
#include "stats/PlayerData.h"

namespace Brisa::Game {

void StoredSettingElement::ToggleSetting() {
    _isEnabled = !_isEnabled;
    // Runs after the flip, so Apply receives the new state: a toggle that was off passes true. The
    // controller must exist by then, as its instance is dereferenced here.
    Apply(*GameController::Instance(), _isEnabled);
}

bool SoundSettingElement::ReadStored() const {
    return PlayerData::Instance().SoundEnabled();
}
void SoundSettingElement::Apply(GameController& controller, bool isOn) const {
    controller.SwitchSound(isOn);
}

bool HapticSettingElement::ReadStored() const {
    return PlayerData::Instance().VibrationEnabled();
}
void HapticSettingElement::Apply(GameController& controller, bool isOn) const {
    controller.SwitchVibration(isOn);
}

bool BatterySaverSettingElement::ReadStored() const {
    return PlayerData::Instance().BatterySaverEnabled();
}
void BatterySaverSettingElement::Apply(GameController& controller, bool isOn) const {
    controller.SwitchBatterySaver(isOn);
}

}  // namespace Brisa::Game
