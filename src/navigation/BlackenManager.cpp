/*
 * Moves one background object through the UI hierarchy so that it sits behind the popup or overlay
 * being shown, and reparents chosen elements onto it. Awake records the starting state and
 * subscribes to both managers, whose events drive the rest. Elevate picks the element to lift,
 * while ShowBackgroundUnder and HideBackground place or remove the dim. While an overlay is shown,
 * popup events do not move or hide the background.
 */
#include "navigation/BlackenManager.h"

#include <algorithm>

#include "navigation/Nav.h"
#include "navigation/OverlayManager.h"
#include "navigation/PopupManager.h"
#include "platform/core/FieldVisitor.h"

namespace TillerNavigation {

namespace {
bool Contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}
}  // namespace

bool BlackenManager::NonBlockedObjectInfo::Lists(const std::string& contentType) const {
    return Contains(ContentTypes, contentType);
}

void BlackenManager::NonBlockedObjectInfo::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "Object", Object);
    Platform::Field(visitor, "ContentTypes", ContentTypes);
}

// ---- lifecycle ------------------------------------------------------------------------------

void BlackenManager::Awake() {
    // Parents are recorded before Subscribe, because a handler may lift an element at once and
    // Elevate later sends it back to the parent stored here.
    for (NonBlockedObjectInfo& info : _nonBlockedObjects)
        info.OriginalParent = info.Object ? info.Object->Parent() : nullptr;
    if (_backgroundObjectImage)
        _initialAlphaValue = _backgroundObjectImage->GetColor().a;
    Subscribe();
}

void BlackenManager::OnDestroy() {
    Unsubscribe();
}

void BlackenManager::Subscribe() {
    // The managers are kept so that Unsubscribe removes each token from the object that issued it,
    // without asking Nav again during destruction.
    _popups = Nav::Popup();
    _overlays = Nav::Overlay();
    if (PopupManager* popups = _popups.Get()) {
        _popupOpeningToken =
            popups->Opening.Add([this](const std::string& type) { OnPopupOpening(type); });
        _popupClosedToken = popups->Closed.Add([this](const std::string&) { OnPopupClosed(); });
        _allPopupsClosedToken = popups->AllPopupsClosed.Add([this] { OnAllPopupsClosed(); });
    }
    if (OverlayManager* overlays = _overlays.Get()) {
        _overlayOpeningToken =
            overlays->Opening.Add([this](const std::string& type) { OnOverlayOpening(type); });
        _overlayClosedToken =
            overlays->Closed.Add([this](const std::string&) { OnOverlayClosed(); });
    }
}

void BlackenManager::Unsubscribe() {
    if (PopupManager* popups = _popups.Get()) {
        popups->Opening.Remove(_popupOpeningToken);
        popups->Closed.Remove(_popupClosedToken);
        popups->AllPopupsClosed.Remove(_allPopupsClosedToken);
    }
    if (OverlayManager* overlays = _overlays.Get()) {
        overlays->Opening.Remove(_overlayOpeningToken);
        overlays->Closed.Remove(_overlayClosedToken);
    }
    // With both references cleared, a second Unsubscribe finds no manager and does nothing.
    _popups.Reset();
    _overlays.Reset();
}

// ---- handlers -------------------------------------------------------------------------------

void BlackenManager::OnPopupOpening(const std::string& contentType) {
    if (Platform::Image* image = _backgroundObjectImage.Get()) {
        const bool transparent =
            _popups && Contains(_popups->PopupsWithTransparentBackground(), contentType);
        Platform::Color color = image->GetColor();
        // Alpha is written on each opening, so it recovers by itself: with a recorded 0.7, a
        // transparent popup sets 0 and the next ordinary one sets 0.7 again.
        color.a = transparent ? 0.0f : _initialAlphaValue;
        image->SetColor(color);
        const bool passesTouches =
            _popups && Contains(_popups->PopupsWithNoRaycastingBackground(), contentType);
        image->SetRaycastTarget(!passesTouches);
    }
    // The opening type is passed in rather than read from ActiveView. The empty overlay type is
    // filled in by Elevate, so a shown overlay still decides what is lifted.
    Elevate(contentType, "");
    // The background belongs to the overlay for now; OnOverlayClosed moves it behind the popups
    // once the overlay is gone.
    if (IsOverlayShown())
        return;
    ShowBackgroundUnder(_popupRoot.Get());
}

