// The tutorial sequences as the game runs them: triggered by level starts, the swerve volume
// and the drag race's gauge, waiting behind popups and overlays, saved in the player's
// tutorial record.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "drag/RaceController.h"
#include "drag/ShiftController.h"
#include "flow/level/LevelController.h"
#include "navigation/Nav.h"
#include "navigation/OverlayManager.h"
#include "navigation/PopupManager.h"
#include "platform/core/Time.h"
#include "tutorial/TutorialTestSupport.h"
#include "tutorial/presenters/TutorialController.h"
#include "tutorial/steps/ShiftUpUntilEndStep.h"

namespace {

using Brisa::Game::LevelController;
using Brisa::Game::RaceController;
using Brisa::Game::ShiftController;
using Brisa::Tutorial::TextPosition;
using Brisa::Tutorial::TutorialController;
using Brisa::Tutorial::TutorialSequenceData;
using Brisa::Tutorial::TutorialSequenceType;
using TillerNavigation::Nav;
using TutorialTestSupport::TutorialSession;

constexpr auto kJoystick = TutorialSequenceType::MoveWithJoystickSequence;
constexpr auto kSwerve = TutorialSequenceType::SwerveSequence;
constexpr auto kDragRace = TutorialSequenceType::DragRaceSequence;

class TutorialSequences : public ::testing::Test {
protected:
    void Launch() {
        // The old session has to be gone before the new one is built. Assigning straight from
        // make_unique would construct the second session first, and the destructor of the first
        // would then shut down its engine, put the resource root back and reset the statics the
        // new one already uses.
        session.reset();
        session = std::make_unique<TutorialSession>(dir.Path());
    }
    TutorialSession& S() { return *session; }

    bool IsActive(TutorialSequenceType type) { return S().Sequence(type).IsActive(); }
    bool IsCompleted(TutorialSequenceType type) { return S().Sequence(type).IsCompleted(); }
    template <typename Presenter>
    Presenter* ActivePresenter() {
        // Null means either that no tutorial is active or that the active one is of another type,
        // so a single null check in a test covers both.
        return dynamic_cast<Presenter*>(TutorialController::ActiveTutorial().get());
    }
    std::string HandText(TextPosition position) {
        auto* label = S().Hand().TextAt(position);
        // A missing label, a hidden one and an empty one all read as "", so comparing with "" asks
        // whether the player sees any text there.
        return label && label->IsShown() ? label->Text() : "";
    }
    // A runner level runs and its joystick hand has been answered, so the hand is free.
    void StartWithJoystickDone() {
        // The drag both completes the joystick sequence and frees the hand. Without it the
        // joystick tutorial would still hold the hand when the swerve or drag race tests look for
        // their own presenter.
        Launch();
        ASSERT_TRUE(S().StepUntilLevelRuns());
        S().DragOnce();
        ASSERT_TRUE(IsCompleted(kJoystick));
    }
    void StartDragRace() {
        LevelController::Instance()->SwitchToDragVariant();
        // The template name has to match, so a runner level that is still current does not end
        // this wait.
        ASSERT_TRUE(S().StepUntilLevelRuns(TutorialSession::DragRace));
        ASSERT_TRUE(LevelController::Instance()->IsLoadingDragLevel());
    }
    int CountLog(const std::string& message) {
        int count = 0;
        for (const auto& entry : log.Entries())
            count += entry.message == message ? 1 : 0;
        return count;
    }

