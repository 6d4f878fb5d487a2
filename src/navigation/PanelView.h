#pragma once
// PanelView: the base of every full-screen panel. The panel manager opens it with
// OpenPanel (parameters stored, then Open) and closes it with Close and OnClosed.
//
// Derived panels override Open(PanelParamsPtr) to fill themselves and call this one first.
// The manager never reports a panel opened: a panel that wants to be told calls OnOpened
// itself.
//
// A plain PanelView may be used as is for a panel that needs no code.

#include <functional>
#include <memory>

#include "framework/log/TilLog.h"
#include "navigation/ContentBase.h"
#include "navigation/PanelParams.h"
#include "platform/resources/ComponentRegistry.h"

namespace TillerNavigation {

class PanelView : public ContentBase {
public:
    using ContentBase::Open;

    TillerLog::TilLog Log{"PanelView", TillerLog::DebugLevels::Info};

    // The parameters of the last opening (null before the first).
    const PanelParamsPtr& Parameters() const { return _panelParams; }
    // A shallow copy of them, or null.
    PanelParamsPtr GetParameters() const;

    // Stores the parameters, then Open.
    void OpenPanel(PanelParamsPtr panelParams);
    // Initialize, activate, raise Opening (as ContentBase::Open).
    virtual void Open(PanelParamsPtr panelParams);
    // Close, then OnClosed.
    void ClosePanel();

protected:
    // Optional hooks for a game's transitions; the framework does not invoke them.
    std::function<void()> _openingTransition;
    std::function<void()> _closingTransition;

private:
    PanelParamsPtr _panelParams;
};

inline const Platform::ComponentType<PanelView> kPanelViewComponentType{"PanelView"};

}  // namespace TillerNavigation
