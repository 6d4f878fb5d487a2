#pragma once
// PopupManager: shows popups one at a time above the active panel.
//
// Game code registers popups; they wait in a list and an opening routine opens the front
// entry as soon as no popup is shown, the active panel allows it and the panel's entry
// animations are over.
//
// Register(p)
//   - Debug "REGISTER POPUP: <p>".
//   - A type on the no-duplicate list that is active or already waiting: Warning "Same
//     content with type <type> exists in queue. Discarding..." and nothing else.
//   - IncomingPopupScreen is raised.
//   - When p is blacklisted under the active panel, or ShouldOpen(false) says the front
//     entry may not open now, p becomes a Stack entry (whatever was asked).
//   - Stack entries go to the front, Queue entries to the back.
//   - A new opening routine replaces the running one.
// Restore(type, args) re-shows a popup that was opened before, with its stored parameters
// and new restore arguments, from the front of the list; a popup never opened gives the
// Warning "ATTEMPTED TO RESTORE A POPUP NEVER OPENED BEFORE! THIS IS NOT ALLOWED!" and
// false.
//
// ShouldOpen(register), with top the front entry:
//   1. ShouldOpenPopup, a top entry and top.ForceShow: true.
//   2. The active popup, if any, must not be blacklisted under the active panel.
//   3. If so: an empty list gives ShouldOpenPopup; otherwise, unless `register` is set and
//      top is blacklisted, ShouldOpenPopup and top not blacklisted.
//   4. Otherwise, without `register`: false.
//   5. Remaining cases: wait for the next panel: listen to the panel manager's Opening
//      (which starts a new routine), stop the opening routine, false.
//
// The opening routine (keyed on the routine runner under its derived key
// "TillerNavigation::PopupManager::OpenFromQueue"; each start replaces the previous one)
// runs from the frame after it is started:
//   1. ShouldOpen(true) once per frame until it is true; the decision is acted on at the
//      end of that frame (a routine stopped or replaced meanwhile does nothing more).
//   2. A popup is active: end (the next one is considered when it closes).
//   3. Unless skipping animations, a panel whose entry animations (IPanelAnimationsHandler)
//      are not finished: listen to its AllAnimationsFinished (which restarts the routine,
//      skipping animations) and end.
//   4. Pop the front entry and open or restore it (SortingOrder = canvas order + 5); an
//      entry of an undefined type is dropped (Warning) and the next one tried. With
//      nothing left, raise AllPopupsClosed.
// So a popup registered in frame N opens at the end of frame N + 1 at the earliest and
// reports opened 0.3 s of real time later. After a popup closes, the next entry is
// considered one physics time step of real time later.
//
// Close() animates the active popup out (Debug "Closing...", Closing(type), Warning
// [Close] "Closing active view..."); CloseNow() does it at once (Debug "Closing Now!",
// Warning [Close] "Closing active view Now!"). Close(type) and CloseNow(type) close only
// when no popup or a popup of that type is active, else Warning "Popup is NOT active:
// <type>". Open(type, navigationType) opens at once, bypassing the wait list and checks.
//
// The first-frame step reads the sorting order of the manager's canvas (its own or the
// nearest above).
//
// Logs through its own Log ("PopupManager", threshold Info).
//
// Editor fields: the base's, "_popupsWithTransparentBackground",
// "_popupsWithNoRaycastingBackground", "_panelBlackListDictionary" (panel type → {"List":
// [popup types]}), "_noDuplicateList" ({"List": [...]}), "MainCamera", "UiCamera",
// "BlurMaterial" (the last three are carried for background effects and not used here).

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "framework/log/TilLog.h"
#include "framework/routines/CoroutineController.h"
#include "framework/utils/Event.h"
#include "framework/utils/SerializableDictionary.h"
#include "navigation/ContentManagerBase.h"
#include "navigation/ListContainer.h"
#include "navigation/NavigationType.h"
#include "navigation/PopupParams.h"
#include "navigation/PopupView.h"
#include "navigation/StackQueue.h"
#include "platform/camera/Camera.h"
#include "platform/render/Material.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/routines/Routine.h"

namespace TillerNavigation {

class PanelView;

class PopupManager : public ContentManagerBase {
public:
    using ContentManagerBase::UpdateContent;
    using ListContainer = TillerNavigation::ListContainer;

