#pragma once
// Nav: the static facade over the scene's navigation managers.
//
// Panel(), Popup(), Overlay() return the cached manager; when nothing is cached (or the
// cached one was destroyed) they find the manager of that class in the scene — an active
// one first, else one still asleep, since scene objects wake one after another — and cache
// it. Null when the scene has none.
//
// HandleEscapeButton() is what the front end calls for Escape and the phone's back key:
//   1. An active popup with a close button is closed (Popup()->Close()).
//   2. Without an active panel, stop.
//   3. On "MainMenuPanel": a second press less than 1000 ms of real time (the engine's
//      unscaled time) after the last one quits (Engine::Instance().Quit()); otherwise the
//      press is remembered. At exactly 1000 ms it is only remembered again.
//   4. On any other panel: Panel()->ChangePanel("MainMenuPanel"). A game that defines no
//      "MainMenuPanel" keeps its panel (the change is refused with a Warning).
// The popup step and the panel steps both run on the same press. The time of the last
// press belongs to the running engine, so a new engine starts unarmed.

#include "navigation/MorNavigation.h"
#include "platform/resources/ComponentRegistry.h"

namespace TillerNavigation {

class Nav : public MorNavigation {
public:
    static constexpr double QuitWindowSeconds = 1.0;

    static TillerNavigation::PanelManager* Panel();
    static TillerNavigation::PopupManager* Popup();
    static TillerNavigation::OverlayManager* Overlay();

    static void HandleEscapeButton();

private:
    static inline Platform::Ref<TillerNavigation::PanelManager> _panel;
    static inline Platform::Ref<TillerNavigation::PopupManager> _popup;
    static inline Platform::Ref<TillerNavigation::OverlayManager> _overlay;
};

inline const Platform::ComponentType<Nav> kNavComponentType{"Nav"};

}  // namespace TillerNavigation
