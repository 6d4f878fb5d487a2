/*
 * Ties the table's climb to the popup's life. Open fills the rows, the end of the opening
 * animation starts the climb, and the climb's callback closes the popup or shows the close button.
 * Both ways of closing stop the climb before the base view does its part.
 */
#include "meta/leaderboard/LeaderboardPopup.h"

#include <utility>

#include "navigation/Nav.h"
#include "navigation/PopupManager.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"

namespace Brisa::Game {

void LeaderboardPopup::Open(TillerNavigation::PopupParamsPtr popupParams) {
    PopupView::Open(std::move(popupParams));
    SetCloseButtonVisibility(false);
    if (LeaderboardTableElement* table = _element.Get()) {
        // Initialize must come before UpdateLeaderboard, which would read an index of −1 as league
        // 0 but leave the starting position unset.
        table->Reset();
        table->Initialize();
        table->UpdateLeaderboard();
    }
}

void LeaderboardPopup::OpeningAnimationCompleted() {
    OnOpened();
    if (LeaderboardTableElement* table = _element.Get())
        table->PlayUpdateAnimation([this] { OnUpdateAnimationComplete(); });
    else
        OnUpdateAnimationComplete();
}

bool LeaderboardPopup::IsShown() const {
    const TillerNavigation::PopupManager* popups = TillerNavigation::Nav::Popup();
    return popups && popups->ActiveView.Get() == this && GetGameObject().ActiveSelf();
}

void LeaderboardPopup::OnUpdateAnimationComplete() {
    // The manager's Close does not name this popup, so the callback acts only while this one is
    // the active view. Passing the test also proves that the manager exists.
    if (!IsShown())
        return;
    if (_autoClose)
        TillerNavigation::Nav::Popup()->Close();
    else
        SetCloseButtonVisibility(true);
}

void LeaderboardPopup::Close() {
    if (LeaderboardTableElement* table = _element.Get())
        table->StopAnimation();
    PopupView::Close();
}

void LeaderboardPopup::ClosePopupNow() {
    if (LeaderboardTableElement* table = _element.Get())
        table->StopAnimation();
    PopupView::ClosePopupNow();
}

void LeaderboardPopup::Reflect(Platform::FieldVisitor& visitor) {
    PopupView::Reflect(visitor);
    Platform::Field(visitor, "_element", _element);
    Platform::Field(visitor, "_autoClose", _autoClose);
    Platform::Field(visitor, "_closeButton", CloseButton);
}

}  // namespace Brisa::Game
