/*
 * Decides when a waiting popup may be shown and hands it to its view. Registering, restoring and
 * closing each restart one opening routine, which polls ShouldOpen and then lets OpenFront take
 * the front entry of the wait list. When the active panel's blacklist or its entry animations
 * stand in the way, the routine ends and an event subscription takes over; its handler
 * unsubscribes and starts a new routine. The two subscription tokens, the wait list and ActiveView
 * are the shared state that these steps must keep consistent.
 */
#include "navigation/PopupManager.h"

#include <stdexcept>

#include "navigation/IPanelAnimationsHandler.h"
#include "navigation/Nav.h"
#include "navigation/PanelManager.h"
#include "platform/core/FieldVisitor.h"
#include "platform/ui/Canvas.h"

namespace TillerNavigation {

using TillerCoroutine::CoroutineController;

namespace {
// The content type of the active panel, or "" when none is shown.
std::string ActivePanelType() {
    PanelManager* panels = Nav::Panel();
    return panels && panels->ActiveView ? panels->ActiveView->ContentType : std::string();
}
}  // namespace

// ---- registration -------------------------------------------------------------------------

void PopupManager::Register(const std::string& contentType, NavigationType navigationType) {
    Register(std::make_shared<PopupParams>(contentType, navigationType, false));
}

void PopupManager::Register(PopupParamsPtr popupToBeOpened) {
    if (!popupToBeOpened) {
        Log.Warning("Content Params could NOT be found!");
        return;
    }
    PopupParams& params = *popupToBeOpened;
    Log.Debug("REGISTER POPUP: " + params.ToString());
    // The entry shares the caller's parameter object, so the change to Stack below shows in the
    // waiting entry and in the caller's copy of the pointer alike.
    ViewInfo info = ViewInfo::CreateOpenInfo(popupToBeOpened);
    const std::string& type = params.ContentType;
    // The duplicate test comes before IncomingPopupScreen and before any change to the list, so a
    // discarded registration leaves no trace but the log. A type that is not on the no-duplicate
    // list may wait several times.
    if (_noDuplicateList.Contains(type) &&
        (CompareActiveContentType(type) || _waitStackQueue.Any([&type](const ViewInfo& waiting) {
            return waiting.Params && waiting.Params->ContentType == type;
        }))) {
        Log.Warning("Same content with type " + type + " exists in queue. Discarding...");
        return;
    }
    IncomingPopupScreen.Invoke();
    // The new entry is not in the list yet, so ShouldOpen(false) judges the entry that was at the
    // front before it. With false it never subscribes to the panel manager or stops the routine,
    // which makes it usable here as a plain question.
    if (IsBlacklisted(popupToBeOpened) || !ShouldOpen(false))
        params.NavigationType = NavigationType::Stack;
    if (params.NavigationType == NavigationType::Stack)
        _waitStackQueue.Push(std::move(info));
    else
        _waitStackQueue.Enqueue(std::move(info));
    StartOpenFromQueue(false);
}

bool PopupManager::Restore(const std::string& contentType, std::any restoreArgs) {
    // The parameters come from the defined view, not from the caller. An undefined type, or a view
    // without PopupParams, leaves Params null and is refused before anything is queued. Restores
    // skip the no-duplicate test.
    ViewInfo info = CreateRestoreInfo(contentType, std::move(restoreArgs));
    if (!info.Params) {
        Log.Warning("ATTEMPTED TO RESTORE A POPUP NEVER OPENED BEFORE! THIS IS NOT ALLOWED!");
        return false;
    }
    Log.Debug("REGISTER POPUP FOR RESTORE: " + info.Params->ToString());
    IncomingPopupScreen.Invoke();
    _waitStackQueue.Push(std::move(info));
    StartOpenFromQueue(false);
    return true;
}

PopupManager::ViewInfo PopupManager::CreateRestoreInfo(const std::string& contentType,
                                                       std::any restoreArgs) {
    ContentBase* view = FindDefinition(contentType);
    PopupParamsPtr stored = view ? std::dynamic_pointer_cast<PopupParams>(view->Params()) : nullptr;
    return ViewInfo{std::move(stored), std::move(restoreArgs), true};
}

// ---- the opening decision -----------------------------------------------------------------

bool PopupManager::ShouldOpen(bool shouldRegisterForPanelOpen) {
    const bool hasTop = _waitStackQueue.Count() > 0;
    // PeekStack gives a copy, or a default entry with null Params when the list is empty, so the
    // tests below check hasTop or Params before relying on it.
    const ViewInfo top = _waitStackQueue.PeekStack();
    // ForceShow overrides the blacklist for both the active popup and the top entry, but not the
    // ShouldOpenPopup gate.
    if (ShouldOpenPopup && hasTop && top.Params && top.Params->ForceShow)
        return true;
    const bool activeOk = !ActiveView || !IsBlacklisted(ActiveView->ContentType);
    if (activeOk) {
        // An empty list may still answer true: OpenFront then runs with nothing to open and raises
        // AllPopupsClosed.
        if (!hasTop)
            return ShouldOpenPopup;
        const bool topBlack = IsBlacklisted(top.Params);
        // A closed gate gives false without subscribing, so the routine keeps asking each frame
        // until ShouldOpenPopup is set. A blacklisted top with the flag set falls through to the
        // wait below instead, since only another panel can change that answer.
        if (!shouldRegisterForPanelOpen || !topBlack)
            return ShouldOpenPopup && !topBlack;
    } else if (!shouldRegisterForPanelOpen) {
        return false;
    }
    // When OpenFromQueue is the caller, this stops the very routine that asked; PanelOnOpened
    // starts its successor.
    WaitForNextPanel();
    return false;
}

bool PopupManager::IsBlacklisted(const PopupParamsPtr& popupParams) const {
    return popupParams && IsBlacklisted(popupParams->ContentType);
}

bool PopupManager::IsBlacklisted(const std::string& contentType) const {
    const std::string panelType = ActivePanelType();
    // Without an active panel nothing is held back, and the same goes for a panel that has no
    // blacklist entry.
    if (panelType.empty())
        return false;
    const ListContainer* blacklist = _panelBlackListDictionary.Find(panelType);
    return blacklist && blacklist->Contains(contentType);
}

// ---- the opening routine ------------------------------------------------------------------

Platform::Routine PopupManager::OpenFromQueue(bool skipAnimations) {
    // The call is more than a test: it may subscribe to the panel manager and stop this routine.
    while (!ShouldOpen(true))
        co_yield Platform::NextFrame{};
    // The rest belongs to the end of this frame.
    std::shared_ptr<bool> acted =
        ActAtFrameEnd([this, skipAnimations] { OpenFront(skipAnimations); });
    // Staying in this loop keeps the routine alive until OpenFront has run, so a stop or restart
    // can still reach it during the frame.
    while (!*acted)
        co_yield Platform::NextFrame{};
}

void PopupManager::OpenFront(bool skipAnimations) {
    // ShouldOpen does not refuse merely because a popup is showing, so this test is what keeps
    // popups to one at a time. The entry stays in the list, and ContentClosed starts the next
    // attempt.
    if (ActiveView)
        return;
    if (!skipAnimations) {
        PanelManager* panels = Nav::Panel();
        PanelView* panel = panels ? panels->ActivePanelView() : nullptr;
        // The cast gives null for no panel and for a panel that does not implement the interface;
        // both count as having no animations to wait for.
        auto* animations = dynamic_cast<IPanelAnimationsHandler*>(panel);
        if (animations && !animations->IsAnimationsFinished()) {
            // Any earlier subscription has to go before its token is overwritten, or it could no
            // longer be removed and would restart the routine a second time.
            StopWaitingForAnimations();
            _animationsSource = panel;
            _animationsToken = animations->AllAnimationsFinished().Add(
                [this](bool isSkipped) { OnAllPanelAnimationsFinished(isSkipped); });
            return;
        }
    }
    // An entry whose type is not defined opens nothing; the next one gets its turn rather
    // than waiting for an unrelated registration or close.
    while (_waitStackQueue.Count() > 0) {
        // The entry leaves the list before it is opened, so one that fails is gone and cannot
        // block those behind it.
        ViewInfo info = _waitStackQueue.Pop();
        if ((info.Restore ? Restore(info) : Open(info.Params)) != nullptr)
            return;
    }
    AllPopupsClosed.Invoke();
}

void PopupManager::StartOpenFromQueue(bool skipAnimations) {
    StartQueueRoutine(OpenFromQueue(skipAnimations));
}

void PopupManager::StopOpenFromQueue() {
    StopQueueRoutine();
}

void PopupManager::WaitForNextPanel() {
    // Token 0 means not listening, so repeated calls keep a single subscription. Without a panel
    // manager the routine still stops, and the next registration, restore or popup close starts it
    // again.
    if (_panelOpeningToken == 0) {
        if (PanelManager* panels = Nav::Panel()) {
            _panelOpeningSource = panels;
            _panelOpeningToken = panels->Opening.Add(
                [this](const std::string& contentType) { PanelOnOpened(contentType); });
        }
    }
    StopOpenFromQueue();
}

void PopupManager::PanelOnOpened(const std::string&) {
    // The subscription lasts for one opening. Whichever panel opens, the new routine asks
    // ShouldOpen again and subscribes anew if the top entry is still blacklisted.
    StopWaitingForPanel();
    StartOpenFromQueue(false);
}

void PopupManager::OnAllPanelAnimationsFinished(bool) {
    StopWaitingForAnimations();
    // Passing true keeps OpenFront from asking the panel about its animations again and
    // subscribing once more.
    StartOpenFromQueue(true);
}

void PopupManager::StopWaitingForPanel() {
    // The source may be gone by now; then there is nothing to unsubscribe from and only the record
    // is cleared.
    if (ContentManagerBase* panels = _panelOpeningSource.Get())
        panels->Opening.Remove(_panelOpeningToken);
    _panelOpeningSource.Reset();
    _panelOpeningToken = 0;
}

void PopupManager::StopWaitingForAnimations() {
    if (auto* animations = dynamic_cast<IPanelAnimationsHandler*>(_animationsSource.Get()))
        animations->AllAnimationsFinished().Remove(_animationsToken);
    _animationsSource.Reset();
    _animationsToken = 0;
}

// ---- opening and closing ------------------------------------------------------------------

ContentBase* PopupManager::Open(const std::string& contentType, NavigationType navigationType) {
    return Open(std::make_shared<PopupParams>(contentType, navigationType, false));
}

ContentBase* PopupManager::Open(PopupParamsPtr popupParams) {
    ContentBase* view = Initialize(popupParams);
    if (!view)
        return nullptr;
    // The order is written before the view opens so that the view can already read it. With a
    // canvas order of 10 the popup gets 15.
    popupParams->SortingOrder = CurrentOrder();
    if (auto* popup = dynamic_cast<PopupView*>(view))
        popup->OpenPopup(std::move(popupParams));
    else
        view->Open(std::move(popupParams));
    return view;
}

ContentBase* PopupManager::Restore(const ViewInfo& info) {
    ContentBase* view = Initialize(info.Params);
    if (!view)
        return nullptr;
    // Params is the record taken from the view's definition, so this updates the stored parameters
    // that RestorePopup works with.
    info.Params->SortingOrder = CurrentOrder();
    if (auto* popup = dynamic_cast<PopupView*>(view))
        popup->RestorePopup(info.RestoreArgs);
    return view;
}

void PopupManager::Close(const std::string& contentType) {
    if (!ActiveView || CompareActiveContentType(contentType))
        Close();
    else
        Log.Warning("Popup is NOT active: " + contentType);
}

void PopupManager::Close() {
    Log.Debug("Closing...");
    // The base close runs before the view starts its animation; ContentClosed follows only when
    // the view reports that the animation has ended.
    ContentManagerBase::Close();
    if (PopupView* view = ActivePopupView()) {
        Log.Warning("Closing active view...", "Close");
        view->ClosePopup();
    }
}

void PopupManager::CloseNow(const std::string& contentType) {
    if (!ActiveView || CompareActiveContentType(contentType))
        CloseNow();
    else
        Log.Warning("Popup is NOT active: " + contentType);
}

void PopupManager::CloseNow() {
    Log.Debug("Closing Now!");
    ContentManagerBase::Close();
    if (PopupView* view = ActivePopupView()) {
        Log.Warning("Closing active view Now!", "Close");
        view->ClosePopupNow();
    }
}

void PopupManager::CloseButtonClicked() {
    PopupView* view = ActivePopupView();
    if (!view) {
        Log.Warning("ActivePopupView is NULL!");
        return;
    }
    view->CloseButtonClicked();
}

void PopupManager::ContentClosed(bool) {
    // The result passed on is false whatever the popup reported.
    ContentManagerBase::ContentClosed(false);
    // This runs even when nothing is waiting, which is how AllPopupsClosed comes to be raised
    // after the last popup.
    StartQueueRoutineAfterPhysicsStep([this] { return OpenFromQueue(false); });
}

PopupView* PopupManager::GetPopupView(const std::string& contentType) {
    const Platform::Ref<ContentBase>* view = Definitions().Find(contentType);
    if (!view)
        throw std::out_of_range("Content type " + contentType + " is not defined as a popup!");
    return dynamic_cast<PopupView*>(view->Get());
}

// ---- lifecycle ------------------------------------------------------------------------------

void PopupManager::Start() {
    ContentManagerBase::Start();
    // Without a canvas above, _parentOrder stays 0 and popups open at order 5.
    if (auto* canvas = GetComponentInParent<Platform::Canvas>())
        _parentOrder = canvas->SortingOrder();
}

void PopupManager::OnDestroy() {
    // The routine and both event handlers capture this, so they are cut off before the base
    // teardown and the end of the object.
    StopOpenFromQueue();
    StopWaitingForPanel();
    StopWaitingForAnimations();
    ContentManagerBase::OnDestroy();
}

void PopupManager::Reflect(Platform::FieldVisitor& visitor) {
    // ShouldOpenPopup is not among the fields, so it starts true whatever the editor data holds.
    ContentManagerBase::Reflect(visitor);
    Platform::Field(visitor, "_popupsWithTransparentBackground", _popupsWithTransparentBackground);
    Platform::Field(visitor, "_popupsWithNoRaycastingBackground",
                    _popupsWithNoRaycastingBackground);
    Platform::Field(visitor, "_panelBlackListDictionary", _panelBlackListDictionary);
    Platform::Field(visitor, "_noDuplicateList", _noDuplicateList);
    Platform::Field(visitor, "MainCamera", MainCamera);
    Platform::Field(visitor, "UiCamera", UiCamera);
    Platform::Field(visitor, "BlurMaterial", BlurMaterial);
}

}  // namespace TillerNavigation
