// The overlay manager and the shared dim background on the demo scene.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "navigation/NavigationTestSupport.h"
#include "platform/core/Time.h"

namespace NavigationTest {

using Platform::LogType;
using Platform::Time;
using TillerNavigation::NavigationType;
using TillerNavigation::OverlayParams;
using TillerNavigation::OverlayView;

namespace {
// The overlay that the demo scene defines, unlike "NoInternetOverlay", which a test below
// registers on purpose.
constexpr const char* kLoading = "LoadingOverlay";
}

// Every test here, the dimming ones included, starts with the main menu open and one frame run.
class NavigationOverlays : public NavigationFixture {
protected:
    NavigationOverlays() {
        Panels().Open("MainMenuPanel");
        Step();
    }
    OverlayView& Loading() { return ViewAt<OverlayView>("OverlayCanvas/OverlayRoot/Loading"); }
    // The overlay's close button, which stays hidden until the overlay has finished opening.
    Platform::GameObject& LoadingClose() { return At("OverlayCanvas/OverlayRoot/Loading/Close"); }
};

TEST_F(NavigationOverlays, OpeningOverAShownOverlayIsRefused) {
    // The second Open comes while the first is still animating, so a view counts as active from
    // the moment it starts to open.
    EXPECT_EQ(Overlays().Open(kLoading), &Loading());
    EXPECT_EQ(Overlays().Open(kLoading), nullptr);
    EXPECT_TRUE(Logged(LogType::Warning,
                       "[ContentManagerBase] : Can NOT open LoadingOverlay overlay because "
                       "LoadingOverlay is ALREADY active!"));
    EXPECT_TRUE(Overlays().CompareActiveContentType(kLoading));
}

// No frame is stepped in this test: the opened report, the full scale, the close button and the
// closing must all happen inside the calls themselves.
TEST_F(NavigationOverlays, WithoutAnimationItOpensAndClosesAtOnce) {
    int opened = 0, closed = 0;
    Overlays().Opened.Add([&](const std::string&) { ++opened; });
    Overlays().Closed.Add([&](const std::string&) { ++closed; });
    Overlays().Open(std::make_shared<OverlayParams>(kLoading, false, true, false));
    EXPECT_EQ(opened, 1) << "reported opened in the same call";
    EXPECT_TRUE(LoadingClose().ActiveSelf());
    EXPECT_EQ(Loading().GetTransform().LocalScale(), Platform::Vector3(1.0f));

    LoadingClose().GetComponent<Platform::Button>()->OnClick().Invoke();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Loading().GetGameObject().ActiveSelf());
    // The closed view remains available as the previous one after it is deactivated.
    EXPECT_EQ(Overlays().PreviousOverlayView.Get(), &Loading());
}

// With time scale 0 only real time can move the animation. Opening starts at scale 0.3 and ends on
// frame 18, which is 0.3 s at 60 frames a second; closing takes 12 frames, 0.2 s.
TEST_F(NavigationOverlays, WithAnimationItScalesInAndOutInRealTime) {
    Time::SetTimeScale(0);
    int opened = 0;
    Overlays().Opened.Add([&](const std::string&) { ++opened; });
    Overlays().Open(kLoading);
    EXPECT_FLOAT_EQ(Loading().GetTransform().LocalScale().x, 0.3f);
    EXPECT_FALSE(LoadingClose().ActiveSelf());
    Step(17);
    EXPECT_EQ(opened, 0);
    Step();
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(LoadingClose().ActiveSelf());

    Overlays().Close();
    // The overlay stays the active view until its closing animation ends.
    EXPECT_EQ(StepUntil([&] { return !Overlays().ActiveView; }, 60), 12);
    EXPECT_FALSE(Loading().GetGameObject().ActiveSelf());
}

