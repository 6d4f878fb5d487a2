#include "navigation/OverlayView.h"

#include "navigation/Nav.h"
#include "navigation/OverlayManager.h"
#include "navigation/PopupView.h"
#include "platform/core/FieldVisitor.h"
#include "platform/tween/Tween.h"

namespace TillerNavigation {

using Platform::Tween;
using Platform::Vector3;

void OverlayView::OpenOverlay(OverlayParamsPtr overlayParams) {
    OverlayParams = overlayParams;
    Open(std::move(overlayParams));
    SetCloseButtonVisibility(false);
    Platform::Transform& view = transform();
    Tween::Kill(view);
    view.SetLocalScale(Vector3(1.0f));
    if (!Animated()) {
        FinishOpening();
        return;
    }
    view.SetLocalScale(Vector3(PopupView::OpeningStartScale));
    Tween::Scale(view, 1.0f, PopupView::OpeningDuration)
        .SetEase(Platform::Ease::OutBack)
        .SetUpdate(true)
        .OnComplete([this] { FinishOpening(); });
}

void OverlayView::FinishOpening() {
    OnOpened();
    SetCloseButtonVisibility(true);
}

void OverlayView::Open(OverlayParamsPtr overlayParams) {
    ContentBase::Open(std::move(overlayParams));
}

void OverlayView::Close() {
    SetCloseButtonVisibility(false);
    Platform::Transform& view = transform();
    Tween::Kill(view);
    if (!Animated()) {
        FinishClosing();
        return;
    }
    Tween::Scale(view, PopupView::ClosingEndScale, PopupView::ClosingDuration)
        .SetEase(Platform::Ease::InBack)
        .SetUpdate(true)
        .OnComplete([this] { FinishClosing(); });
}

void OverlayView::FinishClosing() {
    ContentBase::Close();
    OnClosed();
}

void OverlayView::SetCloseButtonVisibility(bool willBeOpened) {
    _closeButtonLink.SetVisible(CloseButton.Get(), _closeButtonElements, willBeOpened,
                                [this] { CloseButtonClicked(); });
}

void OverlayView::CloseButtonClicked() {
    if (!CloseButtonLink::IsShown(CloseButton.Get()))
        return;
    if (OverlayManager* overlays = Nav::Overlay())
        overlays->Close();
}

void OverlayView::OnDestroy() {
    _closeButtonLink.Detach(CloseButton.Get());
}

void OverlayView::Reflect(Platform::FieldVisitor& visitor) {
    ContentBase::Reflect(visitor);
    Platform::Field(visitor, "CloseButton", CloseButton);
    Platform::Field(visitor, "_closeButtonElements", _closeButtonElements);
}

}  // namespace TillerNavigation
