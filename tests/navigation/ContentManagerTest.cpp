// What the three managers share: definitions from the scene file, Initialize, the
// listeners on the active view, CloseAndDo; and the back button of the Nav facade.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "navigation/NavigationTestSupport.h"
#include "platform/core/Time.h"

namespace NavigationTest {

using Platform::LogType;
using Platform::Time;
using TillerNavigation::ContentBase;
using TillerNavigation::ContentManagerBase;
using TillerNavigation::ContentParams;
using TillerNavigation::Nav;
using TillerNavigation::NavigationType;

// Starts from the demo scene with no panel open, so a test that needs an active view opens one
// itself.
class NavigationContent : public NavigationFixture {
protected:
    // The view that the scene defines for "MainMenuPanel". Tests compare its address with what the
    // panel manager returns.
    DemoMenuPanel& Menu() { return ViewAt<DemoMenuPanel>("UiCanvas/Panels/MainMenu"); }
};

// Checks the definitions by content type before any frame has run, then the lookup by view class,
// which needs one frame.
TEST_F(NavigationContent, TheSceneFileDefinesEveryViewByContentType) {
    ASSERT_NE(root, nullptr);
    struct Definition {
        ContentManagerBase* manager;
        const char* contentType;
        const char* path;
    };
    const std::vector<Definition> definitions = {
        {&Panels(), "MainMenuPanel", "UiCanvas/Panels/MainMenu"},
        {&Panels(), "InGamePanel", "UiCanvas/Panels/InGame"},
        {&Popups(), "UpgradePopup", "PopupCanvas/PopupRoot/Upgrade"},
        {&Popups(), "TestPopup", "PopupCanvas/PopupRoot/Test"},
        {&Overlays(), "LoadingOverlay", "OverlayCanvas/OverlayRoot/Loading"},
    };
    for (const Definition& d : definitions) {
        // Find gives a pointer to the stored reference, null for an unknown type, so the null
        // check must come before view->Get().
        const Platform::Ref<ContentBase>* view = d.manager->Definitions().Find(d.contentType);
        ASSERT_NE(view, nullptr) << d.contentType;
        EXPECT_EQ(view->Get(), At(d.path).GetComponent<ContentBase>()) << d.contentType;
    }
    // The Nav component's own fields and its static accessors must lead to the same three
    // managers.
    auto& nav = *root->GetComponent<Nav>();
    EXPECT_EQ(nav.PanelManager.Get(), Nav::Panel());
    EXPECT_EQ(nav.PopupManager.Get(), Nav::Popup());
    EXPECT_EQ(nav.OverlayManager.Get(), Nav::Overlay());

    // The lookup by class still finds nothing here, although the same view was already found by
    // its content type above. One Step() later it returns the view.
    EXPECT_EQ(Panels().GetDefinition<DemoMenuPanel>(), nullptr) << "known from the first frame";
    Step();
    EXPECT_EQ(Panels().GetDefinition<DemoMenuPanel>(), &Menu());
    EXPECT_EQ(Popups().GetDefinition<DemoInfoPopup>(),
              &ViewAt<DemoInfoPopup>("PopupCanvas/PopupRoot/Test"));
    // Each manager searches its own definitions, so a panel class is unknown to the popup manager.
    EXPECT_EQ(Popups().GetDefinition<DemoMenuPanel>(), nullptr);
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(NavigationContent, InitializeRefusesNullAndUndefinedTypesWithoutRaisingAnything) {
    Panels().Open("MainMenuPanel");
    // Recording starts after the panel is open, so the journal holds only what the two refused
    // calls would raise.
    RecordManagerEvents();
    EXPECT_EQ(Panels().Initialize(std::make_shared<ContentParams>("Nowhere")), nullptr);
    EXPECT_EQ(Panels().Initialize(nullptr), nullptr);
    EXPECT_TRUE(TakeJournal().empty());
    EXPECT_TRUE(Panels().CompareActiveContentType("MainMenuPanel"));
    EXPECT_TRUE(
        Logged(LogType::Warning, "[ContentManagerBase] : Content Definition could NOT be found!"));
    EXPECT_TRUE(
        Logged(LogType::Warning, "[ContentManagerBase] : Content Params could NOT be found!"));

    Panels().Close();
    // With no active view no type may match, not even the empty string.
    for (const char* type : {"", "MainMenuPanel", "Nowhere"})
        EXPECT_FALSE(Panels().CompareActiveContentType(type))
            << "'" << type << "' with nothing shown";
}

// Time scale 0 shows that the wait runs on real time. A frame lasts 1/60 s, about 0.0167 s, which
// is short of the 0.02 s physics step; two frames make about 0.033 s, so the action runs during
// the second one.
TEST_F(NavigationContent, CloseAndDoRunsAtOnceWhenIdleElseOneRealPhysicsStepAfterTheClose) {
    int runs = 0;
    // Nothing is open, so the action has run by the time the call returns.
    Panels().CloseAndDo([&] { ++runs; });
    EXPECT_EQ(runs, 1);

    Panels().Open("MainMenuPanel");
    Time::SetTimeScale(0);
    Panels().CloseAndDo([&] { ++runs; });
    EXPECT_EQ(Panels().ActiveView, nullptr) << "the panel closes at once";
    EXPECT_FALSE(Menu().GetGameObject().ActiveSelf());
    Step();
    EXPECT_EQ(runs, 1) << "1/60 s is less than the 0.02 s step";
    Step();
    EXPECT_EQ(runs, 2);
    // Thirty more frames show that the action is not repeated.
    Step(30);
    EXPECT_EQ(runs, 2);
}

TEST_F(NavigationContent, RuntimeDefinitionsKeepTheFirstEntryAndAddMissingVariations) {
    // The new view is deactivated first, so that the active state checked at the end can only come
    // from Open.
    auto& settings = Create("Settings").AddComponent<TillerNavigation::PanelView>();
    settings.GetGameObject().SetActive(false);
    Panels().AddDefinition("MainMenuPanel", &settings);
    EXPECT_TRUE(Logged(LogType::Warning,
                       "[ContentManagerBase] : MainMenuPanel alreadys EXISTS in definitions!"));
    // The refused entry must leave the scene's own view in place.
    EXPECT_EQ(Panels().Definitions().Find("MainMenuPanel")->Get(), &Menu());

    // The new variation is created and filled, but Definitions() reads the Default one, so the
    // type stays unknown until it is added again without a variation name.
    Panels().AddDefinition("SettingsPanel", &settings, "Winter");
    EXPECT_TRUE(Logged(LogType::Warning,
                       "[ContentManagerBase] : Variation Winter does not exist. Adding new."));
    EXPECT_FALSE(Panels().Definitions().ContainsKey("SettingsPanel")) << "only Default is used";

    Panels().AddDefinition("SettingsPanel", &settings);
    EXPECT_EQ(Panels().Open("SettingsPanel"), &settings);
    EXPECT_TRUE(settings.GetGameObject().ActiveSelf());
}

// The fallback leads to the variation that was just removed, so Open gives null after two
// warnings: one for the variation and one for the content definition.
TEST_F(NavigationContent, WithoutADefaultVariationNothingIsDefined) {
    Panels().Variations.Remove("Default");
    EXPECT_EQ(Panels().Open("MainMenuPanel"), nullptr);
    EXPECT_TRUE(Logged(LogType::Warning,
                       "[ContentManagerBase] : Variation Default definitions does not exist. "
                       "Fallback to Default."));
    EXPECT_TRUE(
        Logged(LogType::Warning, "[ContentManagerBase] : Content Definition could NOT be found!"));
}

// Opens the same view four times and refreshes it twice. A listener added again on each of these
// calls would make one report count several times.
TEST_F(NavigationContent, AViewIsListenedToOnceHoweverOftenItOpensOrRefreshes) {
    int opened = 0, closed = 0;
    Panels().Opened.Add([&](const std::string&) { ++opened; });
    Panels().Closed.Add([&](const std::string&) { ++closed; });
    // No frame is stepped between opening and closing. The opened counter is not reset afterwards,
    // so the single report expected below covers these three rounds too.
    for (int i = 0; i < 3; ++i) {
        Panels().Open("MainMenuPanel");
        Panels().Close();
    }
    // Drops the closes of the loop, so the final count belongs to the last Close() alone.
    closed = 0;
    Panels().Open("MainMenuPanel");
    Panels().UpdateContent("MainMenuPanel");
    Panels().UpdateContent("MainMenuPanel");
    Menu().OnOpened();  // a panel reporting itself opened
    Menu().OnOpened();
    EXPECT_EQ(opened, 1) << "the manager stops listening once the view reported opened";
    Panels().Close();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Logged(LogType::Warning, "[ContentManagerBase] : ActiveView is NULL!"));
}

TEST_F(NavigationContent, UpdateContentRefreshesTheActiveViewInPlace) {
    Panels().Open("MainMenuPanel");
    RecordManagerEvents();
    auto fresh = std::make_shared<ContentParams>("MainMenuPanel");
    Panels().UpdateContent(fresh);
    // A refresh raises Opening and ActiveViewChanged, in that order, but neither Closing nor
    // Closed, as the view stays where it is.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"panel.Opening:MainMenuPanel",
                                                       "panel.ActiveViewChanged:MainMenuPanel"}));
    // The view and the manager must both hold the very object passed in; the comparison is between
    // shared pointers, not contents.
    EXPECT_EQ(Menu().Params(), fresh);
    EXPECT_EQ(Panels().ActiveParams, fresh);

    Panels().UpdateContent("InGamePanel");
    EXPECT_TRUE(TakeJournal().empty()) << "another type is not the active view";
    EXPECT_TRUE(Panels().CompareActiveContentType("MainMenuPanel"));
}

