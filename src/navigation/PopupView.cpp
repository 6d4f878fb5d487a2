#include "navigation/PopupView.h"

#include "navigation/Nav.h"
#include "navigation/PopupManager.h"
#include "platform/core/FieldVisitor.h"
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
    Platform::Transform& view = transform();
    Tween::Kill(view);
    view.SetLocalScale(Vector3(OpeningStartScale));
    Tween::Scale(view, 1.0f, OpeningDuration)
        .SetEase(Platform::Ease::OutBack)
        .SetUpdate(true)
        .OnComplete([this] { OpeningAnimationCompleted(); });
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
    Platform::Transform& view = transform();
    Tween::Kill(view);
    view.SetLocalScale(Vector3(1.0f));
    Tween::Scale(view, ClosingEndScale, ClosingDuration)
        .SetEase(Platform::Ease::InBack)
        .SetUpdate(true)
        .OnComplete([this] {
            BaseClose();
            OnClosed();
        });
}

void PopupView::ClosePopupNow() {
    Tween::Kill(transform());
    SetCloseButtonVisibility(false);
    BaseClose();
    OnClosed();
}

void PopupView::SetCloseButtonVisibility(bool willBeOpened) {
    _closeButtonLink.SetVisible(CloseButton.Get(), _closeButtonElements, willBeOpened,
                                [this] { CloseButtonClicked(); });
}

void PopupView::CloseButtonClicked() {
    if (!CloseButtonLink::IsShown(CloseButton.Get()))
        return;
    if (PopupManager* popups = Nav::Popup())
        popups->Close();
}

void PopupView::OnDestroy() {
    _closeButtonLink.Detach(CloseButton.Get());
}

void PopupView::Reflect(Platform::FieldVisitor& visitor) {
    ContentBase::Reflect(visitor);
    Platform::Field(visitor, "CloseButton", CloseButton);
    Platform::Field(visitor, "_closeButtonElements", _closeButtonElements);
}

}  // namespace TillerNavigation
