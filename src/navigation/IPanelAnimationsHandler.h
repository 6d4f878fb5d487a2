#pragma once
// A panel that plays entry animations implements this so that popups (and overlays) wait
// for them: the popup manager opens nothing over it until IsAnimationsFinished() is true,
// and retries when AllAnimationsFinished is raised (its bool says whether they were
// skipped).

#include "framework/utils/Event.h"

namespace TillerNavigation {

class IPanelAnimationsHandler {
public:
    virtual ~IPanelAnimationsHandler() = default;
    virtual TillerUtils::Event<bool>& AllAnimationsFinished() = 0;
    virtual bool IsAnimationsFinished() const = 0;
};

}  // namespace TillerNavigation