// ---- the back button ------------------------------------------------------------------------

class NavigationBackButton : public NavigationFixture {};

// The real time between the presses is frames times frameSeconds.
struct BackPressCase {
    const char* name;
    int frames;  // between the two presses
    float frameSeconds;
    bool quits;
    // GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its
    // raw bytes.
    friend void PrintTo(const BackPressCase& c, std::ostream* os) { *os << c.name; }
};

// Joins the scene fixture with the parameter, so each case gets a freshly loaded scene.
class NavigationBackButtonTiming : public NavigationBackButton,
                                   public ::testing::WithParamInterface<BackPressCase> {};

TEST_P(NavigationBackButtonTiming, TwoPressesOnTheMainMenuQuitOnlyWithinOneRealSecond) {
    const BackPressCase& c = GetParam();
    Panels().Open("MainMenuPanel");
    Time::SetTimeScale(0);  // the window is real time
    Nav::HandleEscapeButton();
    // A single press on the main menu only arms the quit.
    EXPECT_FALSE(engine.QuitRequested());
    Step(c.frames, c.frameSeconds);
    Nav::HandleEscapeButton();
    EXPECT_EQ(engine.QuitRequested(), c.quits);
    EXPECT_TRUE(Panels().CompareActiveContentType("MainMenuPanel"));
}

