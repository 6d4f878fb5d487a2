/*
 * Fills the component registry with the navigation types under fixed names, adding only those that
 * are absent.
 */
#include "navigation/RegisterNavigationComponents.h"

#include "navigation/BlackenManager.h"
#include "navigation/CrossfadeBehaviour.h"
#include "navigation/Nav.h"
#include "navigation/OverlayManager.h"
#include "navigation/OverlayView.h"
#include "navigation/PanelManager.h"
#include "navigation/PanelView.h"
#include "navigation/PopupManager.h"
#include "platform/resources/ComponentRegistry.h"

namespace TillerNavigation {

namespace {
template <typename T>
void RegisterOnce(Platform::ComponentRegistry& registry, const char* name) {
    // The first registration of a name wins. A game that registers its own type as "PanelView"
    // before this call keeps it, and a second call changes nothing.
    if (!registry.IsRegistered(name))
        registry.Register<T>(name);
}
}  // namespace

void RegisterNavigationComponents() {
    // The registry is a single shared instance, so these names share one space with other
    // components; renaming one breaks scene files that use it.
    Platform::ComponentRegistry& registry = Platform::ComponentRegistry::Instance();
    RegisterOnce<PanelManager>(registry, "PanelManager");
    RegisterOnce<PopupManager>(registry, "PopupManager");
    RegisterOnce<OverlayManager>(registry, "OverlayManager");
    RegisterOnce<BlackenManager>(registry, "BlackenManager");
    RegisterOnce<CrossfadeBehaviour>(registry, "CrossfadeBehaviour");
    RegisterOnce<MorNavigation>(registry, "MorNavigation");
    RegisterOnce<Nav>(registry, "Nav");
    RegisterOnce<PanelView>(registry, "PanelView");
    RegisterOnce<OverlayView>(registry, "OverlayView");
}

}  // namespace TillerNavigation
