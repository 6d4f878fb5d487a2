#pragma once
// ClosableView: what popups and overlays share. A close button with its extra elements
// (_closeButtonElements), shown and hidden together and listened to only while shown; a
// click on the shown button asks the view's manager to close (CloseThroughManager). The
// scale animations run in real time, so views open and close while the game's time scale
// is 0: in from 0.3 to 1 over 0.3 s (out-back), out from the current scale to 0.3 over
// 0.2 s (in-back); either first stops the tweens running on the view's transform.
//
// Editor fields: the base's, "CloseButton", "_closeButtonElements".

#include <functional>
#include <vector>

#include "navigation/CloseButtonLink.h"
#include "navigation/ContentBase.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Selectable.h"

namespace TillerNavigation {

class ClosableView : public ContentBase {
public:
    static constexpr float OpeningStartScale = 0.3f;
    static constexpr float OpeningDuration = 0.3f;
    static constexpr float ClosingEndScale = 0.3f;
    static constexpr float ClosingDuration = 0.2f;

    Platform::Ref<Platform::Button> CloseButton;

    // Closes through the manager when the close button is shown; ignored otherwise.
    virtual void CloseButtonClicked();

    void OnDestroy() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

protected:
    ClosableView() = default;

    virtual void SetCloseButtonVisibility(bool willBeOpened);
    // Asks the popup or overlay manager to close its current view.
    virtual void CloseThroughManager() = 0;

    void ScaleIn(std::function<void()> onComplete);
    void ScaleOut(std::function<void()> onComplete);

    std::vector<Platform::Ref<Platform::GameObject>> _closeButtonElements;

private:
    CloseButtonLink _closeButtonLink;
};

}  // namespace TillerNavigation
