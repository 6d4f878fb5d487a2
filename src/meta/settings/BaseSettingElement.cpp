/*
 * Keeps a toggle's sprite in step with _isEnabled. Enabling the component reads the state and
 * draws it; a click runs the derived ToggleSetting and draws again.
 */
#include "meta/settings/BaseSettingElement.h"

#include <utility>

#include "platform/core/FieldVisitor.h"

namespace Brisa::Game {

void BaseSettingElement::OnEnable() {
    if (Platform::Button* button = _button.Get())
        _clickListener = button->OnClick().AddListener([this] { OnButtonClicked(); });
    // The read precedes the draw, since UpdateElement shows whatever _isEnabled holds at that
    // moment.
    UpdateIsEnable();
    UpdateElement();
}

void BaseSettingElement::OnDisable() {
    // std::exchange hands over the listener id and leaves 0 in the field, so a second disable does
    // not pass the old id again.
    if (Platform::Button* button = _button.Get())
        button->OnClick().RemoveListener(std::exchange(_clickListener, 0));
}

void BaseSettingElement::OnButtonClicked() {
    ToggleSetting();
    UpdateElement();
}

void BaseSettingElement::UpdateElement() {
    ShowSprite(_isEnabled);
}

void BaseSettingElement::ToggleView() {
    ShowSprite(!_isEnabled);
    _isEnabled = !_isEnabled;
}

void BaseSettingElement::ShowSprite(bool enabled) {
    if (Platform::Image* image = _image.Get())
        image->SetSprite(enabled ? _enabledSprite : _disabledSprite);
}

void BaseSettingElement::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_button", _button);
    Platform::Field(visitor, "_image", _image);
    Platform::Field(visitor, "_enabledSprite", _enabledSprite);
    Platform::Field(visitor, "_disabledSprite", _disabledSprite);
}

}  // namespace Brisa::Game
