#pragma once
// PopupView: the base of every popup. Popups scale in and out; the animations run in real
// time, so popups open and close while the game's time scale is 0.
//
//   OpenPopup(p)      Open (initialize, activate, raise Opening), close button hidden,
//                     opening animation.
//   RestorePopup(a)   Restore(a) (activate, raise Opening; the stored parameters stay),
//                     close button hidden, opening animation. Derived popups override
//                     Restore to refresh themselves from the restore arguments.
//   opening animation running tweens on the transform stopped, scale 0.3, then to 1 over
//                     0.3 s (out-back); at the end OpeningAnimationCompleted: OnOpened
//                     (Opened, which the manager relays, then the OpenCallback) and the
//                     close button shows. A popup that shows its close button later
//                     overrides OpeningAnimationCompleted.
//   Close/ClosePopup  close button hidden, closing animation: scale 1, then to 0.3 over
//                     0.2 s (in-back); at the end the base close (Closing, deactivate) and
//                     OnClosed (Closed(IsSuccess), which the manager handles, then the
//                     CloseCallback).
//   ClosePopupNow     the same without animation; an animation still running is stopped
//                     first, so the popup reports closed once.
// The close button (ClosableView) closes through the popup manager (Nav::Popup()->Close()).
//
// Editor fields: ClosableView's.

#include <any>

#include "navigation/ClosableView.h"
#include "navigation/PopupParams.h"

namespace TillerNavigation {

class PopupView : public ClosableView {
public:
    using ContentBase::Open;

    virtual bool OpenPopup(PopupParamsPtr popupParams);
    virtual bool RestorePopup(const std::any& restoreArgs);
    virtual void Restore(const std::any& restoreArgs);
    virtual void Open(PopupParamsPtr popupParams);
    virtual void ClosePopup();
    virtual void ClosePopupNow();
    virtual void OpeningAnimation();
    virtual void ClosingAnimation();
    void Close() override;

    // Drops the stored CloseCallback.
    void CleanCloseCallback() { CloseCallback = nullptr; }

protected:
    PopupView() = default;

    void CloseThroughManager() override;
    virtual void OpeningAnimationCompleted();
    // Closing and deactivation without animation (ContentBase::Close).
    void BaseClose() { ContentBase::Close(); }
};

}  // namespace TillerNavigation
