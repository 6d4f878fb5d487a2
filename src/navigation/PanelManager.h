#pragma once
// PanelManager: shows exactly one full-screen panel at a time.
//
//   Open(params)         only when no panel is active (else Warning "<active> is ALREADY
//                        opened. Close it or use ChangePanel" and null): Initialize, then
//                        the view's OpenPanel. Returns the view or null.
//   ChangePanel(params)  to the panel already shown: nothing at all (the new parameters are
//                        ignored). Otherwise the current panel closes at once; one physics
//                        time step of real time later the screen crossfade covers the
//                        screen, the new panel opens behind the cover, and the cover clears.
//                        With no active panel the crossfade starts at once; with no
//                        crossfade in the scene the panel opens without one. Of two
//                        changes in quick succession the later one wins: the earlier one
//                        opens nothing once the later one was asked for.
//                        A content type that is not defined is refused up front (Warning
//                        "Content Definition could NOT be found!") and the current panel
//                        stays: closing it first would leave the game with no panel at all.
//   Close()              closes the active panel at once: Closing(type), the view's Close
//                        and OnClosed, which makes the manager idle and raises Closed(type).
// The popup and overlay managers read the active panel for their blacklists and listen to
// Opening to retry held-back popups.
//
// Logs through its own Log ("PanelManager", threshold Info); the base's lines keep theirs.

#include <memory>
#include <string>

#include "framework/log/TilLog.h"
#include "navigation/ContentManagerBase.h"
#include "navigation/PanelParams.h"
#include "navigation/PanelView.h"
#include "platform/resources/ComponentRegistry.h"

namespace TillerNavigation {

class PanelManager : public ContentManagerBase {
public:
    using ContentManagerBase::UpdateContent;

    // The last panel that closed.
    Platform::Ref<PanelView> PreviousPanelView;
    TillerLog::TilLog Log{"PanelManager", TillerLog::DebugLevels::Info};

    PanelView* ActivePanelView() const { return dynamic_cast<PanelView*>(ActiveView.Get()); }

    ContentBase* Open(const std::string& contentType);
    virtual ContentBase* Open(PanelParamsPtr panelParams);
    void ChangePanel(const std::string& contentType);
    void ChangePanel(PanelParamsPtr panelParams);
    // The defined view as a panel (null when it is not one). Throws std::invalid_argument
    // "Content type <type> is not defined as a panel!" for an undefined type.
    PanelView* GetPanelView(const std::string& contentType);

    void Close() override;
    void ContentClosed(bool isSuccess) override;

private:
    // The crossfade's callback of the latest change: opens its panel, closing whatever
    // panel is shown by then.
    void OpenReplacing(const PanelParamsPtr& panelParams);

    // Counts ChangePanel calls; a change that is no longer the latest does nothing more.
    int _changeCount = 0;
};

inline const Platform::ComponentType<PanelManager> kPanelManagerComponentType{"PanelManager"};

}  // namespace TillerNavigation
