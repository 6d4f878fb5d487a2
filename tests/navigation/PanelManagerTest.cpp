// The panel manager and the screen crossfade on the demo scene.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "navigation/NavigationTestSupport.h"
#include "platform/core/Time.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Ui.h"

namespace NavigationTest {

using Platform::LogType;
using Platform::Time;
using TillerNavigation::CrossfadeBehaviour;
using TillerNavigation::PanelParams;

class NavigationPanels : public NavigationFixture {
protected:
    // The lookup result is dereferenced straight away, so the scene's "Crossfade" object must
    // carry an Image. The helpers search the scene again on each call and store nothing.
    Platform::Image& Cover() { return *At("Crossfade").GetComponent<Platform::Image>(); }
    DemoMenuPanel& Menu() { return ViewAt<DemoMenuPanel>("UiCanvas/Panels/MainMenu"); }
    DemoGamePanel& Game() { return ViewAt<DemoGamePanel>("UiCanvas/Panels/InGame"); }
    float CoverAlpha() { return Cover().GetColor().a; }
};

TEST_F(NavigationPanels, ChangePanelToTheShownPanelDoesNothingEvenWithNewParameters) {
    Panels().Open("InGamePanel");
    Step();
    // Holds the pointer to the parameter record itself. The later comparisons are by address, so
    // they fail if the manager adopts the new record, even though its content type is the same.
    auto shown = Panels().ActiveParams;
    RecordManagerEvents();
    Panels().ChangePanel(std::make_shared<PanelParams>("InGamePanel"));
    // Sixty frames are one second, long enough for a delayed cover or panel change to show up
    // before the checks.
    Step(60);
    EXPECT_TRUE(TakeJournal().empty());
    EXPECT_EQ(Panels().ActiveParams, shown);
    EXPECT_EQ(Game().Parameters(), shown);
    EXPECT_FALSE(Platform::Tween::IsTweening(Cover())) << "no crossfade";
}

TEST_F(NavigationPanels, ChangePanelClosesTheOldPanelAtOnceAndOpensTheNewOneBehindAFullCover) {
    Panels().Open("InGamePanel");
    Step();
    RecordManagerEvents();
    // -1 is no possible alpha, so the later check also fails if the Opening handler never ran.
    float coverWhenOpening = -1;
    bool coverCatchesTouchesWhenOpening = false;
    // Cover values are sampled inside the event because they last only a moment: the cover begins
    // to clear once the panel is open, and a check after the step could see a later state.
    Menu().Opening.Add([&] {
        coverWhenOpening = CoverAlpha();
        coverCatchesTouchesWhenOpening = Cover().RaycastTarget();
    });

    Panels().ChangePanel("MainMenuPanel");
    // No frame has been stepped yet, so the old panel's two closing events must come from within
    // the ChangePanel call. Taking the journal also empties it, which is why the second check
    // lists just the opening events.
    EXPECT_EQ(TakeJournal(),
              (std::vector<std::string>{"panel.Closing:InGamePanel", "panel.Closed:InGamePanel"}));
    EXPECT_FALSE(Game().GetGameObject().ActiveSelf());
    EXPECT_EQ(Panels().PreviousPanelView.Get(), &Game());
    Step();
    EXPECT_EQ(CoverAlpha(), 0.0f) << "the cover waits one physics step";

    // StepUntil returns the number of frames it took, or a negative number when the limit runs
    // out. ASSERT stops the test here, since the values sampled on opening mean nothing if the
    // menu never appeared.
    ASSERT_GE(StepUntil([&] { return Menu().GetGameObject().ActiveSelf(); }, 120), 0);
    EXPECT_FLOAT_EQ(coverWhenOpening, 1.0f) << "the new panel appears only behind a full cover";
    EXPECT_TRUE(coverCatchesTouchesWhenOpening);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"panel.Opening:MainMenuPanel",
                                                       "panel.ActiveViewChanged:MainMenuPanel"}));

    // Counting starts in the frame where the menu became active: 15 frames at 1/60 s make 0.25 s.
    EXPECT_EQ(StepUntil([&] { return CoverAlpha() == 0.0f; }, 60), 15) << "0.25 s to clear";
    EXPECT_FALSE(Cover().RaycastTarget()) << "a clear cover lets touches through";
    EXPECT_TRUE(At("Crossfade").ActiveSelf());
}

TEST_F(NavigationPanels, TheCrossfadeRunsInRealTime) {
    Panels().Open("InGamePanel");
    Time::SetTimeScale(0);
    Panels().ChangePanel("MainMenuPanel");
    // Both conditions are needed. The cover is already at alpha 0 before the fade begins, so
    // waiting for a clear cover alone could succeed before the panel has changed.
    EXPECT_GE(StepUntil(
                  [&] {
                      return Panels().CompareActiveContentType("MainMenuPanel") &&
                             CoverAlpha() == 0.0f;
                  },
                  120),
              0)
        << "the cover clears while the game is paused";
}

TEST_F(NavigationPanels, WithNoPanelShownTheCrossfadeStartsAtOnce) {
    Panels().ChangePanel("InGamePanel");
    // One step is enough to raise the alpha here, whereas a change away from a shown panel still
    // has a clear cover after its first step.
    Step();
    EXPECT_GT(CoverAlpha(), 0.0f);
    EXPECT_GE(StepUntil([&] { return Panels().CompareActiveContentType("InGamePanel"); }, 60), 0);
}

