#pragma once
// A fresh engine with an event system, on a 1080x1920 screen (UI scale 1, so canvas
// units are pixels), and helpers to lay out images by their canvas rectangle.

#include <string>
#include <utility>
#include <vector>

#include "helpers/EngineFixture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Ui.h"

namespace TestSupport {

inline void ExpectRectNear(const Platform::Rect& actual, const Platform::Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

class UiTest : public EngineTest {
protected:
    UiTest() {
        Platform::Screen::ResetToDefaults();
        Platform::Screen::SetSize(1080, 1920);
    }
    ~UiTest() override { Platform::Screen::ResetToDefaults(); }

    Platform::Canvas& MakeCanvas(const std::string& name, int sortingOrder = 0) {
        return Platform::Ui::CreateCanvas(name, sortingOrder);
    }

    // An image whose rectangle is `rect` in its parent's space, measured from the
    // parent's lower-left corner.
    Platform::Image& MakeImage(const std::string& name, Platform::Component& parent,
                               Platform::Rect rect) {
        Platform::GameObject& object = Platform::Ui::CreateObject(name, &parent.GetTransform());
        auto& layout = static_cast<Platform::RectTransform&>(object.GetTransform());
        layout.SetAnchors({0, 0}, {0, 0});
        layout.SetPivot({0, 0});
        layout.SetSizeDelta(rect.size());
        layout.SetAnchoredPosition(rect.min());
        return object.AddComponent<Platform::Image>();
    }

    // The name of the object at the top of the UI at `point`, "" when nothing is there.
    std::string TopAt(Platform::Vector2 point) {
        auto hits = events.RaycastAll(point);
        return hits.empty() ? "" : hits.front().gameObject->name();
    }

    void Tap(Platform::Vector2 point, int pointerId = 0) {
        events.PointerDown(pointerId, point);
        events.PointerUp(pointerId, point);
        Step();
    }

    Platform::EventSystem& events = engine.AddSystem<Platform::EventSystem>(engine.GetScene());
};

}  // namespace TestSupport
