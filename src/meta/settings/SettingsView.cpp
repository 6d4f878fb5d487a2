/*
 * Lets one button open and close the settings container. _isOpen, not the container's own active
 * state, decides what the next click does.
 */
#include "meta/settings/SettingsView.h"

#include <utility>

#include "platform/core/FieldVisitor.h"

namespace Brisa::Game {

void SettingsView::OnEnable() {
    if (Platform::Button* button = _toggleSettingsButton.Get())
        _clickListener = button->OnClick().AddListener([this] { OnSettingsButtonClicked(); });
}

void SettingsView::OnDisable() {
    if (Platform::Button* button = _toggleSettingsButton.Get())
        button->OnClick().RemoveListener(std::exchange(_clickListener, 0));
}

void SettingsView::ToggleSettingsMenu() {
    // Uses the opposite of _isOpen before the flip: a closed menu (false) activates the container,
    // then _isOpen becomes true. The flag flips even when no container is set.
    if (Platform::GameObject* container = _settingsContainer.Get())
        container->SetActive(!_isOpen);
    _isOpen = !_isOpen;
}

void SettingsView::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_toggleSettingsButton", _toggleSettingsButton);
    Platform::Field(visitor, "_settingsContainer", _settingsContainer);
}

}  // namespace Brisa::Game
