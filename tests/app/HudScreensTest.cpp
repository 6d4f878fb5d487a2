// The HUD as a player sees it, drawn in a real window (Mesa's offscreen driver) at the
// binary's 720 x 1280: before the run, during the run, with the leaderboard up and with the
// settings menu open. Each key label must be drawn inside the rectangle the layout gives
// it, and those rectangles must keep the phone layout's rules. The frames are saved as
// PNG files in $BRISA_SCREENSHOT_DIR when it is set (for people to look at).
// The back key is checked on the same window: Escape closes the popup on top.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "helpers/GameSession.h"
#include "helpers/TempDir.h"
#include "meta/leaderboard/LeaderboardPopup.h"
#include "navigation/Nav.h"
#include "navigation/PanelManager.h"
#include "navigation/PopupManager.h"
#include "platform/sdl/ImageIo.h"
#include "platform/ui/Text.h"

namespace {

using Platform::Rect;
using Platform::Sdl::RgbaImage;
using TillerNavigation::Nav;

constexpr int kWidth = 720, kHeight = 1280;
constexpr float kScale = kWidth / 1080.0f;  // screen pixels per layout pixel
constexpr const char* kPanel = "UiCanvas/Panels/InGame";

// Where the layout puts things, in screen pixels (origin bottom-left).
const float kStripTop = kHeight - 48 * kScale;
const float kStripBottom = kHeight - (48 + 180) * kScale;
const float kUpperThird = kHeight * 2.0f / 3.0f;
const float kLowerThird = kHeight / 3.0f;

class HudScreens : public ::testing::Test {
protected:
    void SetUp() override {
        game = std::make_unique<TestSupport::GameSession>(dir.Path() / "data",
                                                          glm::ivec2{kWidth, kHeight});
        if (!game->Window())
            GTEST_SKIP() << "no offscreen OpenGL on this machine";
        ASSERT_NE(game->Root(), nullptr);
        game->Seconds(2.0f);  // the first level is up and its start screen settled
    }
    void TearDown() override { game.reset(); }

    RgbaImage Draw() {
        game->Window()->Render();
        return game->Window()->CaptureFrame();
    }
    void Save(const std::string& name) {
        if (const char* folder = std::getenv("BRISA_SCREENSHOT_DIR"))
            Platform::Sdl::SavePng(std::filesystem::path(folder) / (name + ".png"), Draw());
    }
    Rect ScreenRect(const std::string& path) {
        return static_cast<Platform::RectTransform&>(game->Find(path).GetTransform())
            .GetScreenRect();
    }

    // The label at `path` reads `text` and is drawn inside its rectangle: drawing the frame
    // without it changes pixels there and (but for a pixel of smoothing) nowhere else.
    void ExpectDrawnInItsRect(const std::string& path, const std::string& text) {
        SCOPED_TRACE(path);
        Platform::Text& label = game->Get<Platform::Text>(path);
        EXPECT_EQ(label.PlainText(), text);
        const RgbaImage with = Draw();
        label.SetEnabled(false);
        const RgbaImage without = Draw();
        label.SetEnabled(true);
        Rect box = ScreenRect(path);
        box = {box.x - 2, box.y - 2, box.width + 4, box.height + 4};
        int inside = 0, outside = 0;
        for (int row = 0; row < kHeight; ++row) {
            for (int x = 0; x < kWidth; ++x) {
                const auto* a = with.Pixel(x, row);
                const auto* b = without.Pixel(x, row);
                if (std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) < 24)
                    continue;
                const bool in = box.Contains({x + 0.5f, kHeight - row - 0.5f});
                (in ? inside : outside) += 1;
            }
        }
        EXPECT_GT(inside, 40) << "the label is not drawn";
        EXPECT_EQ(outside, 0) << "the label is drawn outside its place";
    }
    void ExpectInTheStrip(const std::string& path) {
        const Rect box = ScreenRect(path);
        EXPECT_LE(box.YMax(), kStripTop + 0.5f) << path;
        EXPECT_GE(box.YMin(), kStripBottom - 0.5f) << path;
    }
    bool Shown(const std::string& path) { return game->Find(path).ActiveInHierarchy(); }

    TestSupport::TempDir dir{"brisa-hud-screens"};
    std::unique_ptr<TestSupport::GameSession> game;
};

void PressEscape() {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&event);
}

}  // namespace

