#pragma once
// OverlayManager: overlays, a third layer of views above panels and popups. It follows the
// popup manager's design with a simpler opening check.
//
// Register(p)
//   - Debug "REGISTER POPUP: <p>".
//   - A type that is on the no-duplicate list and is the active overlay, or any type that
//     already waits: Warning "Same content with type <type> exists in queue.
//     Discarding..." and nothing else (waiting duplicates are dropped whether listed or
//     not; the list only adds the active overlay to the check).
//   - Blacklisted under the active overlay, or ShouldOpen(false) false: p becomes a Stack
//     entry. Stack entries go to the front, Queue entries to the back.
//   - A new opening routine replaces the running one.
// ShouldOpen(register):
//   1. ShouldOpenOverlay and a waiting entry: true.
//   2. The active overlay, if any, must not be blacklisted under itself.
//   3. If so: an empty list gives ShouldOpenOverlay; otherwise, unless `register` is set
//      and the front entry is blacklisted, ShouldOpenOverlay and the front not blacklisted.
//   4. Otherwise, without `register`: false.
//   5. Remaining cases: listen to this manager's own Opening (which starts a new routine),
//      stop the opening routine, false.
// The opening routine ("TillerNavigation::OverlayManager::OpenFromQueue"): ShouldOpen(true)
// once per frame until true, then at the end of that frame: an active overlay ends it;
// unless skipping animations, over a panel whose entry animations are not finished it
// waits (once per frame) until no overlay is active; then it opens the front entry (an
// entry of an undefined type is dropped and the next one tried), or raises
// AllOverlaysClosed when nothing is left. After an overlay closes the next entry is
// considered one physics time step of real time later.
//
// Open(type) over an active overlay is refused: Warning "Can NOT open <type> overlay
// because <active> is ALREADY active!" and null.
//
// Logs through Log ("ContentManagerBase", threshold Info).
//
// Editor fields: the base's, "_noDuplicateList" ({"List": [...]}),
// "_overlayBlackListDictionary" (overlay type → {"List": [overlay types]}).

#include <memory>
#include <string>

#include "framework/log/TilLog.h"
#include "framework/routines/CoroutineController.h"
#include "framework/utils/Event.h"
#include "framework/utils/SerializableDictionary.h"
#include "navigation/ContentManagerBase.h"
#include "navigation/ListContainer.h"
#include "navigation/NavigationType.h"
#include "navigation/OverlayParams.h"
#include "navigation/OverlayView.h"
#include "navigation/StackQueue.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/routines/Routine.h"

namespace TillerNavigation {

class OverlayManager : public ContentManagerBase {
public:
    using ContentManagerBase::UpdateContent;
    using ListContainer = TillerNavigation::ListContainer;

    struct ViewInfo {
        OverlayParamsPtr Params;
        static ViewInfo CreateOpenInfo(OverlayParamsPtr parameters) {
            return ViewInfo{std::move(parameters)};
        }
        friend bool operator==(const ViewInfo& a, const ViewInfo& b) {
            return a.Params == b.Params;
        }
    };

    // Overlay content type → the overlays it holds back while it is shown.
    class OverlayBlackListDictionary
        : public TillerUtils::SerializableDictionary<std::string, ListContainer> {};

    // The global gate for opening.
    bool ShouldOpenOverlay = true;
    TillerUtils::Event<> AllOverlaysClosed;
    // The last overlay that closed.
    Platform::Ref<OverlayView> PreviousOverlayView;
    TillerLog::TilLog Log{"ContentManagerBase", TillerLog::DebugLevels::Info};

    OverlayView* ActiveOverlayView() const { return dynamic_cast<OverlayView*>(ActiveView.Get()); }
    bool IsQueueStackEmpty() const { return _waitStackQueue.Count() == 0; }
    const StackQueue<ViewInfo>& WaitList() const { return _waitStackQueue; }

    void Register(const std::string& contentType, NavigationType navigationType);
    void Register(OverlayParamsPtr overlayTobeOpened);
    ContentBase* Open(const std::string& contentType);
    virtual ContentBase* Open(OverlayParamsPtr overlayParams);
    bool ShouldOpen(bool shouldRegisterForPanelOpen);
    void Close() override;
    void CloseButtonClicked();
    void ContentClosed(bool isSuccess) override;
    // Throws std::out_of_range for an undefined type; null when the view is not an overlay.
    OverlayView* GetOverlayView(const std::string& contentType);

    void OnDestroy() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    // Held back by the active overlay's blacklist.
    bool IsBlacklisted(const OverlayParamsPtr& overlayParams) const;
    bool IsBlacklisted(const std::string& contentType) const;
    bool IsWaiting(const std::string& contentType) const;

    Platform::Routine OpenFromQueue(bool skipAnimations);
    enum class NextStep { Done, WaitForNoOverlay };
    // Steps 2–3 of the opening routine, at the end of the frame of its decision.
    NextStep DecideAtFrameEnd(bool skipAnimations);
    bool MustWaitForPanelAnimations() const;
    // Step 4: the front entry, or AllOverlaysClosed.
    void OpenFrontEntry();
    void StartOpenFromQueue(bool skipAnimations);
    void StopOpenFromQueue();
    void WaitForOverlayOpening();
    void OverlayOnOpened(const std::string& contentType);

    ListContainer _noDuplicateList;
    OverlayBlackListDictionary _overlayBlackListDictionary;
    StackQueue<ViewInfo> _waitStackQueue;
    TillerUtils::EventToken _overlayOpeningToken = 0;
};

inline const Platform::ComponentType<OverlayManager> kOverlayManagerComponentType{"OverlayManager"};

}  // namespace TillerNavigation