    // Members are destroyed in reverse order, so the session shuts down first, while the log
    // capture and the directory holding its preferences still exist.
    StatsTestSupport::TempDir dir;
    Platform::ScopedLogCapture log;
    std::unique_ptr<TutorialSession> session;
};

TEST_F(TutorialSequences, FirstLaunchWritesARecordPerSequenceAtOnce) {
    Launch();
    S().Step();
    const auto stored = S().StoredRecord();
    // Records are compared by position, so this also fixes the order in which new ones are added:
    // joystick, swerve, drag race.
    ASSERT_EQ(stored.Sequences.size(), 3u);
    EXPECT_EQ(stored.Sequences[0], (TutorialSequenceData{kJoystick, false, 0}));
    EXPECT_EQ(stored.Sequences[1], (TutorialSequenceData{kSwerve, false, 0}));
    EXPECT_EQ(stored.Sequences[2], (TutorialSequenceData{kDragRace, false, 0}));
}

// A record left by an older game: a sequence that no longer exists keeps its record, a
// completed one stays completed, and the missing ones are added behind them.
TEST_F(TutorialSequences, AnOlderRecordIsKeptAndCompleted) {
    {
        // The tutorial record is a JSON text stored as a string inside the JSON of the preferences
        // file, hence the escaped quotes. The inner block closes the stream, which puts the file
        // on disk before the launch reads it.
        std::ofstream prefs(dir.PrefsFile());
        prefs << R"({"format":1,"entries":{"TutorialSaveData":{"string":)"
              << R"("{\"Sequences\":[{\"Id\":0,\"IsCompleted\":true,\"ActiveStepIndex\":4},)"
              << R"({\"Id\":3,\"IsCompleted\":true,\"ActiveStepIndex\":0}]}"}}})";
    }
    Launch();
    S().Step();
    const auto stored = S().StoredRecord();
    // Two stored records plus the two absent sequences make four. Id 3 is the drag race, so it is
    // found in second place and not added again; Id 0 reads back as Invalid with its step index 4
    // untouched.
    ASSERT_EQ(stored.Sequences.size(), 4u);
    EXPECT_EQ(stored.Sequences[0], (TutorialSequenceData{TutorialSequenceType::Invalid, true, 4}));
    EXPECT_EQ(stored.Sequences[1], (TutorialSequenceData{kDragRace, true, 0}));
    EXPECT_EQ(stored.Sequences[2], (TutorialSequenceData{kJoystick, false, 0}));
    EXPECT_EQ(stored.Sequences[3], (TutorialSequenceData{kSwerve, false, 0}));
}

TEST_F(TutorialSequences, JoystickHandShowsUntilTheFirstDragAndNeverAgain) {
    Launch();
    ASSERT_TRUE(S().StepUntilLevelRuns());
    EXPECT_TRUE(IsActive(kJoystick));
    EXPECT_FALSE(IsActive(kDragRace)) << "a runner level is no drag race";
    ASSERT_NE(ActivePresenter<Brisa::Tutorial::UiDragTutorial>(), nullptr);
    EXPECT_EQ(HandText(TextPosition::Top), "Drag to Move");
    // Half a second without input must not end the step; the drag below is what does.
    S().Step(30);
    EXPECT_TRUE(S().Hand().IsVisible());

    S().DragOnce();
    EXPECT_TRUE(IsCompleted(kJoystick));
    EXPECT_FALSE(TutorialController::IsTutorialActive());
    EXPECT_FALSE(S().Hand().IsVisible());
    EXPECT_EQ(HandText(TextPosition::Top), "");
    EXPECT_TRUE(S().StoredRecord().IsSequenceCompleted(kJoystick)) << "saved at once";

    // Another level start in the same session is a fresh trigger, and the completed sequence has
    // to ignore it.
    LevelController::Instance()->LoadLevel(2);
    ASSERT_TRUE(S().StepUntilLevelRuns());
    EXPECT_FALSE(IsActive(kJoystick));
    EXPECT_FALSE(TutorialController::IsTutorialActive());

    Launch();  // the game starts again on the same save
    // All statics were reset by the relaunch, so the completed state seen here can only come from
    // the saved preferences.
    ASSERT_TRUE(S().StepUntilLevelRuns());
    EXPECT_TRUE(IsCompleted(kJoystick));
    EXPECT_FALSE(IsActive(kJoystick));
    EXPECT_FALSE(TutorialController::IsTutorialActive());
}

TEST_F(TutorialSequences, JoystickStartsOnDragRacesTooAndTheDragSequenceOnlyThere) {
    Launch();
    ASSERT_TRUE(S().StepUntilLevelRuns());
    // Cancelling stops the sequence without completing it, so the next level start may trigger it
    // again. That is what lets the drag race below show the joystick sequence active once more,
    // this time beside the drag race sequence.
    S().Sequence(kJoystick).Cancel();
    EXPECT_FALSE(IsActive(kJoystick));
    EXPECT_FALSE(TutorialController::IsTutorialActive()) << "a cancelled step takes its hand away";

    StartDragRace();
    EXPECT_TRUE(IsActive(kJoystick));
    EXPECT_TRUE(IsActive(kDragRace));
}

