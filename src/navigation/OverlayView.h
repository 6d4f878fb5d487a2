#pragma once
// OverlayView: a view above panels and popups (loading, no connection, …). A plain
// OverlayView may be used as is.
//
//   OpenOverlay(p)  parameters stored, Open (initialize, activate, raise Opening), close
//                   button hidden, scale 1. Without animation OnOpened runs and the close
//                   button shows at once; with it the overlay scales from 0.3 to 1 over
//                   0.3 s (out-back) in real time and then does both.
//   Close()         close button hidden; without animation the base close (Closing,
//                   deactivate) and OnClosed at once; with it the scale goes from its
//                   current value to 0.3 over 0.2 s (in-back) in real time first.
// Running scale tweens are stopped before new ones start. The close button (ClosableView)
// closes through Nav::Overlay()->Close().
//
// Editor fields: ClosableView's.

#include "navigation/ClosableView.h"
#include "navigation/OverlayParams.h"
#include "platform/resources/ComponentRegistry.h"

namespace TillerNavigation {

class OverlayView : public ClosableView {
public:
    using ContentBase::Open;

    // The parameters of the last opening.
    OverlayParamsPtr OverlayParams;

    void OpenOverlay(OverlayParamsPtr overlayParams);
    void CloseOverlay() { Close(); }
    virtual void Open(OverlayParamsPtr overlayParams);
    void Close() override;

protected:
    void CloseThroughManager() override;

private:
    bool Animated() const { return OverlayParams && OverlayParams->AnimationEnabled; }
    void FinishOpening();
    void FinishClosing();
};

inline const Platform::ComponentType<OverlayView> kOverlayViewComponentType{"OverlayView"};

}  // namespace TillerNavigation
