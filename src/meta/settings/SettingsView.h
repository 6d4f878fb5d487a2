#pragma once
// SettingsView: the settings menu of the HUD. One button opens and closes a container that
// holds the setting toggles.
//
// While active it listens to _toggleSettingsButton; each click toggles the menu: the
// container becomes active when the menu was closed and inactive when it was open, then
// the menu's state flips. The menu starts closed (the container should start inactive).
// Becoming inactive drops this view's own listener; other listeners of the button stay.
//
// Editor fields: "_toggleSettingsButton" (Button), "_settingsContainer" (GameObject).

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace Brisa::Game {

class SettingsView : public Platform::Behaviour {
public:
    void OnSettingsButtonClicked() { ToggleSettingsMenu(); }
    void ToggleSettingsMenu();
    bool IsOpen() const { return _isOpen; }

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    Platform::Ref<Platform::Button> _toggleSettingsButton;
    Platform::Ref<Platform::GameObject> _settingsContainer;
    bool _isOpen = false;
    Platform::ListenerId _clickListener = 0;
};

inline const Platform::ComponentType<SettingsView> kSettingsViewComponentType{"SettingsView"};

}  // namespace Brisa::Game
