// The settings menu: its open/close button, and the sound, vibration and battery-saver
// toggles, which show the stored state, apply a press through the game controller and
// store it so that a restart of the game starts with it.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "flow/FlowTestSupport.h"
#include "meta/settings/SettingElements.h"
#include "meta/settings/SettingsView.h"
#include "platform/core/Time.h"
#include "platform/ui/Ui.h"
#include "progression/FieldBinder.h"

namespace {

using Brisa::Game::BaseSettingElement;
using FlowTestSupport::GameSession;

constexpr const char* kOn = "Icons/On";
constexpr const char* kOff = "Icons/Off";

// One toggle of the menu: how it is made, the stored flag it reads and the effect it
// applies.
struct ToggleCase {
    const char* name;
    std::function<BaseSettingElement&(Platform::GameObject&)> add;
    std::function<bool(GameSession&)> stored;
    std::function<bool(GameSession&)> applied;
    // Stores a state the way another screen would: through the controller's switch.
    std::function<void(bool)> switchTo;
    bool firstLaunch;
};

template <typename T>
BaseSettingElement& AddToggle(Platform::GameObject& object) {
    return object.AddComponent<T>();
}

const ToggleCase kToggles[] = {
    {"sound", AddToggle<Brisa::Game::SoundSettingElement>,
     [](GameSession& g) { return g.Data().SoundEnabled(); },
     [](GameSession& g) { return g.sound->IsOn(); },
     [](bool on) { Brisa::Game::GameController::Instance()->SwitchSound(on); }, true},
    {"vibration", AddToggle<Brisa::Game::HapticSettingElement>,
     [](GameSession& g) { return g.Data().VibrationEnabled(); },
     [](GameSession&) { return Platform::Haptics::IsEnabled(); },
     [](bool on) { Brisa::Game::GameController::Instance()->SwitchVibration(on); }, true},
    {"battery saver", AddToggle<Brisa::Game::BatterySaverSettingElement>,
     [](GameSession& g) { return g.Data().BatterySaverEnabled(); },
     [](GameSession&) { return Platform::Time::TargetFrameRate() == 30; },
     [](bool on) { Brisa::Game::GameController::Instance()->SwitchBatterySaver(on); }, false},
};

// The menu as the HUD builds it: a gear button and a closed container with one toggle.
struct Menu {
    Platform::Button* gear = nullptr;
    Platform::GameObject* container = nullptr;
    Platform::Button* toggleButton = nullptr;
    Platform::Image* toggleImage = nullptr;
    BaseSettingElement* toggle = nullptr;
    Brisa::Game::SettingsView* view = nullptr;

    Menu(GameSession& game, const ToggleCase& kind) {
        Platform::Scene& scene = game.engine.GetScene();
        auto& canvas = Platform::Ui::CreateCanvas("Canvas");
        gear = &Platform::Ui::CreateObject("Gear", &canvas.GetTransform())
                    .AddComponent<Platform::Button>();
        container = &Platform::Ui::CreateObject("Container", &canvas.GetTransform());
        container->SetActive(false);
        auto& toggleObject = Platform::Ui::CreateObject("Toggle", &container->GetTransform());
        toggleImage = &toggleObject.AddComponent<Platform::Image>();
        toggleButton = &toggleObject.AddComponent<Platform::Button>();
        toggle = &kind.add(toggleObject);
        TestSupport::Bind(*toggle, "_button", toggleButton);
        TestSupport::Bind(*toggle, "_image", toggleImage);
        SetSprites(*toggle);
        auto& viewObject = scene.CreateObject("Settings");
        view = &viewObject.AddComponent<Brisa::Game::SettingsView>();
        TestSupport::Bind(*view, "_toggleSettingsButton", gear);
        TestSupport::Bind(*view, "_settingsContainer", container);
        viewObject.SetActive(false);
        viewObject.SetActive(true);  // listens from its activation, as in the scene
    }