// Follows the queue through a duplicate that is dropped, one that is accepted, and an entry
// without a definition.
TEST_F(NavigationOverlays, RegisteredOverlaysOpenInTurnAndReportWhenNoneIsLeft) {
    int allClosed = 0;
    Overlays().AllOverlaysClosed.Add([&] { ++allClosed; });
    // A registered overlay does not open within the call, so the second registration finds the
    // first still waiting and is discarded.
    Overlays().Register(kLoading, NavigationType::Queue);
    Overlays().Register(kLoading, NavigationType::Queue);
    EXPECT_TRUE(Logged(LogType::Warning,
                       "[ContentManagerBase] : Same content with type LoadingOverlay exists in "
                       "queue. Discarding..."))
        << "a waiting duplicate is dropped";
    Step();
    EXPECT_TRUE(Overlays().CompareActiveContentType(kLoading)) << "at the end of the next frame";

    // The first overlay has left the wait list by being shown, so the same type may wait again.
    Overlays().Register(kLoading, NavigationType::Queue);
    EXPECT_EQ(Overlays().WaitList().Count(), 1) << "the shown one is not on the no-duplicate list";
    Overlays().Close();
    // The closing overlay must be gone before the next wait starts. Otherwise ActiveView would
    // still be set and that wait would end at once, on the old overlay.
    ASSERT_GE(StepUntil([&] { return !Overlays().ActiveView; }, 60), 0);
    EXPECT_GE(StepUntil([&] { return Overlays().ActiveView != nullptr; }, 60), 0);
    Overlays().Close();
    EXPECT_GE(StepUntil([&] { return allClosed == 1; }, 60), 0);
    EXPECT_TRUE(Overlays().IsQueueStackEmpty());

    Overlays().Register("NoInternetOverlay", NavigationType::Queue);  // not defined here
    Overlays().Register(kLoading, NavigationType::Queue);
    // One frame is enough for both entries: the undefined one is passed over and the next one
    // opens in the same frame.
    EXPECT_EQ(StepUntil([&] { return Overlays().ActiveView != nullptr; }, 5), 1)
        << "an undefined overlay does not hold back the ones behind it";
}

// ---- the dim background ----------------------------------------------------------------------

class NavigationDimming : public NavigationOverlays {
protected:
    // The dim moves between the layers, so it is held rather than looked up by path.
    NavigationDimming() : _dim(&At("PopupCanvas/PopupRoot/Dim")) {}

    // Uses the reference taken at the start, which stays valid when the dim changes its parent.
    Platform::GameObject& Dim() { return *_dim; }
    Platform::Image& DimImage() { return *Dim().GetComponent<Platform::Image>(); }
    Platform::Transform& PopupRoot() { return At("PopupCanvas/PopupRoot").GetTransform(); }
    Platform::Transform& OverlayRoot() { return At("OverlayCanvas/OverlayRoot").GetTransform(); }
    // The home of the counters; a lifted one leaves it and returns when its popup or overlay no
    // longer needs it.
    Platform::Transform& Counters() { return At("UiCanvas/Counters").GetTransform(); }
    // A counter lifted above the dim sits under the dim background.
    Platform::Transform* FindLifted(const std::string& counter) {
        // Gives the dim's transform for a lifted counter and null for one that is not under the
        // dim, so tests can check both states with one call.
        Platform::Transform* lifted = Dim().GetTransform().Find(counter);
        return lifted ? lifted->Parent() : nullptr;
    }
    // Index 0 places the dim ahead of all other children of the layer, the shown view among them.
    void ExpectDimFirstUnder(Platform::Transform& layer) {
        EXPECT_TRUE(Dim().ActiveSelf());
        EXPECT_EQ(Dim().GetTransform().Parent(), &layer);
        EXPECT_EQ(Dim().GetTransform().GetSiblingIndex(), 0);
    }
    // Registering only queues the popup, so this steps until it is the active one. The ASSERT
    // needs a function that returns void.
    void ShowPopup(const std::string& type) {
        Popups().Register(type, NavigationType::Queue);
        ASSERT_GE(StepUntilPopup(type), 0);
    }

private:
    Platform::Ref<Platform::GameObject> _dim;
};

