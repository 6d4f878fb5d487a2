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
// Running scale tweens are stopped before new ones start. The close button behaves as a
// popup's, closing through Nav::Overlay()->Close().
//
// Editor fields: the base's, "CloseButton", "_closeButtonElements".

#include <vector>

#include "navigation/CloseButtonLink.h"
#include "navigation/ContentBase.h"
#include "navigation/OverlayParams.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Selectable.h"

namespace TillerNavigation {

class OverlayView : public ContentBase {
public:
    using ContentBase::Open;

    Platform::Ref<Platform::Button> CloseButton;
    // The parameters of the last opening.
    OverlayParamsPtr OverlayParams;

    void OpenOverlay(OverlayParamsPtr overlayParams);
    void CloseOverlay() { Close(); }
    virtual void Open(OverlayParamsPtr overlayParams);
    virtual void CloseButtonClicked();
    void Close() override;

    void OnDestroy() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

protected:
    virtual void SetCloseButtonVisibility(bool willBeOpened);

    std::vector<Platform::Ref<Platform::GameObject>> _closeButtonElements;

private:
    bool Animated() const { return OverlayParams && OverlayParams->AnimationEnabled; }
    void FinishOpening();
    void FinishClosing();

    CloseButtonLink _closeButtonLink;
};

}  // namespace TillerNavigation
