// The phone layout rules of the shipped HUD, read from its scene at the 1080 x 1920
// reference size: every button of the in-game panel, its settings menu and the
// leaderboard popup is at least 144 px in its smaller side (48 dp) and darkens while
// pressed, and the buttons shown together keep 24 px apart.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "helpers/GameSession.h"
#include "helpers/TempDir.h"
#include "platform/ui/Selectable.h"

namespace {

using Platform::Button;
using Platform::Rect;

Rect CanvasRect(const Button& button) {
    return static_cast<const Platform::RectTransform&>(button.GetTransform()).GetCanvasRect();
}

float Gap(const Rect& a, const Rect& b) {
    const float dx = std::max({a.XMin() - b.XMax(), b.XMin() - a.XMax(), 0.0f});
    const float dy = std::max({a.YMin() - b.YMax(), b.YMin() - a.YMax(), 0.0f});
    return std::max(dx, dy);
}

std::string PathOf(const Platform::GameObject& object) {
    std::string path = object.name();
    for (const Platform::Transform* at = object.GetTransform().Parent(); at; at = at->Parent())
        path = at->GetGameObject().name() + "/" + path;
    return path;
}

}  // namespace

TEST(HudLayout, ButtonsAreBigEnoughApartAndShowThePress) {
    TestSupport::TempDir dir("brisa-hud-layout");
    TestSupport::GameSession game(dir.Path() / "data");
    ASSERT_NE(game.Root(), nullptr);
    game.Seconds(1.5f);

    std::vector<Button*> buttons;
    for (const char* view : {"UiCanvas/Panels/InGame", "PopupCanvas/PopupRoot/Leaderboard"})
        for (Button* button : game.Find(view).GetComponentsInChildren<Button>(true))
            buttons.push_back(button);
    ASSERT_GE(buttons.size(), 12u);
    for (const Button* button : buttons) {
        SCOPED_TRACE(PathOf(button->GetGameObject()));
        const Rect box = CanvasRect(*button);
        EXPECT_GE(std::min(box.width, box.height), 144.0f - 0.01f);
        const Platform::ColorBlock& colors = button->Colors();
        EXPECT_LT(colors.pressedColor.r, colors.normalColor.r * 0.8f) << "a visible pressed look";
    }

    // The start screen, then the same with the settings menu open.
    game.Tap("UiCanvas/Panels/InGame/Settings/Gear");
    std::vector<Button*> shown;
    for (Button* button : buttons)
        if (button->GetGameObject().ActiveInHierarchy())
            shown.push_back(button);
    ASSERT_GE(shown.size(), 9u) << "four upgrade cards, garage, drag race, gear, three toggles";
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j)
            EXPECT_GE(Gap(CanvasRect(*shown[i]), CanvasRect(*shown[j])), 24.0f - 0.01f)
                << PathOf(shown[i]->GetGameObject()) << " and "
                << PathOf(shown[j]->GetGameObject());
}
