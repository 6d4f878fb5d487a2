/*
 * Keeps overlay requests in a wait list and opens them from its front. Registering adds an entry
 * and starts a routine that polls ShouldOpen, checks again at the end of the frame and opens the
 * front entry. Closing an overlay starts the same routine, so the list drains without further
 * calls. The active view, the wait list and the Opening listener's token are the state these steps
 * share.
 */
#include "navigation/OverlayManager.h"

#include <stdexcept>

#include "navigation/IPanelAnimationsHandler.h"
#include "navigation/Nav.h"
#include "navigation/PanelManager.h"
#include "platform/core/FieldVisitor.h"

namespace TillerNavigation {

using TillerCoroutine::CoroutineController;

// ---- registration -------------------------------------------------------------------------

void OverlayManager::Register(const std::string& contentType, NavigationType navigationType) {
    Register(std::make_shared<OverlayParams>(contentType, false, true, true, navigationType));
}

void OverlayManager::Register(OverlayParamsPtr overlayTobeOpened) {
    if (!overlayTobeOpened) {
        Log.Warning("Content Params could NOT be found!");
        return;
    }
    OverlayParams& params = *overlayTobeOpened;
    Log.Debug("REGISTER POPUP: " + params.ToString());
    // The entry shares the params object with the caller, so the change of NavigationType below
    // shows through both.
    ViewInfo info = ViewInfo::CreateOpenInfo(overlayTobeOpened);
    const std::string& type = params.ContentType;
    if ((_noDuplicateList.Contains(type) && CompareActiveContentType(type)) || IsWaiting(type)) {
        Log.Warning("Same content with type " + type + " exists in queue. Discarding...");
        return;
    }
    // ShouldOpen runs before the entry is added, so it judges the list as it was, and with false
    // it never starts listening or stops the routine. With ShouldOpenOverlay off, registering A
    // and then B as Queue turns both into Stack entries, which leaves B ahead of A.
    if (IsBlacklisted(overlayTobeOpened) || !ShouldOpen(false))
        params.NavigationType = NavigationType::Stack;
    if (params.NavigationType == NavigationType::Stack)
        _waitStackQueue.Push(std::move(info));
    else
        _waitStackQueue.Enqueue(std::move(info));
    StartOpenFromQueue(false);
}

bool OverlayManager::IsWaiting(const std::string& contentType) const {
    return _waitStackQueue.Any([&contentType](const ViewInfo& waiting) {
        return waiting.Params && waiting.Params->ContentType == contentType;
    });
}

bool OverlayManager::IsBlacklisted(const OverlayParamsPtr& overlayParams) const {
    return overlayParams && IsBlacklisted(overlayParams->ContentType);
}

// Holds nothing back when no overlay is active or when the active one has no entry in the
// dictionary.
bool OverlayManager::IsBlacklisted(const std::string& contentType) const {
    if (!ActiveView)
        return false;
    const ListContainer* blacklist = _overlayBlackListDictionary.Find(ActiveView->ContentType);
    return blacklist && blacklist->Contains(contentType);
}

bool OverlayManager::ShouldOpen(bool shouldRegisterForPanelOpen) {
    const bool hasTop = _waitStackQueue.Count() > 0;
    // This passes even while an overlay is active or the front entry is blacklisted.
    // DecideAtFrameEnd then keeps the entry from opening, because it ends the routine when it
    // finds an active overlay.
    if (ShouldOpenOverlay && hasTop)
        return true;
    const bool activeOk = !ActiveView || !IsBlacklisted(ActiveView->ContentType);
    if (activeOk) {
        // An empty list counts as ready while the gate is open. That lets the routine reach
        // OpenFrontEntry, which raises AllOverlaysClosed.
        if (!hasTop)
            return ShouldOpenOverlay;
        const bool topBlack = IsBlacklisted(_waitStackQueue.PeekStack().Params);
        if (!shouldRegisterForPanelOpen || !topBlack)
            return ShouldOpenOverlay && !topBlack;
    } else if (!shouldRegisterForPanelOpen) {
        return false;
    }
    // Called from OpenFromQueue, this stops the very routine that is asking, so its polling ends
    // here and the next Opening event starts a new one.
    WaitForOverlayOpening();
    return false;
}

// ---- the opening routine ------------------------------------------------------------------

Platform::Routine OverlayManager::OpenFromQueue(bool skipAnimations) {
    while (!ShouldOpen(true))
        co_yield Platform::NextFrame{};
    // Decided now, acted on at the end of this frame.
    auto next = std::make_shared<NextStep>(NextStep::Done);
    // The result is held by a shared pointer because the callback may outlive the routine's frame
    // if the routine is stopped before the frame ends.
    std::shared_ptr<bool> decided =
        ActAtFrameEnd([this, next, skipAnimations] { *next = DecideAtFrameEnd(skipAnimations); });
    while (!*decided)
        co_yield Platform::NextFrame{};
    if (*next != NextStep::WaitForNoOverlay)
        co_return;
    while (ActiveView)
        co_yield Platform::NextFrame{};
    OpenFrontEntry();
}

OverlayManager::NextStep OverlayManager::DecideAtFrameEnd(bool skipAnimations) {
    if (ActiveView)
        return NextStep::Done;
    if (!skipAnimations && MustWaitForPanelAnimations())
        return NextStep::WaitForNoOverlay;
    OpenFrontEntry();
    return NextStep::Done;
}

// Gives false when there is no panel manager, no active panel, or a panel that does not implement
// IPanelAnimationsHandler, since the cast then yields null.
bool OverlayManager::MustWaitForPanelAnimations() const {
    PanelManager* panels = Nav::Panel();
    auto* animations =
        dynamic_cast<IPanelAnimationsHandler*>(panels ? panels->ActivePanelView() : nullptr);
    return animations && !animations->IsAnimationsFinished();
}

void OverlayManager::OpenFrontEntry() {
    // An entry of an undefined type opens nothing; the next one gets its turn.
    while (_waitStackQueue.Count() > 0) {
        // Each entry leaves the list before it is tried. With an undefined A ahead of a defined B,
        // A is popped and lost, B opens, and AllOverlaysClosed is not raised.
        if (Open(_waitStackQueue.Pop().Params))
            return;
    }
    AllOverlaysClosed.Invoke();
}

void OverlayManager::StartOpenFromQueue(bool skipAnimations) {
    StartQueueRoutine(OpenFromQueue(skipAnimations));
}

void OverlayManager::StopOpenFromQueue() {
    StopQueueRoutine();
}

// A token of zero means no listener is registered, so repeated calls add just one.
void OverlayManager::WaitForOverlayOpening() {
    if (_overlayOpeningToken == 0) {
        _overlayOpeningToken =
            Opening.Add([this](const std::string& contentType) { OverlayOnOpened(contentType); });
    }
    StopOpenFromQueue();
}

void OverlayManager::OverlayOnOpened(const std::string&) {
    // The listener removes itself and clears the token before restarting, so one Opening starts
    // one routine and a later wait can register again.
    Opening.Remove(_overlayOpeningToken);
    _overlayOpeningToken = 0;
    StartOpenFromQueue(false);
}

// ---- opening and closing ------------------------------------------------------------------

ContentBase* OverlayManager::Open(const std::string& contentType) {
    // The params overload has no such check in its own body. The routine therefore looks at
    // ActiveView before each path to OpenFrontEntry.
    if (ActiveView) {
        Log.Warning("Can NOT open " + contentType + " overlay because " + ActiveView->ContentType +
                    " is ALREADY active!");
        return nullptr;
    }
    return Open(
        std::make_shared<OverlayParams>(contentType, false, true, true, NavigationType::Stack));
}

ContentBase* OverlayManager::Open(OverlayParamsPtr overlayParams) {
    if (overlayParams)
        Log.Debug("Opening Overlay: " + overlayParams->ContentType);
    ContentBase* view = Initialize(overlayParams);
    if (!view)
        return nullptr;
    // An OverlayView needs OpenOverlay, which stores the params and handles the scale and the
    // close button. Other views are opened plainly.
    if (auto* overlay = dynamic_cast<OverlayView*>(view))
        overlay->OpenOverlay(std::move(overlayParams));
    else
        view->Open(std::move(overlayParams));
    return view;
}

void OverlayManager::Close() {
    ContentManagerBase::Close();
    ContentBase* view = ActiveView.Get();
    if (!view)
        return;
    Log.Debug("Closing Overlay: " + view->ContentType);
    // Unlike PanelManager::Close, this does not call OnClosed. The overlay does that itself after
    // its scale-out, so closing may still be under way when this returns.
    view->Close();
}

void OverlayManager::CloseButtonClicked() {
    OverlayView* view = ActiveOverlayView();
    if (!view) {
        Log.Warning("ActivePopupView is NULL!");
        return;
    }
    view->CloseButtonClicked();
}

// Ignores its argument and hands the base false. The closing view is recorded and logged first,
// while ActiveView still refers to it.
void OverlayManager::ContentClosed(bool) {
    if (ActiveView) {
        PreviousOverlayView = ActiveOverlayView();
        Log.Debug("Overlay Closed: " + ActiveView->ContentType);
    }
    ContentManagerBase::ContentClosed(false);
    // Runs even if nothing is waiting, which is how closing the last overlay leads to
    // AllOverlaysClosed.
    StartQueueRoutineAfterPhysicsStep([this] { return OpenFromQueue(false); });
}

OverlayView* OverlayManager::GetOverlayView(const std::string& contentType) {
    const Platform::Ref<ContentBase>* view = Definitions().Find(contentType);
    if (!view)
        throw std::out_of_range("Content type " + contentType + " is not defined as an overlay!");
    return dynamic_cast<OverlayView*>(view->Get());
}

// ---- lifecycle ------------------------------------------------------------------------------

void OverlayManager::OnDestroy() {
    // The routine and the listener both call into this object, so they are ended before the base
    // is torn down.
    StopOpenFromQueue();
    Opening.Remove(_overlayOpeningToken);
    _overlayOpeningToken = 0;
    ContentManagerBase::OnDestroy();
}

// The wait list, the token and ShouldOpenOverlay are not visited here; they start from their
// in-class defaults.
void OverlayManager::Reflect(Platform::FieldVisitor& visitor) {
    ContentManagerBase::Reflect(visitor);
    Platform::Field(visitor, "_noDuplicateList", _noDuplicateList);
    Platform::Field(visitor, "_overlayBlackListDictionary", _overlayBlackListDictionary);
}

}  // namespace TillerNavigation
