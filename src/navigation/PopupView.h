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
// The close button and its elements (_closeButtonElements) are shown and hidden together;
// a click on the shown button asks the popup manager to close (Nav::Popup()->Close()).
//
// Editor fields: the base's, "CloseButton", "_closeButtonElements".

#include <any>
#include <vector>

#include "navigation/CloseButtonLink.h"
#include "navigation/ContentBase.h"
#include "navigation/PopupParams.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Selectable.h"

namespace TillerNavigation {

class PopupView : public ContentBase {
public:
    using ContentBase::Open;

    static constexpr float OpeningStartScale = 0.3f;
    static constexpr float OpeningDuration = 0.3f;
    static constexpr float ClosingEndScale = 0.3f;
    static constexpr float ClosingDuration = 0.2f;

    Platform::Ref<Platform::Button> CloseButton;

    virtual bool OpenPopup(PopupParamsPtr popupParams);
    virtual bool RestorePopup(const std::any& restoreArgs);
    virtual void Restore(const std::any& restoreArgs);
    virtual void Open(PopupParamsPtr popupParams);
    virtual void ClosePopup();
    virtual void ClosePopupNow();
    virtual void CloseButtonClicked();
    virtual void OpeningAnimation();
    virtual void ClosingAnimation();
    void Close() override;

    // Drops the stored CloseCallback.
    void CleanCloseCallback() { CloseCallback = nullptr; }

    void OnDestroy() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

protected:
    PopupView() = default;

    void SetCloseButtonVisibility(bool willBeOpened);
    virtual void OpeningAnimationCompleted();
    // Closing and deactivation without animation (ContentBase::Close).
    void BaseClose() { ContentBase::Close(); }

    std::vector<Platform::Ref<Platform::GameObject>> _closeButtonElements;

private:
    CloseButtonLink _closeButtonLink;
};

}  // namespace TillerNavigation
