/*
 * Opens the popup through its base class and brings its upgrade rows up to date.
 */
#include "progression/UpgradePopup.h"

#include "platform/core/FieldVisitor.h"

namespace Brisa::Game {

void UpgradePopup::Reflect(Platform::FieldVisitor& visitor) {
    PopupView::Reflect(visitor);
    Platform::Field(visitor, "_upgradeElements", _upgradeElements);
}

bool UpgradePopup::OpenPopup(TillerNavigation::PopupParamsPtr popupParams) {
    // Copied out before popupParams is moved into the base call; without parameters the callback
    // is empty.
    TillerNavigation::ContentParams::CloseAction closeCallback =
        popupParams ? popupParams->CloseCallback : nullptr;
    PopupView::OpenPopup(std::move(popupParams));
    CloseCallback = std::move(closeCallback);
    for (auto& element : _upgradeElements) {
        if (element)
            element->UpdateElement();
    }
    return true;
}

}  // namespace Brisa::Game