// The dim stays active for a transparent popup; only its alpha and its raycast flag change. The
// next popup must bring both back, to 0.6 and true.
TEST_F(NavigationDimming, ATransparentPopupDimsAtAlphaZeroAndTheNextNormalOneRestoresIt) {
    ShowPopup("TestPopup");
    ExpectDimFirstUnder(PopupRoot());
    EXPECT_EQ(DimImage().GetColor().a, 0.0f);
    EXPECT_FALSE(DimImage().RaycastTarget()) << "listed as click-through";

    // Takes the popup away without waiting for a closing animation, so the next one can be queued
    // right away.
    Popups().CloseNow();
    ShowPopup("UpgradePopup");
    ExpectDimFirstUnder(PopupRoot());
    EXPECT_FLOAT_EQ(DimImage().GetColor().a, 0.6f);
    EXPECT_TRUE(DimImage().RaycastTarget());

    Popups().Close();
    ASSERT_GE(StepUntilPopupsDone(), 0);
    // The dim may outlast the last popup by some frames, so its disappearance gets a wait of its
    // own.
    EXPECT_GE(StepUntil([&] { return !Dim().ActiveSelf(); }, 30), 0)
        << "gone once all popups closed";
}

// The dim and the lifted counter belong to the topmost layer. Opening the overlay moves the dim
// over, sends Coins home and lifts Level; closing it reverses all three, as the popup is still
// shown.
TEST_F(NavigationDimming, AnOverlayOverAPopupTakesTheDimAndGivesItBack) {
    ShowPopup("UpgradePopup");
    ExpectDimFirstUnder(PopupRoot());
    EXPECT_EQ(FindLifted("Coins"), &Dim().GetTransform()) << "lifted for the upgrade popup";

    Overlays().Open(kLoading);
    ExpectDimFirstUnder(OverlayRoot());
    EXPECT_FLOAT_EQ(DimImage().GetColor().a, 0.6f) << "the alpha stays";
    EXPECT_EQ(FindLifted("Level"), &Dim().GetTransform()) << "lifted for the overlay";
    EXPECT_EQ(FindLifted("Coins"), nullptr) << "the popup's element went home";
    EXPECT_NE(Counters().Find("Coins"), nullptr);

    Overlays().Close();
    // The popup gets the dim back once the overlay's closing animation is over.
    ASSERT_GE(StepUntil([&] { return !Overlays().ActiveView; }, 60), 0);
    ExpectDimFirstUnder(PopupRoot());
    EXPECT_EQ(FindLifted("Coins"), &Dim().GetTransform());
    EXPECT_EQ(FindLifted("Level"), nullptr);
}

TEST_F(NavigationDimming, OfTwoElementsListedForAPopupOnlyTheFirstIsLifted) {
    ShowPopup("UpgradePopup");
    EXPECT_EQ(FindLifted("Coins"), &Dim().GetTransform());
    // Gems is listed for the same popup but must stay a direct child of its home.
    EXPECT_EQ(Counters().Find("Gems")->Parent(), &Counters());

    Popups().Close();
    ASSERT_GE(StepUntilPopupsDone(), 0);
    ASSERT_NE(Counters().Find("Coins"), nullptr);
    // Having the old parent again is not enough: the counter must also regain its old place among
    // the siblings.
    EXPECT_EQ(Counters().Find("Coins")->GetSiblingIndex(), 0) << "back home as the first child";
}

// Without animation and without a popup below, the dim is hidden within Close() itself, so no
// frame is stepped before the check.
TEST_F(NavigationDimming, AnOverlayAloneShowsTheDimAndHidesItWhenItCloses) {
    Overlays().Open(std::make_shared<OverlayParams>(kLoading, false, true, false));
    ExpectDimFirstUnder(OverlayRoot());
    Overlays().Close();
    EXPECT_FALSE(Dim().ActiveSelf());
    EXPECT_EQ(FindLifted("Level"), nullptr);
}

}  // namespace NavigationTest
