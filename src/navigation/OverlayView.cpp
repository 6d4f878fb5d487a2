/*
 * Opens and closes an overlay, either at once or through a scale tween, and both ways end in the
 * same finish step. The close button is hidden while a tween runs.
 */
#include "navigation/OverlayView.h"

#include "navigation/Nav.h"
#include "navigation/OverlayManager.h"
#include "platform/tween/Tween.h"

namespace TillerNavigation {

using Platform::Tween;
using Platform::Vector3;

void OverlayView::OpenOverlay(OverlayParamsPtr overlayParams) {
    OverlayParams = overlayParams;
    Open(std::move(overlayParams));
    SetCloseButtonVisibility(false);
    Platform::Transform& view = GetTransform();
    // A scale-out still running could otherwise shrink the reopened view and finish by closing it.
    Tween::Kill(view);
    view.SetLocalScale(Vector3(1.0f));
    if (!Animated()) {
        FinishOpening();
        return;
    }
    ScaleIn([this] { FinishOpening(); });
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
    // Also taken when no parameters were ever stored.
    if (!Animated()) {
        Tween::Kill(GetTransform());
        FinishClosing();
        return;
    }
    ScaleOut([this] { FinishClosing(); });
}

void OverlayView::FinishClosing() {
    ContentBase::Close();
    OnClosed();
}

void OverlayView::CloseThroughManager() {
    if (OverlayManager* overlays = Nav::Overlay())
        overlays->Close();
}

}  // namespace TillerNavigation