void BlackenManager::OnOverlayOpening(const std::string& contentType) {
    Elevate("", contentType);
    ShowBackgroundUnder(_overlayRoot.Get());
}

void BlackenManager::OnPopupClosed() {
    // Two empty types make Elevate use the views the managers report as active at this moment. The
    // background itself is left to OnAllPopupsClosed.
    Elevate("", "");
}

void BlackenManager::OnOverlayClosed() {
    Elevate("", "");
    if (!IsPopupShown())
        HideBackground();
    else
        ShowBackgroundUnder(_popupRoot.Get());
}

void BlackenManager::OnAllPopupsClosed() {
    if (!IsOverlayShown())
        HideBackground();
}

// ---- the background and the lifted elements -------------------------------------------------

void BlackenManager::Elevate(std::string popupType, std::string overlayType) {
    // An empty type means "not given" and is replaced by the active view's type. It stays empty
    // when there is no manager or no active view.
    if (popupType.empty() && _popups && _popups->ActiveView)
        popupType = _popups->ActiveView->ContentType;
    if (overlayType.empty() && _overlays && _overlays->ActiveView)
        overlayType = _overlays->ActiveView->ContentType;
    // Without a background object nothing can be lifted, and the loop only sends elements home.
    Platform::Transform* background =
        _backgroundObject ? &_backgroundObject->GetTransform() : nullptr;
    bool lifted = false;
    for (NonBlockedObjectInfo& info : _nonBlockedObjects) {
        Platform::Transform* element = info.Object.Get();
        if (!element)
            continue;
        // An overlay type replaces the popup type, they are not combined. With popup "A" and
        // overlay "B", an element that lists only "A" is not lifted.
        const bool listed = overlayType.empty() ? info.Lists(popupType) : info.Lists(overlayType);
        // The flag admits one element per pass. If two entries list the type, the first in
        // _nonBlockedObjects is lifted and the second falls to the branch below.
        if (!lifted && listed && background) {
            // Skipped for an element that is already lifted, so it keeps its place among the
            // background's children.
            if (element->Parent() != background)
                element->SetParent(background);
            lifted = true;
        } else if (element->Parent() != info.OriginalParent.Get()) {
            element->SetParent(info.OriginalParent.Get());
            element->SetAsFirstSibling();
        }
    }
}

void BlackenManager::ShowBackgroundUnder(Platform::Transform* root) {
    Platform::GameObject* background = _backgroundObject.Get();
    if (!background)
        return;
    if (!background->ActiveSelf())
        background->SetActive(true);
    // A null root leaves the background under its present parent; it still becomes the first child
    // there.
    if (root && background->GetTransform().Parent() != root)
        background->GetTransform().SetParent(root);
    background->GetTransform().SetAsFirstSibling();
}

void BlackenManager::HideBackground() {
    if (Platform::GameObject* background = _backgroundObject.Get())
        background->SetActive(false);
}

bool BlackenManager::IsOverlayShown() const {
    return _overlays && _overlays->ActiveView;
}

bool BlackenManager::IsPopupShown() const {
    return _popups && _popups->ActiveView;
}

void BlackenManager::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_popupRoot", _popupRoot);
    Platform::Field(visitor, "_overlayRoot", _overlayRoot);
    Platform::Field(visitor, "_backgroundObject", _backgroundObject);
    Platform::Field(visitor, "_backgroundObjectImage", _backgroundObjectImage);
    Platform::Field(visitor, "_nonBlockedObjects", _nonBlockedObjects);
}

}  // namespace TillerNavigation