TEST_F(HudScreens, BeforeTheRunDuringItWithTheLeaderboardAndWithTheSettings) {
    // Before the run: the strip along the top, the upgrade cards and the two buttons low.
    Save("hud-before-run");
    ExpectDrawnInItsRect(std::string(kPanel) + "/Level", "LEVEL 1");
    ExpectDrawnInItsRect("UiCanvas/TopBar/Currency/Amount", "50");
    ExpectDrawnInItsRect(std::string(kPanel) + "/DragRace/Title", "DRAG RACE");
    ExpectDrawnInItsRect(std::string(kPanel) + "/Garage/Button/Label", "GARAGE");
    ExpectDrawnInItsRect(std::string(kPanel) + "/RunnerGroup/Upgrades/Card_0/Title", "FIRING");
    for (const char* part : {"/Level", "/Settings/Gear"})
        ExpectInTheStrip(std::string(kPanel) + part);
    ExpectInTheStrip("UiCanvas/TopBar/Currency");
    for (const char* part : {"/RunnerGroup/Upgrades/Card_3", "/DragRace", "/Garage/Button"})
        EXPECT_LE(ScreenRect(std::string(kPanel) + part).YMax(), kLowerThird) << part;

    // The run: the start screen's cards and buttons go, the experience bar shows under the
    // strip's left end, clear of the middle where the road meets the horizon.
    game->Tap("UiCanvas/Catcher");
    game->Seconds(1.0f);
    Save("hud-run");
    ExpectDrawnInItsRect(std::string(kPanel) + "/Level", "LEVEL 1");
    EXPECT_FALSE(Shown(std::string(kPanel) + "/RunnerGroup/Upgrades"));
    EXPECT_FALSE(Shown(std::string(kPanel) + "/DragRace"));
    ASSERT_TRUE(Shown(std::string(kPanel) + "/RunnerGroup/Experience/Visuals"));
    const Rect bar = ScreenRect(std::string(kPanel) + "/RunnerGroup/Experience");
    EXPECT_LE(bar.YMax(), kStripBottom + 0.5f);
    EXPECT_LE(bar.XMax(), kWidth * 0.4f) << "left of the road's vanishing point";

    // The leaderboard, as a gate opens it: between the upper third and the car.
    Nav::Popup()->Register(Brisa::Game::LeaderboardPopup::PopupContentType,
                           TillerNavigation::NavigationType::Stack);
    game->Seconds(0.5f);
    Save("hud-leaderboard");
    const std::string table = "PopupCanvas/PopupRoot/Leaderboard/Table";
    ExpectDrawnInItsRect(table + "/League", "BRONZE LEAGUE");
    ExpectDrawnInItsRect(table + "/Window/Row_2/Name", "YOU");
    ExpectDrawnInItsRect(table + "/Window/Row_2/Position", "#50");
    EXPECT_LE(ScreenRect("PopupCanvas/PopupRoot/Leaderboard").YMax(), kUpperThird + 0.5f);
    game->Seconds(3.0f);
    EXPECT_FALSE(Nav::Popup()->ActiveView) << "it closes by itself";

    // The settings menu under the gear.
    game->Tap(std::string(kPanel) + "/Settings/Gear");
    Save("hud-settings");
    const std::string menu = std::string(kPanel) + "/Settings/Menu";
    ExpectDrawnInItsRect(menu + "/Sound/Caption", "SOUND");
    ExpectDrawnInItsRect(menu + "/Vibration/Caption", "VIBRATION");
    ExpectDrawnInItsRect(menu + "/BatterySaver/Caption", "BATTERY SAVER");
}

TEST_F(HudScreens, EscapeClosesThePopupOnTopThroughTheBackHandling) {
    Nav::Popup()->Register(Brisa::Game::LeaderboardPopup::PopupContentType,
                           TillerNavigation::NavigationType::Stack);
    game->Seconds(0.4f);
    ASSERT_TRUE(Nav::Popup()->CompareActiveContentType("LeaderboardPopup"));
    PressEscape();
    game->Seconds(0.3f);  // well before the climb would have ended and closed it
    EXPECT_FALSE(Nav::Popup()->ActiveView);
    EXPECT_TRUE(Nav::Panel()->CompareActiveContentType("InGamePanel"))
        << "the game has no main menu to go back to: the panel stays";
    PressEscape();  // nothing on top: harmless
    game->Seconds(0.3f);
    EXPECT_TRUE(Nav::Panel()->CompareActiveContentType("InGamePanel"));
    EXPECT_FALSE(game->Engine().QuitRequested());
}
