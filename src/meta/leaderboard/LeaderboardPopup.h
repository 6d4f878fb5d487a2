#pragma once
// LeaderboardPopup ("LeaderboardPopup"): the league table in a popup.
//
// Opening: the popup view's own opening, the close button hidden, the rows back to their
// places, then the table's Initialize and UpdateLeaderboard. When the opening animation
// has ended: the popup view's own handling (Opened), then the table's climb; when that is
// over the popup closes itself (_autoClose) or shows its close button. Closing stops a
// climb still running; the position it leads to is stored already.
//
// The close button is the popup view's CloseButton ("_closeButton" names it too), so the
// back button closes this popup like any other, also while the climb runs, and a click on
// the shown button closes it through the popup manager.
//
// Editor fields: the popup view's, "_element" (LeaderboardTableElement), "_autoClose"
// (bool), "_closeButton" (Button).

#include "meta/leaderboard/LeaderboardTableElement.h"
#include "navigation/PopupView.h"
#include "platform/resources/ComponentRegistry.h"

namespace Brisa::Game {

class LeaderboardPopup : public TillerNavigation::PopupView {
public:
    static constexpr const char* PopupContentType = "LeaderboardPopup";

    using PopupView::Open;
    void Open(TillerNavigation::PopupParamsPtr popupParams) override;
    void Close() override;
    void ClosePopupNow() override;

    LeaderboardTableElement* Table() const { return _element.Get(); }
    void Reflect(Platform::FieldVisitor& visitor) override;

protected:
    void OpeningAnimationCompleted() override;

private:
    void OnUpdateAnimationComplete();
    bool IsShown() const;

    Platform::Ref<LeaderboardTableElement> _element;
    bool _autoClose = false;
};

inline const Platform::ComponentType<LeaderboardPopup> kLeaderboardPopupComponentType{
    "LeaderboardPopup"};

}  // namespace Brisa::Game
