/*
 * Shows one panel and swaps it for another, behind a crossfade if the scene has one. ChangePanel
 * checks the target, closes the current panel and leaves the opening to delayed callbacks. These
 * hold a Ref to the manager and the number of their change, and give up if the manager is gone or
 * a later change exists.
 */
#include "navigation/PanelManager.h"

#include <stdexcept>

#include "navigation/CrossfadeBehaviour.h"

namespace TillerNavigation {

ContentBase* PanelManager::Open(const std::string& contentType) {
    return Open(std::make_shared<PanelParams>(contentType));
}

ContentBase* PanelManager::Open(PanelParamsPtr panelParams) {
    if (ActiveView) {
        Log.Warning(ActiveView->ContentType + " is ALREADY opened. Close it or use ChangePanel");
        return nullptr;
    }
    if (panelParams)
        Log.Debug("Opening Panel: " + panelParams->ContentType);
    ContentBase* view = Initialize(panelParams);
    if (!view)
        return nullptr;
    if (auto* panel = dynamic_cast<PanelView*>(view))
        panel->OpenPanel(std::move(panelParams));
    else
        view->Open(std::move(panelParams));
    return view;
}

void PanelManager::ChangePanel(const std::string& contentType) {
    ChangePanel(std::make_shared<PanelParams>(contentType));
}

void PanelManager::ChangePanel(PanelParamsPtr panelParams) {
    if (panelParams && CompareActiveContentType(panelParams->ContentType))
        return;
    if (!panelParams || !FindDefinition(panelParams->ContentType)) {
        ContentManagerBase::Log.Warning("Content Definition could NOT be found!");
        return;
    }
    Log.Debug("Changing Panel To: " + panelParams->ContentType);
    // Changes to A and then B might get numbers 1 and 2. When A's callback runs it finds the count
    // at 2 and stops, so only B opens.
    const int change = ++_changeCount;
    Platform::Ref<PanelManager> self(this);
    CloseAndDo([self, panelParams, change] {
        if (!self || self->_changeCount != change)
            return;
        // Checked a second time because another change can arrive while the crossfade is covering
        // the screen.
        auto open = [self, panelParams, change] {
            if (self && self->_changeCount == change)
                self->OpenReplacing(panelParams);
        };
        if (CrossfadeBehaviour* crossfade = CrossfadeBehaviour::Instance())
            crossfade->FullTransition(open);
        else
            open();
    });
}

// Another panel may have been opened directly in the meantime. The wanted one is left as it is,
// and a different one is closed first because Open refuses while a panel is active.
void PanelManager::OpenReplacing(const PanelParamsPtr& panelParams) {
    if (CompareActiveContentType(panelParams->ContentType))
        return;
    if (ActiveView)
        Close();
    Open(panelParams);
}

PanelView* PanelManager::GetPanelView(const std::string& contentType) {
    const Platform::Ref<ContentBase>* view = Definitions().Find(contentType);
    if (!view)
        throw std::invalid_argument("Content type " + contentType + " is not defined as a panel!");
    return dynamic_cast<PanelView*>(view->Get());
}

void PanelManager::Close() {
    ContentManagerBase::Close();
    ContentBase* view = ActiveView.Get();
    if (!view)
        return;
    Log.Debug("Closing Panel: " + view->ContentType);
    view->Close();
    // The manager reports the end of closing itself, with no animation to wait for.
    view->OnClosed();
}

void PanelManager::ContentClosed(bool) {
    if (ActiveView) {
        PreviousPanelView = ActivePanelView();
        Log.Debug("Panel Closed: " + ActiveView->ContentType);
    }
    ContentManagerBase::ContentClosed(false);
}

}  // namespace TillerNavigation