// The joystick hand waits behind a screen shown at the level start and comes at the
// closing after which nothing is queued or shown.
struct ScreenCase {
    const char* name;
    // Both actions look up Nav when they are called, not when the case is built, because the
    // parameters are made before any session exists.
    std::function<void()> open;
    std::function<void()> close;
};
// GoogleTest finds this overload through the namespace of the type and prints the case by its name
// instead of dumping its bytes.
void PrintTo(const ScreenCase& screen, std::ostream* out) {
    *out << screen.name;
}

class TutorialWaits : public TutorialSequences, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(TutorialWaits, ForTheScreenToClose) {
    Launch();
    S().Step();
    // The screen is requested before the wait for the level, so it already stands in the way when
    // the level start triggers the sequence.
    GetParam().open();
    ASSERT_TRUE(S().StepUntilLevelRuns());
    S().Step(10);
    EXPECT_FALSE(IsActive(kJoystick));
    EXPECT_TRUE(S().Sequence(kJoystick).IsWaitingForScreens());
    // The message has to come once however many frames the wait lasts; a wait that logged again on
    // a later frame would raise the count.
    EXPECT_EQ(CountLog("Popup Unavailable"), 1);

    GetParam().close();
    // StepUntil gives the number of frames stepped, or -1 when the limit ran out, so 0 or more
    // means the hand came within 120 frames, which is two seconds.
    EXPECT_GE(S().StepUntil([&] { return IsActive(kJoystick); }, 120), 0);
    EXPECT_NE(ActivePresenter<Brisa::Tutorial::UiDragTutorial>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, TutorialWaits,
    ::testing::Values(
        ScreenCase{
            "Popup",
            [] { Nav::Popup()->Register("TestPopup", TillerNavigation::NavigationType::Stack); },
            [] { Nav::Popup()->CloseNow(); }},
        ScreenCase{"TwoPopups",
                   [] {
                       // The Stack popup opens first and the Queue popup waits behind it, so the
                       // case passes through a moment where one screen has closed and another is
                       // still due.
                       Nav::Popup()->Register("TestPopup", TillerNavigation::NavigationType::Stack);
                       Nav::Popup()->Register("UpgradePopup",
                                              TillerNavigation::NavigationType::Queue);
                   },
                   [] {
                       // The first closing opens the queued popup: still nothing to start.
                       Nav::Popup()->CloseNow();
                       // The case has no session at hand, so it steps the engine through its
                       // instance until the queued popup is up, for at most 120 frames.
                       for (int frame = 0; frame < 120 && !Nav::Popup()->ActivePopupView(); ++frame)
                           Platform::Engine::Instance().Step(TutorialTestSupport::kFrame);
                       ASSERT_NE(Nav::Popup()->ActivePopupView(), nullptr);
                       ASSERT_FALSE(Brisa::Tutorial::TutorialStepController::Instance()
                                        ->FindSequence(kJoystick)
                                        ->IsActive());
                       // Now nothing is shown or queued any more, and the waiting sequence may
                       // start.
                       Nav::Popup()->CloseNow();
                   }},
        ScreenCase{"Overlay", [] { Nav::Overlay()->Open("TestOverlay"); },
                   [] { Nav::Overlay()->Close(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Triggered again while it waits and while it runs, the one-step joystick sequence starts
// once and still waits for the drag.
TEST_F(TutorialSequences, RepeatedTriggersNeitherRestartNorCompleteIt) {
    Launch();
    S().Step();
    Nav::Popup()->Register("TestPopup", TillerNavigation::NavigationType::Stack);
    ASSERT_TRUE(S().StepUntilLevelRuns());
    auto& joystick = S().Sequence(kJoystick);
    // With the trigger from the level start these make three requests during one wait. They must
    // fold into a single start after the popup closes.
    joystick.Start();
    joystick.Start();
    int started = 0;
    // The handler is added while the sequence is still waiting, so the count covers the start
    // after the closing and whatever the later triggers might add.
    auto token = Brisa::Tutorial::TutorialStepController::SequenceStarted.Add(
        [&](Brisa::Tutorial::TutorialSequence&) { ++started; });

    Nav::Popup()->CloseNow();
    ASSERT_GE(S().StepUntil([&] { return joystick.IsActive(); }, 120), 0);
    // A second popup opens and closes over the running sequence. A wait left over from the earlier
    // triggers would react to this closing and start the sequence again.
    Nav::Popup()->Register("TestPopup", TillerNavigation::NavigationType::Stack);
    S().StepUntil([] { return Nav::Popup()->ActivePopupView() != nullptr; }, 120);
    Nav::Popup()->CloseNow();
    S().Step(30);
    // With a single step, a trigger that moved the sequence on would run past its end and complete
    // it. The checks below therefore look at the active step, the hand and the stored record, not
    // only at the start count.
    joystick.Start();

    EXPECT_EQ(started, 1);
    EXPECT_TRUE(joystick.IsActive());
    EXPECT_NE(joystick.ActiveStep(), nullptr);
    EXPECT_NE(ActivePresenter<Brisa::Tutorial::UiDragTutorial>(), nullptr)
        << "the hand still shows";
    EXPECT_FALSE(joystick.IsCompleted());
    EXPECT_FALSE(S().StoredRecord().IsSequenceCompleted(kJoystick));
    S().DragOnce();
    EXPECT_TRUE(S().StoredRecord().IsSequenceCompleted(kJoystick)) << "the gesture still ends it";
    // The event is static and the handler refers to a local variable, so it must not outlive this
    // test. If an ASSERT returns earlier, ResetStatics clears the event when the session is
    // destroyed.
    Brisa::Tutorial::TutorialStepController::SequenceStarted.Remove(token);
}

TEST_F(TutorialSequences, SwerveHandPlaysAtEveryPassThroughTheVolume) {
    StartWithJoystickDone();
    Platform::Transform& car = S().At("PlayerCar").GetTransform();
    Platform::GameObject& arrow = S().At("TutorialPoints/Arrow");
    for (int pass = 0; pass < 2; ++pass) {
        // Each pass first puts the car back at the start and lets three frames go by, so that the
        // move to z = 10 counts as a new entry into the volume. On the second pass this is also
        // what takes the car out again.
        car.SetPosition({0, 0, 0});
        S().Step(3);
        car.SetPosition({0, 0, 10});
        S().Step(3);
        ASSERT_TRUE(IsActive(kSwerve)) << "pass " << pass;
        auto* swerve = ActivePresenter<Brisa::Tutorial::SwerveTutorial>();
        ASSERT_NE(swerve, nullptr);
        // The hand's path comes from marker objects in the scene, not from fixed coordinates.
        EXPECT_EQ(swerve->LeftPoint(),
                  S().At("TutorialPoints/SwerveLeft").GetTransform().Position());
        EXPECT_EQ(HandText(TextPosition::Top), "Swerve");
        EXPECT_TRUE(arrow.ActiveSelf());

        S().DragOnce();
        EXPECT_FALSE(IsActive(kSwerve));
        EXPECT_FALSE(arrow.ActiveSelf());
        EXPECT_FALSE(TutorialController::IsTutorialActive());
        // The drag ends this showing but leaves the record open, which is why the second pass can
        // play the hand again.
        EXPECT_FALSE(S().StoredRecord().IsSequenceCompleted(kSwerve));
    }
}

// The first drag race freezes at every perfect zone with the hand over the shift button and
// goes on at the shift; the race's end (or the top gear) completes the record.
struct RaceEnd {
    const char* name;
    // Points at a static event, so the case can be built before a session runs and raises the very
    // event the game listens to.
    TillerUtils::Event<>* notification;
};
void PrintTo(const RaceEnd& end, std::ostream* out) {
    *out << end.name;
}

class DragRaceEnds : public TutorialSequences, public ::testing::WithParamInterface<RaceEnd> {};

TEST_P(DragRaceEnds, FreezesAtEachPerfectZoneUntilTheEnd) {
    StartWithJoystickDone();
    StartDragRace();
    ASSERT_TRUE(IsActive(kDragRace));
    const Platform::Vector3 button =
        S().At("TutorialPoints/ShiftUpButton").GetTransform().Position();
    for (int gear = 1; gear <= 2; ++gear) {
        // The gauge's event is raised directly, so no real race has to be driven. The time scale
        // is checked with no frame in between, so the freeze has to happen within the call.
        ShiftController::ReachedPerfectPercentage.Invoke();
        EXPECT_EQ(Platform::Time::TimeScale(), 0.0f) << "gear " << gear;
        ASSERT_NE(ActivePresenter<Brisa::Tutorial::UiTapTutorial>(), nullptr);
        EXPECT_LT(Platform::Mathf::Distance(S().Hand().GetTransform().Position(), button), 0.01f);
        EXPECT_EQ(HandText(TextPosition::Top), "Click to Shift Up");
        // With the time scale at 0 scaled time stands still, so a pivot scale that differs after
        // 30 frames shows that the hand's animation runs on unscaled time.
        const Platform::Vector3 scaleBefore = S().Hand().Pivot()->LocalScale();
        S().Step(30);
        EXPECT_NE(S().Hand().Pivot()->LocalScale(), scaleBefore) << "the hand moves while frozen";

        ShiftController::IncreasedGear.Invoke();
        EXPECT_EQ(Platform::Time::TimeScale(), 1.0f);
        EXPECT_FALSE(TutorialController::IsTutorialActive());
        // The shift ends only the tap tutorial. The sequence stays active so that the next gear
        // can freeze the race again.
        EXPECT_TRUE(IsActive(kDragRace));
    }
    GetParam().notification->Invoke();
    EXPECT_FALSE(IsActive(kDragRace));
    EXPECT_TRUE(S().StoredRecord().IsSequenceCompleted(kDragRace));

    // Raising the event once more shows that the completed sequence no longer reacts to it.
    ShiftController::ReachedPerfectPercentage.Invoke();
    EXPECT_EQ(Platform::Time::TimeScale(), 1.0f) << "a completed race tutorial freezes nothing";
}

INSTANTIATE_TEST_SUITE_P(Ends, DragRaceEnds,
                         ::testing::Values(RaceEnd{"RaceCompleted", &RaceController::RaceCompleted},
                                           RaceEnd{"ReachedMaxGear",
                                                   &ShiftController::ReachedMaxGear}),
                         [](const auto& info) { return std::string(info.param.name); });

// Frozen, and then the sequence goes away without the shift: the game gets its time back.
struct LeaveCase {
    const char* name;
    std::function<void(TutorialSession&)> leave;
};
void PrintTo(const LeaveCase& leave, std::ostream* out) {
    *out << leave.name;
}

class FrozenRaceLeft : public TutorialSequences, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(FrozenRaceLeft, GivesTheTimeScaleBack) {
    StartWithJoystickDone();
    StartDragRace();
    ShiftController::ReachedPerfectPercentage.Invoke();
    ASSERT_EQ(Platform::Time::TimeScale(), 0.0f);

    GetParam().leave(S());
    // The condition is checked before the first frame, so a way that restores the time at once
    // passes with 0 frames. The limit of 300 leaves five seconds for loading another level.
    EXPECT_GE(S().StepUntil([] { return Platform::Time::TimeScale() == 1.0f; }, 300), 0);
    EXPECT_FALSE(IsActive(kDragRace));
    EXPECT_FALSE(ActivePresenter<Brisa::Tutorial::UiTapTutorial>());
    // Leaving is not finishing: the record stays open, so the tutorial can come back in a later
    // race.
    EXPECT_FALSE(S().StoredRecord().IsSequenceCompleted(kDragRace));
    ShiftController::ReachedPerfectPercentage.Invoke();
    EXPECT_EQ(Platform::Time::TimeScale(), 1.0f) << "a step that went away freezes no race";
}

INSTANTIATE_TEST_SUITE_P(
    Ways, FrozenRaceLeft,
    ::testing::Values(
        LeaveCase{"ControllerDisposed", [](TutorialSession& s) { s.Controller().Dispose(); }},
        LeaveCase{"SequenceCancelled", [](TutorialSession& s) { s.Sequence(kDragRace).Cancel(); }},
        LeaveCase{"AnotherLevelLoaded",
                  [](TutorialSession&) { LevelController::Instance()->LoadLevel(3); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
