/*
 * Ties a popup's state changes to its scale tweens. Content is activated before the tween in
 * starts, while deactivation and the closed report wait for the tween out to end. The close button
 * shows only between the two animations.
 */
#include "navigation/PopupView.h"

#include "navigation/Nav.h"
#include "navigation/PopupManager.h"
#include "platform/tween/Tween.h"

namespace TillerNavigation {

using Platform::Tween;
using Platform::Vector3;

bool PopupView::OpenPopup(PopupParamsPtr popupParams) {
    Open(std::move(popupParams));
    SetCloseButtonVisibility(false);
    OpeningAnimation();
    return true;
}

bool PopupView::RestorePopup(const std::any& restoreArgs) {
    Restore(restoreArgs);
    SetCloseButtonVisibility(false);
    OpeningAnimation();
    return true;
}

void PopupView::Restore(const std::any&) {
    InternalActivateContent();
}

void PopupView::Open(PopupParamsPtr popupParams) {
    ContentBase::Open(std::move(popupParams));
}

void PopupView::OpeningAnimation() {
    ScaleIn([this] { OpeningAnimationCompleted(); });
}

void PopupView::OpeningAnimationCompleted() {
    OnOpened();
    SetCloseButtonVisibility(true);
}

void PopupView::Close() {
    SetCloseButtonVisibility(false);
    ClosingAnimation();
}

void PopupView::ClosePopup() {
    Close();
}

void PopupView::ClosingAnimation() {
    // A close may interrupt the opening tween; starting from full size gives the same animation
    // whatever scale had been reached.
    GetTransform().SetLocalScale(Vector3(1.0f));
    ScaleOut([this] {
        BaseClose();
        OnClosed();
    });
}

void PopupView::ClosePopupNow() {
    // A tween left running would later call its completion handler on a popup that is already
    // closed.
    Tween::Kill(GetTransform());
    SetCloseButtonVisibility(false);
    BaseClose();
    OnClosed();
}

void PopupView::CloseThroughManager() {
    if (PopupManager* popups = Nav::Popup())
        popups->Close();
}

}  // namespace TillerNavigation
