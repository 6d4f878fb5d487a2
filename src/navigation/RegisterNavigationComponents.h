#pragma once
// Names the navigation components for scene files: PanelManager, PopupManager,
// OverlayManager, BlackenManager, CrossfadeBehaviour, MorNavigation, Nav, PanelView and
// OverlayView (PopupView is abstract; games register their own popups). Safe to call
// more than once.

namespace TillerNavigation {

void RegisterNavigationComponents();

}  // namespace TillerNavigation