// The limit itself is outside the window: 3 x 0.333 s = 0.999 s still quits, 4 x 0.25 s = 1.0 s
// does not. A quarter second is exact in binary, so the sum hits the limit without rounding error.
INSTANTIATE_TEST_SUITE_P(Navigation, NavigationBackButtonTiming,
                         ::testing::Values(BackPressCase{"SameFrame", 0, 0.0f, true},
                                           BackPressCase{"After999ms", 3, 0.333f, true},
                                           BackPressCase{"After1000ms", 4, 0.25f, false},
                                           BackPressCase{"After2s", 8, 0.25f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The presses fall at 0 s, 1.0 s and 1.5 s. The second is too late to quit but starts a new
// window, and the third comes 0.5 s into it. Measured from the first press it would be too late as
// well.
TEST_F(NavigationBackButton, ALatePressRearmsTheWindow) {
    Panels().Open("MainMenuPanel");
    Nav::HandleEscapeButton();
    Step(4, 0.25f);
    Nav::HandleEscapeButton();
    EXPECT_FALSE(engine.QuitRequested());
    Step(2, 0.25f);
    Nav::HandleEscapeButton();
    EXPECT_TRUE(engine.QuitRequested());
}

TEST_F(NavigationBackButton, OnAnotherPanelItGoesToTheMainMenu) {
    Panels().Open("InGamePanel");
    Nav::HandleEscapeButton();
    // The change of panel may take some frames, so the test waits up to 120 of them; -1 would mean
    // that the main menu never came.
    EXPECT_GE(StepUntil([&] { return Panels().CompareActiveContentType("MainMenuPanel"); }, 120),
              0);
    EXPECT_FALSE(engine.QuitRequested());
}

// One press does two things here: it starts closing the popup and counts as the first press on the
// main menu. The closing takes 12 frames, 0.2 s, so the second press is well inside the one-second
// window.
TEST_F(NavigationBackButton, ClosesTheShownPopupAndCountsThePressOnTheSamePress) {
    Panels().Open("MainMenuPanel");
    Popups().Register("UpgradePopup", NavigationType::Queue);
    ASSERT_GE(StepUntilPopup("UpgradePopup"), 0);
    Nav::HandleEscapeButton();
    EXPECT_EQ(StepUntil([&] { return !Popups().ActiveView; }, 60), 12) << "closing animation";
    Nav::HandleEscapeButton();
    EXPECT_TRUE(engine.QuitRequested()) << "the first press also armed the quit";
}

// With no panel open, a second press in the same frame must not quit either, though it would on
// the main menu.
TEST_F(NavigationBackButton, WithoutPanelsItDoesNothing) {
    Nav::HandleEscapeButton();
    Nav::HandleEscapeButton();
    Step(30);
    EXPECT_FALSE(engine.QuitRequested());
    EXPECT_EQ(Panels().ActiveView, nullptr);
}

}  // namespace NavigationTest