TEST_F(NavigationPanels, OfTwoChangesInQuickSuccessionTheLaterWins) {
    for (int gap : {0, 5}) {  // before the first cover started, and while it covers
        // Open refuses to work over an active panel, so the panel left by the previous pass has to
        // be closed first.
        Panels().Close();
        Panels().Open("MainMenuPanel");
        Panels().ChangePanel("InGamePanel");
        Step(gap);
        // Going back to the main menu is a real change and not the ignored "already shown" case,
        // because the ChangePanel before it closed that menu at once.
        Panels().ChangePanel("MainMenuPanel");
        Step(120);
        EXPECT_TRUE(Panels().CompareActiveContentType("MainMenuPanel")) << "gap " << gap;
        EXPECT_TRUE(Menu().GetGameObject().ActiveSelf());
        EXPECT_FALSE(Game().GetGameObject().ActiveSelf());
        EXPECT_EQ(CoverAlpha(), 0.0f);
    }
}

TEST_F(NavigationPanels, OpenOverAnActivePanelIsRefused) {
    EXPECT_EQ(Panels().Open("InGamePanel"), &Game());
    // Open reports a refusal by returning null, and the panel already shown keeps its place.
    EXPECT_EQ(Panels().Open("MainMenuPanel"), nullptr);
    EXPECT_TRUE(
        Logged(LogType::Warning,
               "[PanelManager] : InGamePanel is ALREADY opened. Close it or use ChangePanel"));
    EXPECT_TRUE(Panels().CompareActiveContentType("InGamePanel"));
    EXPECT_FALSE(Menu().GetGameObject().ActiveSelf());
}

TEST_F(NavigationPanels, ChangePanelToAnUndefinedTypeKeepsTheCurrentPanel) {
    Panels().Open("InGamePanel");
    // ChangePanel normally closes the old panel immediately, so the unknown type has to be noticed
    // before that happens, or the player would be left with no panel at all.
    Panels().ChangePanel("GameOverPanel");
    Step(60);
    EXPECT_TRUE(
        Logged(LogType::Warning, "[ContentManagerBase] : Content Definition could NOT be found!"));
    EXPECT_TRUE(Panels().CompareActiveContentType("InGamePanel"));
    EXPECT_TRUE(Game().GetGameObject().ActiveSelf());
    EXPECT_FALSE(Platform::Tween::IsTweening(Cover()));
}

TEST_F(NavigationPanels, GetPanelViewNamesAnUndefinedType) {
    EXPECT_EQ(Panels().GetPanelView("MainMenuPanel"), &Menu());
    try {
        Panels().GetPanelView("GameOverPanel");
        // Reached when nothing was thrown; without it a silent return would pass the test.
        FAIL() << "expected an argument error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Content type GameOverPanel is not defined as a panel!");
    }
}

TEST_F(NavigationPanels, PanelParametersAreStoredAndCopiedShallowly) {
    auto params = std::make_shared<PanelParams>("InGamePanel");
    int closes = 0;
    params->CloseCallback = [&](bool) { ++closes; };
    Panels().Open(params);
    EXPECT_EQ(Game().Parameters(), params);
    // GetParameters builds a new record, but the copied callback still captures the same counter.
    // Calling it through the copy makes closes 1, and closing the panel runs the stored callback
    // and makes it 2.
    auto copy = Game().GetParameters();
    EXPECT_NE(copy, params);
    EXPECT_EQ(copy->ContentType, "InGamePanel");
    copy->CloseCallback(true);
    EXPECT_EQ(closes, 1);
    Panels().Close();
    EXPECT_EQ(closes, 2) << "the panel's close callback runs when it closes";
}

// ---- the crossfade on its own --------------------------------------------------------------

class NavigationCrossfade : public NavigationPanels {};

TEST_F(NavigationCrossfade, ANewTransitionCompletesTheRunningOneFirst) {
    std::vector<std::string> calls;
    Crossfade().BeginTransition([&] { calls.push_back("covered"); });
    // Three frames leave the cover partly faded in, so EndTransition has a running transition to
    // finish.
    Step(3);
    Crossfade().EndTransition([&] { calls.push_back("cleared"); });
    EXPECT_EQ(calls, (std::vector<std::string>{"covered"})) << "completed, so its callback ran";
    // The full 15 frames show that clearing starts from a complete cover and not from the partial
    // alpha reached after three frames.
    EXPECT_EQ(StepUntil([&] { return CoverAlpha() == 0.0f; }, 60), 15);
    EXPECT_EQ(calls, (std::vector<std::string>{"covered", "cleared"}));

    calls.clear();
    Crossfade().FullTransition([&] { calls.push_back("first"); });
    Step(2);
    // Finishing the first transition runs its callback and jumps the cover to clear, all inside
    // this call. The second fade then starts from alpha 0.
    Crossfade().FullTransition([&] { calls.push_back("second"); });
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    EXPECT_EQ(CoverAlpha(), 0.0f) << "the interrupted transition ran to its end";
    StepUntil([&] { return calls.size() == 2; }, 60);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

TEST_F(NavigationCrossfade, ASecondCrossfadeRemovesItself) {
    CrossfadeBehaviour& first = Crossfade();
    Platform::GameObject& second = Platform::Ui::CreateObject("SecondCover");
    second.AddComponent<Platform::Image>();
    // The reference is taken before the duplicate component is added, since that component
    // destroys its own object. After the step, secondRef tests false and the plain reference
    // "second" must not be used any more.
    Platform::Ref<Platform::GameObject> secondRef(second);
    second.AddComponent<CrossfadeBehaviour>();
    Step();
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(CrossfadeBehaviour::Instance(), &first);
}

}  // namespace NavigationTest
