#pragma once
// The settings menu's toggles: each reads its state from the player data and applies a
// flip through the game controller, which switches the player and stores the value.
//
//   toggle                      reads (PlayerData)     applies (GameController)
//   SoundSettingElement         SoundEnabled           SwitchSound
//   HapticSettingElement        VibrationEnabled       SwitchVibration
//   BatterySaverSettingElement  BatterySaverEnabled    SwitchBatterySaver (30 fps cap)
//
// Editor fields: those of BaseSettingElement.

#include "meta/settings/BaseSettingElement.h"
#include "platform/resources/ComponentRegistry.h"

namespace Brisa::Game {

class GameController;

// The part the three toggles share: read a stored flag, apply a flip through the
// controller's switch.
class StoredSettingElement : public BaseSettingElement {
public:
    void UpdateIsEnable() override { _isEnabled = ReadStored(); }
    void ToggleSetting() override;

protected:
    virtual bool ReadStored() const = 0;
    virtual void Apply(GameController& controller, bool isOn) const = 0;
};

class SoundSettingElement : public StoredSettingElement {
protected:
    bool ReadStored() const override;
    void Apply(GameController& controller, bool isOn) const override;
};

inline const Platform::ComponentType<SoundSettingElement> kSoundSettingElementComponentType{
    "SoundSettingElement"};

class HapticSettingElement : public StoredSettingElement {
protected:
    bool ReadStored() const override;
    void Apply(GameController& controller, bool isOn) const override;
};

inline const Platform::ComponentType<HapticSettingElement> kHapticSettingElementComponentType{
    "HapticSettingElement"};

class BatterySaverSettingElement : public StoredSettingElement {
protected:
    bool ReadStored() const override;
    void Apply(GameController& controller, bool isOn) const override;
};

inline const Platform::ComponentType<BatterySaverSettingElement>
    kBatterySaverSettingElementComponentType{"BatterySaverSettingElement"};

}  // namespace Brisa::Game
