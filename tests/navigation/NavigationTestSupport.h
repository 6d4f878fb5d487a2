#pragma once
// The navigation tests' world: the demo scene (tests/fixtures/navigation/NavigationDemo.json)
// loaded into a fresh engine, the demo's view classes, the framework logger switched on,
// and helpers that step frames until something happens and journal what the managers say.

#include <any>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "framework/log/TilLog.h"
#include "helpers/EngineFixture.h"
#include "navigation/CrossfadeBehaviour.h"
#include "navigation/IPanelAnimationsHandler.h"
#include "navigation/Nav.h"
#include "navigation/OverlayManager.h"
#include "navigation/PanelManager.h"
#include "navigation/PopupManager.h"
#include "platform/core/Log.h"
#include "platform/resources/ComponentRegistry.h"

namespace NavigationTest {

// The demo's views: each content type has its own class, as a game's views do.
class DemoMenuPanel : public TillerNavigation::PanelView {};

// A panel with entry animations that the test finishes by hand.
class DemoGamePanel : public TillerNavigation::PanelView,
                      public TillerNavigation::IPanelAnimationsHandler {
public:
    bool animationsFinished = true;

    TillerUtils::Event<bool>& AllAnimationsFinished() override { return _allAnimationsFinished; }
    bool IsAnimationsFinished() const override { return animationsFinished; }
    void FinishAnimations() {
        animationsFinished = true;
        _allAnimationsFinished.Invoke(false);
    }

private:
    TillerUtils::Event<bool> _allAnimationsFinished;
};

// Remembers the arguments of every restore.
class DemoRewardPopup : public TillerNavigation::PopupView {
public:
    std::vector<int> restoredWith;
    void Restore(const std::any& restoreArgs) override {
        if (const int* value = std::any_cast<int>(&restoreArgs))
            restoredWith.push_back(*value);
        PopupView::Restore(restoreArgs);
    }
};

class DemoInfoPopup : public TillerNavigation::PopupView {};

// Registered when the test program starts, like the game's own types.
inline const Platform::ComponentType<DemoMenuPanel> kDemoMenuPanelComponentType{"DemoMenuPanel"};
inline const Platform::ComponentType<DemoGamePanel> kDemoGamePanelComponentType{"DemoGamePanel"};
inline const Platform::ComponentType<DemoRewardPopup> kDemoRewardPopupComponentType{
    "DemoRewardPopup"};
inline const Platform::ComponentType<DemoInfoPopup> kDemoInfoPopupComponentType{"DemoInfoPopup"};

class NavigationFixture : public TestSupport::EngineTest {
protected:
    NavigationFixture();
    ~NavigationFixture() override;

    TillerNavigation::PanelManager& Panels();
    TillerNavigation::PopupManager& Popups();
    TillerNavigation::OverlayManager& Overlays();
    TillerNavigation::CrossfadeBehaviour& Crossfade();

    // The object at a path below the scene root ("PopupCanvas/PopupRoot/Dim").
    Platform::GameObject& At(const std::string& path);
    template <typename T>
    T& ViewAt(const std::string& path) {
        T* view = At(path).GetComponent<T>();
        EXPECT_NE(view, nullptr) << path;
        return *view;
    }

    // Steps frames until `condition` holds; the number of frames stepped, or -1 when it
    // did not hold within `limit` frames.
    int StepUntil(const std::function<bool()>& condition, int limit = 600);
    // The frames until the active popup is `contentType` (see StepUntil).
    int StepUntilPopup(const std::string& contentType, int limit = 600);
    // The frames until no popup is shown and nothing waits.
    int StepUntilPopupsDone(int limit = 600);

    // Journals "<manager>.<list>:<type>" for the managers' observer lists.
    void RecordManagerEvents();

    // True when a framework line "[<component>] <prefix>: <text>" of this type was logged.
    bool Logged(Platform::LogType type, const std::string& line) const;

    Platform::GameObject* root = nullptr;

private:
    std::filesystem::path _previousRoot;
};

}  // namespace NavigationTest
