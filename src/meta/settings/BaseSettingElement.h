#pragma once
// BaseSettingElement: one on/off toggle of the settings menu. It shows one of two sprites
// for its state, reads the state from the player data whenever it becomes active (so it
// always shows what is stored when the menu opens), and on a press flips the state and
// hands it to the game controller, which applies and stores it.
//
//   becoming active    listen to _button, UpdateIsEnable (read the stored state), then
//                      UpdateElement
//   becoming inactive  drop its own listener of _button
//   OnButtonClicked    ToggleSetting (flip _isEnabled and apply it), then UpdateElement
//   UpdateElement      _image shows _enabledSprite when enabled, _disabledSprite otherwise
//   ToggleView         shows the other state's sprite and flips _isEnabled without applying
//                      anything (offered for a preview; the game does not use it)
// Derived toggles say where the state is stored and who applies it (SettingElements.h).
//
// Editor fields: "_button" (Button), "_image" (Image), "_enabledSprite",
// "_disabledSprite" (sprite paths).

#include <string>

#include "platform/core/Component.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace Brisa::Game {

class BaseSettingElement : public Platform::Behaviour {
public:
    bool IsEnabled() const { return _isEnabled; }
    void SetIsEnabled(bool isEnabled) { _isEnabled = isEnabled; }

    virtual void UpdateIsEnable() = 0;
    virtual void ToggleSetting() = 0;
    virtual void OnButtonClicked();
    void UpdateElement();
    void ToggleView();

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

protected:
    bool _isEnabled = false;

private:
    void ShowSprite(bool enabled);

    Platform::Ref<Platform::Button> _button;
    Platform::Ref<Platform::Image> _image;
    std::string _enabledSprite;
    std::string _disabledSprite;
    Platform::ListenerId _clickListener = 0;
};

}  // namespace Brisa::Game