    // Sprite paths are strings, which the field binder leaves alone.
    static void SetSprites(BaseSettingElement& toggle) {
        struct Sprites : TestSupport::FieldBinder {
            Sprites() : FieldBinder("", {}, nullptr, false) {}
            void Visit(std::string_view name, std::string& value) override {
                if (name == "_enabledSprite")
                    value = kOn;
                if (name == "_disabledSprite")
                    value = kOff;
            }
        } sprites;
        toggle.Reflect(sprites);
    }
    std::string Shown() const { return toggleImage->Sprite(); }
};

class Settings : public ::testing::Test {
protected:
    StatsTestSupport::TempDir dir;
    Platform::ScopedLogCapture log;
};

}  // namespace

TEST_F(Settings, TheGearOpensAndClosesTheMenuAndOnlyItsOwnListenerGoes) {
    GameSession game(dir.PrefsFile());
    game.Start();
    Menu menu(game, kToggles[0]);
    int others = 0;
    menu.gear->OnClick().AddListener([&] { ++others; });

    menu.gear->OnClick().Invoke();
    EXPECT_TRUE(menu.container->ActiveSelf());
    EXPECT_TRUE(menu.view->IsOpen());
    menu.gear->OnClick().Invoke();
    EXPECT_FALSE(menu.container->ActiveSelf());

    menu.view->GetGameObject().SetActive(false);
    menu.gear->OnClick().Invoke();
    EXPECT_FALSE(menu.container->ActiveSelf()) << "an inactive view does not listen";
    EXPECT_EQ(others, 3);
}

TEST_F(Settings, TogglesShowTheStoredStateAndAPressAppliesAndStoresTheFlip) {
    for (const ToggleCase& kind : kToggles) {
        SCOPED_TRACE(kind.name);
        std::filesystem::remove(dir.PrefsFile());
        GameSession game(dir.PrefsFile());
        game.Start();
        Menu menu(game, kind);
        menu.gear->OnClick().Invoke();
        EXPECT_EQ(menu.Shown(), kind.firstLaunch ? kOn : kOff) << "first launch";

        menu.toggleButton->OnClick().Invoke();
        EXPECT_EQ(kind.stored(game), !kind.firstLaunch);
        EXPECT_EQ(kind.applied(game), !kind.firstLaunch);
        EXPECT_EQ(menu.Shown(), kind.firstLaunch ? kOff : kOn);
        menu.toggleButton->OnClick().Invoke();
        EXPECT_EQ(kind.stored(game), kind.firstLaunch) << "two presses: back to the start";
        EXPECT_EQ(kind.applied(game), kind.firstLaunch);

        // Closed, changed elsewhere, reopened: the toggle reads the store again.
        menu.gear->OnClick().Invoke();
        menu.toggleButton->OnClick().Invoke();
        EXPECT_EQ(kind.stored(game), kind.firstLaunch) << "a closed menu takes no presses";
        kind.switchTo(!kind.firstLaunch);
        menu.gear->OnClick().Invoke();
        EXPECT_EQ(menu.Shown(), kind.firstLaunch ? kOff : kOn);
    }
}

// What the presses stored is what the next launch starts with: switched on the players
// and shown by the toggles.
TEST_F(Settings, TheStoredStatesComeBackAfterARestart) {
    for (const ToggleCase& kind : kToggles) {
        SCOPED_TRACE(kind.name);
        std::filesystem::remove(dir.PrefsFile());
        {
            GameSession game(dir.PrefsFile());
            game.Start();
            Menu menu(game, kind);
            menu.gear->OnClick().Invoke();
            menu.toggleButton->OnClick().Invoke();
            game.engine.SetApplicationPaused(true);  // a phone app saves when it goes away
        }
        GameSession game(dir.PrefsFile());
        game.Start();
        EXPECT_EQ(kind.stored(game), !kind.firstLaunch);
        EXPECT_EQ(kind.applied(game), !kind.firstLaunch);
        Menu menu(game, kind);
        menu.gear->OnClick().Invoke();
        EXPECT_EQ(menu.Shown(), kind.firstLaunch ? kOff : kOn);
    }
}
