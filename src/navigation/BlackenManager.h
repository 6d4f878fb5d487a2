#pragma once
// BlackenManager: one shared dim background behind whichever popup or overlay is on top,
// and chosen scene elements lifted above the dim while particular popups or overlays show.
//
// When it wakes it records each listed element's parent, the background image's alpha,
// and listens to the popup manager (Opening, Closed, AllPopupsClosed) and the overlay
// manager (Opening, Closed); it stops listening when destroyed.
//
//   popup opening t    alpha 0 for a popup listed as transparent, else the recorded alpha;
//                      the background catches touches unless t is listed as not
//                      raycasting; elements lifted for t. Unless an overlay is shown, the
//                      background is activated and made the first child of the popup root
//                      (behind every popup).
//   overlay opening t  background activated, elements lifted for t, background made the
//                      first child of the overlay root; the alpha stays.
//   popup closed       elements re-evaluated for the active popup and overlay.
//   overlay closed     the same; the background goes away when no popup is shown, else
//                      back behind the popups.
//   all popups closed  the background goes away unless an overlay is shown.
//
// Lifting, for a popup type and an overlay type (the active ones when not given): the
// elements are walked in order; the first whose content types name the overlay — or, with
// no overlay, the popup — becomes a child of the background (so it draws above the dim).
// Only that one is lifted; every other element that is not under its own parent goes back
// there as its first child. An element already at home is left where it is.
//
// Editor fields: "_popupRoot", "_overlayRoot", "_backgroundObject",
// "_backgroundObjectImage", "_nonBlockedObjects" (records {"Object", "ContentTypes"}).

#include <string>
#include <vector>

#include "framework/utils/Event.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/ui/Graphic.h"

namespace TillerNavigation {

class PopupManager;
class OverlayManager;

class BlackenManager : public Platform::Behaviour {
public:
    struct NonBlockedObjectInfo {
        Platform::Ref<Platform::Transform> Object;
        // Where the element normally sits; recorded when the manager wakes.
        Platform::Ref<Platform::Transform> OriginalParent;
        // The popups and overlays during which it is lifted above the dim.
        std::vector<std::string> ContentTypes;

        bool Lists(const std::string& contentType) const;
        void Reflect(Platform::FieldVisitor& visitor);
    };

    void Awake() override;
    void OnDestroy() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    void OnPopupOpening(const std::string& contentType);
    void OnOverlayOpening(const std::string& contentType);
    void OnPopupClosed();
    void OnOverlayClosed();
    void OnAllPopupsClosed();

    void Elevate(std::string popupType, std::string overlayType);
    void ShowBackgroundUnder(Platform::Transform* root);
    void HideBackground();
    bool IsOverlayShown() const;
    bool IsPopupShown() const;
    void Subscribe();
    void Unsubscribe();

    Platform::Ref<Platform::Transform> _popupRoot;
    Platform::Ref<Platform::Transform> _overlayRoot;
    Platform::Ref<Platform::GameObject> _backgroundObject;
    Platform::Ref<Platform::Image> _backgroundObjectImage;
    std::vector<NonBlockedObjectInfo> _nonBlockedObjects;
    float _initialAlphaValue = 1.0f;

    Platform::Ref<PopupManager> _popups;
    Platform::Ref<OverlayManager> _overlays;
    TillerUtils::EventToken _popupOpeningToken = 0;
    TillerUtils::EventToken _popupClosedToken = 0;
    TillerUtils::EventToken _allPopupsClosedToken = 0;
    TillerUtils::EventToken _overlayOpeningToken = 0;
    TillerUtils::EventToken _overlayClosedToken = 0;
};

inline const Platform::ComponentType<BlackenManager> kBlackenManagerComponentType{"BlackenManager"};

}  // namespace TillerNavigation
