// The hand presenters: the facade's single slot, the gestures' timing on unscaled time, and
// the hand put back after every presenter.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "navigation/Nav.h"
#include "navigation/PopupManager.h"
#include "platform/core/Time.h"
#include "platform/math/Math.h"
#include "tutorial/TutorialTestSupport.h"
#include "tutorial/presenters/TutorialController.h"
#include "tutorial/presenters/TutorialUtils.h"

namespace {

using Brisa::Tutorial::ITutorial;
using Brisa::Tutorial::TextPosition;
using Brisa::Tutorial::TutorialController;
using Brisa::Tutorial::TutorialUtils;
using Platform::Vector3;

// Adds readings of the shared hand and of the log. The presenters all animate one hand object, so
// its position and alpha show what the running one is doing.
class TutorialPresenters : public TutorialTestSupport::HandTest {
protected:
    // Counts exact matches, so an expected 1 also rules out a repeated warning.
    int Warnings(const std::string& message) {
        int count = 0;
        for (const auto& entry : log.Entries())
            count += entry.type == Platform::LogType::Warning && entry.message == message ? 1 : 0;
        return count;
    }
    float HandAlpha() { return Hand().HandImage()->GetColor().a; }
    Vector3 HandPosition() { return Hand().GetTransform().Position(); }
};

TEST_F(TutorialPresenters, FacadeKeepsOnePresenterAndWarnsOtherwise) {
    auto first = TutorialController::PlayUiTapTutorial(Vector3(300, 400, 0));
    // The slot is taken, so this presenter is refused with a warning. Building it has already
    // moved the hand, though: halfway between x 100 and 600 is 350, while the tap had been asked
    // for at 300, 400.
    auto second =
        TutorialController::PlaySwerveTutorial(Vector3(100, 500, 0), Vector3(600, 500, 0));
    ASSERT_NE(second, nullptr) << "a refused presenter is still returned";
    EXPECT_EQ(TutorialController::ActiveTutorial(), first);
    EXPECT_EQ(Warnings("There is a tutorial which is currently running!"), 1);
    EXPECT_EQ(HandPosition(), Vector3(350, 500, 0)) << "built at the swerve's midpoint";

    // The presenter is stopped directly, not through the facade, and the slot still becomes free.
    // The facade's own stop then finds nothing to stop and warns.
    first->Stop();
    EXPECT_FALSE(TutorialController::IsTutorialActive()) << "a stopped presenter frees the slot";
    TutorialController::StopActiveTutorial();
    EXPECT_EQ(Warnings("There is not an active tutorial!"), 1);

    auto third = TutorialController::PlayUiReleaseInputTutorial(Vector3(10, 10, 0));
    EXPECT_EQ(TutorialController::ActiveTutorial(), third);
    TutorialController::StopActiveTutorial();
    EXPECT_FALSE(TutorialController::IsTutorialActive());
}

// Every presenter, stopped in the middle of its animation, leaves the hand hidden in its
// captured pose with its texts hidden and its canvas at its own order.
struct PresenterCase {
    const char* name;
    // A function instead of a ready presenter, because the cases are listed before any test runs,
    // when there is no engine and no hand yet.
    std::function<std::shared_ptr<ITutorial>()> play;
};
// Lets the framework print the case's name in its messages instead of the raw bytes of the struct.
void PrintTo(const PresenterCase& presenter, std::ostream* out) {
    *out << presenter.name;
}

class HandAfterStop : public TutorialPresenters,
                      public ::testing::WithParamInterface<PresenterCase> {};

TEST_P(HandAfterStop, IsPutBack) {
    auto& hand = Hand();
    // The pose is read before the presenter starts, because playing it moves these transforms.
    const Vector3 pivotScale = hand.Pivot()->LocalScale();
    const auto centerRotation = hand.Center()->LocalRotation();
    const Vector3 centerPosition = hand.Center()->LocalPosition();
    std::shared_ptr<ITutorial> tutorial = GetParam().play();
    // The text and the order are changed from outside the presenter, so its stop has to undo these
    // as well as its own animation.
    hand.SetText("Look", TextPosition::Top);
    hand.ChangeSortOrder(30);
    // Fifty frames are about 0.83 s, still within the 0.9 s press of a tap or a drag. The
    // visibility check makes sure that the hiding below has something to hide.
    Step(50);
    ASSERT_TRUE(hand.IsVisible());

    // No frame runs between the stop and the checks, so everything has to be put back inside Stop
    // itself.
    tutorial->Stop();
    EXPECT_FALSE(hand.IsVisible());
    EXPECT_EQ(hand.TapIcon()->GetColor().a, 0.0f);
    EXPECT_EQ(hand.Pivot()->LocalScale(), pivotScale);
    EXPECT_EQ(hand.Pivot()->LocalRotation(), Platform::Mathf::Euler(0, 0, 0));
    EXPECT_EQ(hand.Center()->LocalPosition(), centerPosition);
    EXPECT_EQ(hand.Center()->LocalRotation(), centerRotation);
    EXPECT_FALSE(hand.TextAt(TextPosition::Top)->IsShown());
    EXPECT_EQ(hand.SortingOrder(), hand.DefaultSortingOrder());
    // Two more seconds would let a tween or delayed call that survived the stop show the hand
    // again.
    Step(120);
    EXPECT_FALSE(hand.IsVisible()) << "nothing of the presenter runs on";
}

INSTANTIATE_TEST_SUITE_P(
    Presenters, HandAfterStop,
    ::testing::Values(
        PresenterCase{"UiTap",
                      [] { return TutorialController::PlayUiTapTutorial(Vector3(300, 300, 0)); }},
        PresenterCase{
            "UiRelease",
            [] { return TutorialController::PlayUiReleaseInputTutorial(Vector3(300, 300, 0)); }},
        PresenterCase{
            "PointToUi",
            [] { return TutorialController::PlayPointToUiTargetTutorial(Vector3(300, 300, 0)); }},
        PresenterCase{"UiDrag",
                      [] {
                          // The two points are 500 units apart, which takes 2.5 s at the drag's
                          // 200 per second, so the stop comes well before the path is finished.
                          return TutorialController::PlayUiDragTutorial(
                              {Vector3(100, 300, 0), Vector3(600, 300, 0)});
                      }},
        PresenterCase{"Swerve",
                      [] {
                          return TutorialController::PlaySwerveTutorial(Vector3(100, 300, 0),
                                                                        Vector3(600, 300, 0));
                      }}),
    [](const auto& info) { return std::string(info.param.name); });

// Frozen game time: the drag hand appears at the first point, presses, travels at 200
// units per second, releases while fading and jumps back to the start.
TEST_F(TutorialPresenters, UiDragRepeatsItsPathOnUnscaledTime) {
    Platform::Time::SetTimeScale(0.0f);
    TutorialController::PlayUiDragTutorial({Vector3(100, 300, 0), Vector3(500, 300, 0)});
    // Two frames are enough for the hand to stand at the first point, fully opaque.
    Step(2);
    EXPECT_EQ(HandPosition(), Vector3(100, 300, 0));
    EXPECT_EQ(HandAlpha(), 1.0f);

    // The press takes 0.9 s; then 400 units at 200 per second.
    StepUntil([&] { return HandPosition().x > 100.0f; }, 120);
    // Taken in the first frame where the hand has left x 100, so the press is not counted in the
    // travel time.
    const double moveStart = Platform::Time::UnscaledTimeAsDouble();
    StepUntil([&] { return HandPosition().x >= 500.0f; }, 240);
    // 400 units at 200 per second are 2 s, or 120 frames, well under the limit of 240 given to the
    // wait. The tolerance of 0.05 s is three frames.
    EXPECT_NEAR(Platform::Time::UnscaledTimeAsDouble() - moveStart, 2.0, 0.05);
    // The clock reading is compared with 0.9 directly, which works because the drag was started
    // close to the clock's zero.
    EXPECT_NEAR(moveStart, 0.9, 0.1);

    // Nine frames are 0.15 s into the release, so the alpha must lie strictly between its two
    // ends.
    Step(9);
    EXPECT_LT(HandAlpha(), 1.0f) << "fading while it releases";
    EXPECT_GT(HandAlpha(), 0.0f);
    // A result of 0 or more means that the hand was back within 30 frames. It is opaque in that
    // same frame, so it jumps to the start without fading in.
    EXPECT_GE(StepUntil([&] { return HandPosition() == Vector3(100, 300, 0); }, 30), 0);
    EXPECT_EQ(HandAlpha(), 1.0f);
}

// onTap runs once per cycle, when the finger reaches the pressed pose and before the
// shake; a cycle is the press (0.9 s), the release (0.3 s) and the 0.4 s pause.
TEST_F(TutorialPresenters, TapCallbacksRunOncePerCycleAtThePressedPose) {
    auto tap = TutorialController::PlayUiTapTutorial(Vector3(300, 300, 0));
    auto& hand = Hand();
    std::vector<double> taps;
    int pointerDowns = 0, pointerUps = 0;
    // Once false it stays false, so the single check at the end covers every tap.
    bool pressedPoseAtTap = true;
    // The pose to compare with is read from a target object inside the hand's own hierarchy, so
    // the test follows the hand if its pressed pose is changed.
    const auto pressed = At("TutorialCanvas/Hand/RotationPivot/Pivot/PointerDownTarget")
                             .GetTransform()
                             .LocalRotation();
    TutorialUtils::OnTap(tap, [&] {
        taps.push_back(Platform::Time::UnscaledTimeAsDouble());
        // The up directions under both rotations may differ by less than half a degree, which
        // allows for rounding. The pivot must have no rotation at all, which shows that the shake
        // has not begun.
        pressedPoseAtTap =
            pressedPoseAtTap &&
            std::abs(Platform::Mathf::Angle(hand.Center()->LocalRotation() * Vector3(0, 1, 0),
                                            pressed * Vector3(0, 1, 0))) < 0.5f &&
            hand.Pivot()->LocalRotation() == Platform::Mathf::Euler(0, 0, 0);
    });
    TutorialUtils::OnPointerDown(tap, [&] { ++pointerDowns; });
    TutorialUtils::OnPointerUp(tap, [&] { ++pointerUps; });
    // In 300 frames, or 5 s, cycles begin at 0, 1.6, 3.2 and 4.8 s. Three are through their press
    // and release, and the fourth is just 0.2 s old and has called nothing yet.
    Step(60 * 5);

    // Fatal on failure, because the next lines read the three entries by index.
    ASSERT_EQ(taps.size(), 3u);
    EXPECT_NEAR(taps[1] - taps[0], 1.6, 0.05);
    EXPECT_NEAR(taps[2] - taps[1], 1.6, 0.05);
    EXPECT_TRUE(pressedPoseAtTap);
    EXPECT_EQ(pointerDowns, 3);
    EXPECT_EQ(pointerUps, 3);
    tap->Stop();
    // Two seconds are longer than one cycle of 1.6 s, so a presenter still running would have
    // tapped again.
    Step(120);
    EXPECT_EQ(taps.size(), 3u) << "a stopped presenter calls nothing";
}

TEST_F(TutorialPresenters, HandTextShowsOnlyAtItsPositionAndEmptyHidesAll) {
    auto& hand = Hand();
    auto* top = hand.TextAt(TextPosition::Top);
    auto* down = hand.TextAt(TextPosition::Down);
    hand.SetText("Drag to Move", TextPosition::Top);
    EXPECT_TRUE(top->IsShown());
    EXPECT_FALSE(down->IsShown());
    EXPECT_EQ(top->Text(), "Drag to Move");
    // Showing a text at one position hides the one at the other, so the two are not visible
    // together.
    hand.SetText("Swerve", TextPosition::Down);
    EXPECT_FALSE(top->IsShown());
    EXPECT_TRUE(down->IsShown());
    // The empty text hides both labels, whichever position is passed with it.
    hand.SetText("", TextPosition::Down);
    EXPECT_FALSE(top->IsShown());
    EXPECT_FALSE(down->IsShown());
}

TEST_F(TutorialPresenters, FreeTextIsShownByItsBuilderAndHiddenAtStop) {
    auto tap = TutorialController::PlayUiTapTutorial(Vector3(300, 300, 0));
    // The pointer is read again after the stop, so the text object has to outlive the presenter's
    // run.
    auto* freeText = tap->text();
    // SetText hands back the presenter, which lets the height be set in the same expression.
    TutorialUtils::SetTextAnchoredYPosition(TutorialUtils::SetText(tap, "Tap the button"), 100.0f);
    EXPECT_TRUE(freeText->IsShown());
    EXPECT_EQ(freeText->Text(), "Tap the button");
    EXPECT_EQ(freeText->AnchoredYPosition(), 100.0f);
    TutorialController::StopActiveTutorial();
    EXPECT_FALSE(freeText->IsShown());
    // The stop undoes the builder's move from 600 to 100, so the next text starts from its usual
    // height.
    EXPECT_EQ(freeText->AnchoredYPosition(), 600.0f) << "back where it was made";
}

// A popup opening over the hand lifts it above the popups; half a second of real time after
// the last popup closed it goes back.
TEST(TutorialHandOverPopups, StaysAboveThemAndComesBackHalfASecondAfter) {
    // The directory is declared first and so is removed after the session that uses it.
    StatsTestSupport::TempDir dir;
    TutorialTestSupport::TutorialSession session(dir.Path());
    ASSERT_TRUE(session.StepUntilLevelRuns());
    auto& hand = session.Hand();
    // The hand's own order, to which it must come back at the end.
    ASSERT_EQ(hand.SortingOrder(), 8);

    // The popup need not open in the same call, so the test waits up to 120 frames for it to
    // become active.
    TillerNavigation::Nav::Popup()->Register("TestPopup", TillerNavigation::NavigationType::Stack);
    ASSERT_GE(session.StepUntil(
                  [] { return TillerNavigation::Nav::Popup()->ActivePopupView() != nullptr; }, 120),
              0);
    EXPECT_EQ(hand.SortingOrder(), 15);
    // Frozen before the popup closes, so a delay counted in game time would not end and the hand
    // would stay at 15.
    Platform::Time::SetTimeScale(0.0f);
    TillerNavigation::Nav::Popup()->CloseNow();
    // 27 frames are 0.45 s, just short of the half second; the 6 after them make 0.55 s, just past
    // it. The two checks thus hold the delay between those times.
    session.Step(27);
    EXPECT_EQ(hand.SortingOrder(), 15);
    session.Step(6);
    EXPECT_EQ(hand.SortingOrder(), 8);
}

}  // namespace
