/*
 * Locates the scene's navigation managers on demand and turns a back press into closing a popup,
 * returning to the main menu panel or quitting. The accessors share one cached lookup, and the
 * escape handler goes through them on every press instead of holding pointers of its own.
 */
#include "navigation/Nav.h"

#include <optional>

#include "navigation/CommonContentTypes.h"
#include "navigation/OverlayManager.h"
#include "navigation/PanelManager.h"
#include "navigation/PopupManager.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Time.h"

namespace TillerNavigation {

namespace {

// The last back press on the main menu panel, in the engine's unscaled seconds; it lives
// and dies with the engine.
class BackPressRecord : public Platform::EngineSystem {
public:
    std::optional<double> lastQuitRequested;

    static BackPressRecord& Instance() {
        Platform::Engine& engine = Platform::Engine::Instance();
        auto* record = engine.GetSystem<BackPressRecord>();
        return record ? *record : engine.AddSystem<BackPressRecord>();
    }
};

// Takes the cache by reference so that a hit needs no scene search. A miss is not remembered, so
// the next call searches again.
template <typename T>
T* Cached(Platform::Ref<T>& cache) {
    if (!cache) {
        Platform::Scene& scene = Platform::Engine::Instance().GetScene();
        T* found = scene.FindObjectOfType<T>();
        cache = found ? found : scene.FindObjectOfType<T>(true);
    }
    return cache.Get();
}

}  // namespace

void MorNavigation::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "PanelManager", PanelManager);
    Platform::Field(visitor, "PopupManager", PopupManager);
    Platform::Field(visitor, "OverlayManager", OverlayManager);
}

TillerNavigation::PanelManager* Nav::Panel() {
    return Cached(_panel);
}

TillerNavigation::PopupManager* Nav::Popup() {
    return Cached(_popup);
}

TillerNavigation::OverlayManager* Nav::Overlay() {
    return Cached(_overlay);
}

void Nav::HandleEscapeButton() {
    if (TillerNavigation::PopupManager* popups = Popup()) {
        PopupView* popup = popups->ActivePopupView();
        if (popup && popup->CloseButton)
            popups->Close();
    }
    TillerNavigation::PanelManager* panels = Panel();
    if (!panels || !panels->ActiveView)
        return;
    // A press on another panel returns before the record is touched, so it does not count as the
    // first of the two presses that quit.
    if (panels->ActiveView->ContentType != CommonContentTypes::MainMenuPanel) {
        panels->ChangePanel(CommonContentTypes::MainMenuPanel);
        return;
    }
    std::optional<double>& last = BackPressRecord::Instance().lastQuitRequested;
    const double now = Platform::Time::UnscaledTimeAsDouble();
    // Presses at 10.0 s and 10.4 s are 0.4 apart and quit. Presses at 10.0 s and 11.5 s only move
    // the record to 11.5, and a third at 12.0 s then quits.
    if (last && now - *last < QuitWindowSeconds)
        Platform::Engine::Instance().Quit();
    else
        last = now;
}

}  // namespace TillerNavigation