    // One wait-list entry: a popup to open, or one to restore with new arguments.
    struct ViewInfo {
        PopupParamsPtr Params;
        std::any RestoreArgs;
        bool Restore = false;

        static ViewInfo CreateOpenInfo(PopupParamsPtr parameters) {
            return ViewInfo{std::move(parameters), {}, false};
        }
        friend bool operator==(const ViewInfo& a, const ViewInfo& b) {
            return a.Restore == b.Restore && a.Params && b.Params && *a.Params == *b.Params;
        }
    };

    // Panel content type → the popups held back while that panel is shown.
    class PanelBlackListDictionary
        : public TillerUtils::SerializableDictionary<std::string, ListContainer> {};

    static constexpr int SortingOrderOffset = 5;

    TillerUtils::Event<> IncomingPopupScreen;
    TillerUtils::Event<> AllPopupsClosed;

    Platform::Ref<Platform::Camera> MainCamera;
    Platform::Ref<Platform::Camera> UiCamera;
    Platform::Ref<Platform::Material> BlurMaterial;

    TillerLog::TilLog Log{"PopupManager", TillerLog::DebugLevels::Info};
    // The global gate for opening.
    bool ShouldOpenPopup = true;

    const std::vector<std::string>& PopupsWithTransparentBackground() const {
        return _popupsWithTransparentBackground;
    }
    const std::vector<std::string>& PopupsWithNoRaycastingBackground() const {
        return _popupsWithNoRaycastingBackground;
    }
    PopupView* ActivePopupView() const { return dynamic_cast<PopupView*>(ActiveView.Get()); }
    int CurrentOrder() const { return _parentOrder + SortingOrderOffset; }
    bool IsQueueStackEmpty() const { return _waitStackQueue.Count() == 0; }
    // The wait list, front first.
    const StackQueue<ViewInfo>& WaitList() const { return _waitStackQueue; }

    void Register(const std::string& contentType, NavigationType navigationType);
    void Register(PopupParamsPtr popupToBeOpened);
    bool Restore(const std::string& contentType, std::any restoreArgs);
    bool ShouldOpen(bool shouldRegisterForPanelOpen);
    ContentBase* Open(const std::string& contentType, NavigationType navigationType);
    void Close(const std::string& contentType);
    void Close() override;
    void CloseNow(const std::string& contentType);
    void CloseNow();
    void CloseButtonClicked();
    void ContentClosed(bool isSuccess) override;
    // Throws std::out_of_range for an undefined type; null when the view is not a popup.
    PopupView* GetPopupView(const std::string& contentType);
    void EmptyQueue() { _waitStackQueue.Clear(); }

    void Start() override;
    void OnDestroy() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

protected:
    virtual ContentBase* Open(PopupParamsPtr popupParams);

private:
    // Held back by the active panel's blacklist.
    bool IsBlacklisted(const PopupParamsPtr& popupParams) const;
    bool IsBlacklisted(const std::string& contentType) const;
    ViewInfo CreateRestoreInfo(const std::string& contentType, std::any restoreArgs);

    Platform::Routine OpenFromQueue(bool skipAnimations);
    void StartOpenFromQueue(bool skipAnimations);
    void StopOpenFromQueue();
    // Steps 2–4 of the opening routine.
    void OpenFront(bool skipAnimations);
    ContentBase* Restore(const ViewInfo& info);
    void WaitForNextPanel();
    void PanelOnOpened(const std::string& contentType);
    void OnAllPanelAnimationsFinished(bool isSkipped);
    void StopWaitingForPanel();
    void StopWaitingForAnimations();

    std::vector<std::string> _popupsWithTransparentBackground;
    std::vector<std::string> _popupsWithNoRaycastingBackground;
    PanelBlackListDictionary _panelBlackListDictionary;
    ListContainer _noDuplicateList;
    StackQueue<ViewInfo> _waitStackQueue;
    int _parentOrder = 0;

    Platform::Ref<ContentManagerBase> _panelOpeningSource;
    TillerUtils::EventToken _panelOpeningToken = 0;
    Platform::Ref<PanelView> _animationsSource;
    TillerUtils::EventToken _animationsToken = 0;
};

inline const Platform::ComponentType<PopupManager> kPopupManagerComponentType{"PopupManager"};

}  // namespace TillerNavigation
