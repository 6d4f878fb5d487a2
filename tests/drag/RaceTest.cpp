// One drag race: the countdown from the first tap, the opponent, the finish line's
// verdict with the finish camera and the level's end, the progress bar, the tap-to-start
// prompt and the drag-race button on a runner level's start screen.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "DragTestSupport.h"
#include "drag/DragCameraController.h"
#include "drag/DragProgressBar.h"
#include "drag/TapToStartController.h"
#include "flow/level/LevelController.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

using namespace Brisa::Game;

namespace {

// Drives the race by raising the static events its components listen to, then reads the scene
// back. Handlers added in a test capture its locals by reference and are mostly left registered:
// the base fixture empties the race's observer lists before and after each test, so none is called
// with another test's locals.
class RaceTest : public DragTest::DragTest {
protected:
    Platform::GameObject& Object(Platform::GameObject& root, const std::string& path) {
        Platform::Transform* found = root.GetTransform().Find(path);
        // ASSERT_NE needs a function that returns void, so this one can only report the path and
        // go on. Callers must pass a path that exists below `root`.
        EXPECT_NE(found, nullptr) << path;
        return found->GetGameObject();
    }
};

TEST_F(RaceTest, CountdownShowsThreeHalfASecondAfterTheTapAndGoFourAndAHalfLater) {
    Platform::GameObject& hud = LoadHud();
    LevelBehaviour& level = LoadRace();
    Step();
    std::vector<std::pair<int, int>> shown;  // (value, frame after the tap)
    std::vector<int> started;
    // Declared outside the loop because both handlers read it by reference: an event raised inside
    // Step() is stamped with the number of the frame being stepped.
    int frame = 0;
    RaceController::TimeToStartChanged.Add([&](int value) { shown.emplace_back(value, frame); });
    RaceController::RaceStarted.Add([&] { started.push_back(frame); });
    auto& player = Find<DragCarController>();
    auto& opponent = Find<DragEnemy>();
    Platform::Text& label = *Object(hud, "Countdown/Text").GetComponent<Platform::Text>();

    InputController::PointerDown.Invoke();
    // Six seconds, one more than the countdown takes, so a value or a start raised again after GO!
    // would still be recorded and break the size checks below.
    for (; frame < 6 * 60; ++frame) {
        if (frame == 60)
            InputController::PointerDown.Invoke();  // a second tap does not restart it
        Step();
        // The check comes after Step(), so the label must show the value by the end of frame 30,
        // not merely have been sent it.
        if (frame == 30) {
            EXPECT_EQ(label.text(), "3");
        }
    }
    // Half a second is 30 frames at 60 per second, and each later value follows 1.5 s (90 frames)
    // after the one before: 30, 120, 210, 300. Had the second tap at frame 60 restarted the
    // countdown, there would be more than four entries.
    const std::vector<std::pair<int, int>> expected{{3, 30}, {2, 120}, {1, 210}, {0, 300}};
    // Fatal on purpose: the loop and the back() call below index `shown` by the expected size.
    ASSERT_EQ(shown.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(shown[i].first, expected[i].first);
        EXPECT_NEAR(shown[i].second, expected[i].second, 2) << "value " << shown[i].first;
    }
    ASSERT_EQ(started.size(), 1u);
    // No tolerance here, unlike the frames above: the value 0 and RaceStarted must be raised
    // within the same step.
    EXPECT_EQ(started.front(), shown.back().second) << "GO! and the start come together";
    EXPECT_EQ(label.text(), "GO!");
    EXPECT_TRUE(player.IsCarActive());
    EXPECT_TRUE(opponent.IsCarActive());
    EXPECT_FALSE(level.IsCompleted());
}

// The finish line's verdict, by the order in which the cars' colliders enter it (one
// frame apart).
struct FinishCase {
    // Becomes the suffix of the test's name, so it may hold only letters, digits and underscores
    // and must be unique in the suite.
    const char* name;
    // Tags in order of entry. A string other than "Player" or "Enemy" stands for the collider of
    // an object that is not a car.
    std::vector<const char*> order;
    std::vector<bool> verdicts;  // PlayerPassedLine's arguments
};

class FinishOrderTest : public RaceTest, public ::testing::WithParamInterface<FinishCase> {};

// Hands the colliders to the finish line directly instead of driving the cars through it, so the
// order of entry is exact and does not depend on speeds or on the physics step.
TEST_P(FinishOrderTest, TheFirstCarThroughDecidesAndBothCoastToAStop) {
    LevelBehaviour& level = LoadRace();
    Step();
    // Lists rather than single flags, so that a second verdict for the same race shows up as an
    // extra entry.
    std::vector<bool> verdicts;
    std::vector<bool> completed;
    int raceCompleted = 0;
    DragFinishLine::PlayerPassedLine.Add([&](bool won) { verdicts.push_back(won); });
    LevelBehaviour::Completed.Add([&](bool won) { completed.push_back(won); });
    RaceController::RaceCompleted.Add([&] { ++raceCompleted; });
    auto& finish = Find<DragFinishLine>();
    auto& player = Find<DragCarController>();
    auto& opponent = Find<DragEnemy>();
    Platform::GameObject& stranger = Create("Stranger");
    stranger.SetTag("Gate");
    auto& strangerCollider = stranger.AddComponent<Platform::BoxCollider>();
    for (const char* who : GetParam().order) {
        const std::string tag = who;
        Platform::Collider* collider = tag == "Player" ? player.GetComponent<Platform::Collider>()
                                       : tag == "Enemy"
                                           ? opponent.GetComponent<Platform::Collider>()
                                           : &strangerCollider;
        finish.OnTriggerEnter(*collider);
        // Puts one frame between two entries; a car that arrives in a later frame must not change
        // or repeat the verdict.
        Step();
    }
    EXPECT_EQ(verdicts, GetParam().verdicts);
    EXPECT_EQ(completed, GetParam().verdicts) << "the level ends with the race's outcome";
    // Both cases expect one verdict, so the race must complete exactly once even when three car
    // entries follow each other.
    EXPECT_EQ(raceCompleted, static_cast<int>(GetParam().verdicts.size()));
    EXPECT_TRUE(player.IsCoasting());
    EXPECT_TRUE(opponent.IsCoasting());
    EXPECT_TRUE(Object(level.GetGameObject(), "CameraRig/End").ActiveSelf()) << "the finish view";
    EXPECT_FALSE(Object(level.GetGameObject(), "CameraRig/Playing").ActiveSelf());
}

// In the second case the "Gate" object must be ignored, "Player" gives the verdict true, and the
// opponent and the player's second entry add nothing, which leaves {true}.
INSTANTIATE_TEST_SUITE_P(
    Race, FinishOrderTest,
    ::testing::Values(
        FinishCase{"OpponentFirstWinsThoughThePlayerIsAFrameBehind", {"Enemy", "Player"}, {false}},
        FinishCase{"PlayerFirstWinsAndTheLaterOpponentChangesNothing",
                   {"Gate", "Player", "Enemy", "Player"},
                   {true}}),
    [](const ::testing::TestParamInfo<FinishCase>& info) { return std::string(info.param.name); });

// The opponent's speeds: editor values, except in the first race (the shifting tutorial)
// where it runs at 90 % of the player's gear 1, whichever of the two cars has its first
// frame first.
TEST_F(RaceTest, TheTutorialOpponentRunsAtNinetyPercentOfTheFirstGear) {
    // The expected 54 and 1.8 are 90 % of a first gear with top speed 60 and acceleration 2. The
    // 100 and 1.5 of the last case are the opponent's own editor values.
    struct Case {
        bool tutorialDone;
        bool opponentFirst;
        float topSpeed, acceleration;
    };
    // The case with the tutorial done has to stay last: CompleteDragTutorial() adds to the player
    // data shared by all three passes, and nothing here takes it back.
    for (const Case& c : {Case{false, false, 54, 1.8f}, Case{false, true, 54, 1.8f},
                          Case{true, false, 100, 1.5f}}) {
        SCOPED_TRACE(testing::Message() << "tutorial done " << c.tutorialDone << ", opponent first "
                                        << c.opponentFirst);
        if (c.tutorialDone)
            CompleteDragTutorial();
        LevelBehaviour& level = LoadRace();
        auto& opponent = Find<DragEnemy>();
        auto& player = Find<DragCarController>();
        if (c.opponentFirst) {
            // Must happen before the first Step(), while neither car has had a frame. An inactive
            // player car leaves the opponent to start alone.
            player.GetGameObject().SetActive(false);
            Step();  // the opponent's first frame, before the player's car has its data
            player.GetGameObject().SetActive(true);
        }
        // In the opponent-first case this is the player's first frame, so the opponent must still
        // arrive at the 90 % values after having started without them.
        Step();
        EXPECT_FLOAT_EQ(opponent.GetMaxSpeed(), c.topSpeed);
        EXPECT_FLOAT_EQ(opponent.GetAccelerationSpeed(), c.acceleration);
        Platform::Destroy(level.GetGameObject());
        // Gives the destroyed level a frame to go before the next pass loads another one, since
        // Find() takes whichever matching object it meets in the scene.
        Step();
    }
}

// No rubber band: the opponent covers the same ground whatever the player does.
TEST_F(RaceTest, TheOpponentIgnoresHowThePlayerDrives) {
    // With the tutorial done the opponent uses its editor values, so the player's first gear does
    // not enter into its speed.
    CompleteDragTutorial();
    std::vector<float> distances;
    for (bool playerDrives : {false, true}) {
        LevelBehaviour& level = LoadRace();
        Step();
        auto& player = Find<DragCarController>();
        auto& opponent = Find<DragEnemy>();
        // Raised by hand to skip the countdown, so both runs start at the same point and cover the
        // same 240 frames.
        RaceController::RaceStarted.Invoke();
        if (!playerDrives)
            player.SetAccelerationMultiplier(0);
        for (int frame = 0; frame < 4 * 60; ++frame) {
            // Eight shifts in the four seconds, at frames 0, 30 and so on up to 210, with the full
            // multiplier of 1. The other run holds the player's acceleration at 0 instead.
            if (playerDrives && frame % 30 == 0)
                player.ShiftUp(1);
            Step();
        }
        distances.push_back(opponent.GetTransform().Position().z);
        Platform::Destroy(level.GetGameObject());
        Step();
    }
    // Without this check an opponent that never moved would pass the comparison below with two
    // equal distances.
    EXPECT_GT(distances[0], 10.0f);
    // Compared exactly, not nearly: the same frames with the same settings must give the same
    // float, so even a slight influence of the player fails.
    EXPECT_EQ(distances[0], distances[1]);
}

TEST_F(RaceTest, TheProgressBarFillsOnceTheRaceIsKnownAndStopsWhenHidden) {
    Platform::GameObject& hud = LoadHud();
    auto& bar = Find<DragProgressBar>();
    auto& playerSlider = *Object(hud, "Progress/Player").GetComponent<Platform::Slider>();
    auto& enemySlider = *Object(hud, "Progress/Enemy").GetComponent<Platform::Slider>();
    for (bool hiddenWhenTheRaceStarts : {false, true}) {
        SCOPED_TRACE(hiddenWhenTheRaceStarts ? "bar hidden at the start" : "bar shown");
        // The HUD outlives both passes, so the values the first one left on the sliders have to be
        // cleared.
        playerSlider.SetValue(0);
        enemySlider.SetValue(0);
        bar.Initialize();
        bar.Initialize();  // every opening of the panel calls it; it subscribes once
        // Set before the level loads, so in the second pass the bar is hidden when the race's
        // progress becomes known.
        bar.GetGameObject().SetActive(!hiddenWhenTheRaceStarts);
        LevelBehaviour& level = LoadRace();
        Step();
        auto& player = Find<DragCarController>();
        auto& opponent = Find<DragEnemy>();
        // The race is never started here, so the cars stay where they are put. On the 30-unit
        // strip, z = 7.5 is 7.5 / 30 = 0.25 and z = 15 is 0.5.
        player.GetTransform().SetPosition({-2, 0, 7.5f});
        opponent.GetTransform().SetPosition({2, 0, 15});
        Step(2);
        EXPECT_EQ(playerSlider.NormalizedValue(), hiddenWhenTheRaceStarts ? 0.0f : 0.25f);
        // Changes nothing in the first pass. In the second, a bar that was hidden when the race
        // loaded must catch up once it is shown.
        bar.GetGameObject().SetActive(true);
        Step(2);
        EXPECT_FLOAT_EQ(playerSlider.NormalizedValue(), 0.25f);
        EXPECT_FLOAT_EQ(enemySlider.NormalizedValue(), 0.5f);

        bar.GetGameObject().SetActive(false);
        EXPECT_EQ(bar.GetController(), nullptr);
        // Would read 0.5 if the bar still followed the race. Hiding it dropped the controller, so
        // the old 0.25 has to stay.
        player.GetTransform().SetPosition({-2, 0, 15});
        bar.GetGameObject().SetActive(true);
        Step(2);
        EXPECT_FLOAT_EQ(playerSlider.NormalizedValue(), 0.25f) << "no updates until the next race";
        EXPECT_FALSE(bar.IsUpdating());
        Platform::Destroy(level.GetGameObject());
        Step();
    }
}

TEST_F(RaceTest, TheTapToStartPromptShowsAtEachLevelStartUntilATapOrTheSwitch) {
    Platform::GameObject& hud = LoadHud();
    Step();
    Platform::GameObject& visuals = Object(hud, "TapToStart/Visuals");
    Platform::Transform& prompt = Object(hud, "TapToStart/Visuals/Prompt").GetTransform();
    struct Moment {
        const char* what;
        std::function<void()> happen;
        bool shown;
    };
    // The moments run in order on one HUD, each starting from the state the last one left: "later
    // tap" checks that a tap on a hidden prompt does not bring it back, and the switch needs the
    // prompt shown just before it.
    const std::vector<Moment> moments{
        {"level start", [] { LevelBehaviour::Started.Invoke(); }, true},
        {"tap", [] { InputController::PointerDown.Invoke(); }, false},
        {"later tap", [] { InputController::PointerDown.Invoke(); }, false},
        {"next level start", [] { LevelBehaviour::Started.Invoke(); }, true},
        {"switch to the race", [] { TransitionButton::TransitionStarted.Invoke(); }, false},
        {"race start", [] { LevelBehaviour::Started.Invoke(); }, true},
    };
    for (const Moment& moment : moments) {
        moment.happen();
        // Ten frames give the pulse time to move the scale visibly above 1, which the last check
        // of the loop relies on.
        Step(10);
        EXPECT_EQ(visuals.ActiveSelf(), moment.shown) << moment.what;
        EXPECT_EQ(Platform::Tween::IsTweening(prompt), moment.shown)
            << moment.what << ": the pulse";
        if (moment.shown) {
            EXPECT_GT(prompt.LocalScale().x, 1.0f) << moment.what;
        }
    }
}

struct UnlockCase {
    int dragLevel, playerLevel;
    const char* info;
    bool pressable;
};

TEST_F(RaceTest, TheDragRaceButtonOpensOnceThePlayerIsPastTheRequirement) {
    Platform::GameObject& hud = LoadHud();
    Step();
    auto& transition = Find<TransitionButton>();
    auto& info = *Object(hud, "DragRace/Info").GetComponent<Platform::Text>();
    // The first two rows sit on either side of the limit: level 9 is still locked and level 10,
    // the requirement itself, already opens the race. Drag level 2 asks for 20.
    for (const UnlockCase& c :
         {UnlockCase{1, 9, "Unlocks at Lv.10", false}, UnlockCase{1, 10, "Available", true},
          UnlockCase{2, 19, "Unlocks at Lv.20", false}, UnlockCase{3, 40, "Available", true}}) {
        Data().SetDragLevel(c.dragLevel);
        Data().SetPlayerLevel(c.playerLevel);
        // The levels are written straight into the player data, so the button has to be told to
        // read them again.
        transition.UpdateButton();
        EXPECT_EQ(info.text(), c.info) << c.dragLevel << " at level " << c.playerLevel;
        EXPECT_EQ(transition.GetButton()->Interactable(), c.pressable) << c.info;
    }
    // The last row leaves the button available; half a second is 30 frames of its pulse.
    StepSeconds(0.5f);
    EXPECT_GT(info.GetTransform().LocalScale().x, 1.0f) << "the label pulses";
}

TEST_F(RaceTest, PressingTheButtonSwitchesTheRunnerLevelToTheDragRace) {
    Platform::GameObject& hud = LoadHud();
    auto& levels = Create("Levels").AddComponent<LevelController>();
    levels.SetLevelLists({"Plain"}, {"Race"});
    // Level 10 is the lowest that opens the first drag race, so the button can be pressed.
    Data().SetPlayerLevel(10);
    // StepUntil() returns -1 when the limit passes, and 0 if a level is already there, so any
    // result from 0 up means that one is loaded.
    ASSERT_GE(StepUntil([&] { return levels.CurrentLevel() != nullptr; }, 60), 0);
    int transitions = 0;
    TransitionButton::TransitionStarted.Add([&] { ++transitions; });
    auto& transition = Find<TransitionButton>();
    transition.UpdateButton();
    transition.UpdateButton();  // the panel may set it up again: still one switch per press

    transition.GetButton()->OnClick().Invoke();
    // Read before any Step(): the press must raise the event, mark the drag level as loading and
    // hide the button group at once. The template is checked a frame later.
    EXPECT_EQ(transitions, 1);
    EXPECT_TRUE(levels.IsLoadingDragLevel());
    EXPECT_FALSE(Object(hud, "DragRace").ActiveSelf());
    Step();
    EXPECT_EQ(levels.CurrentTemplate(), "Levels/DragLevels/Level_Race");
    EXPECT_EQ(Errors(), 0);
}

}  // namespace

// The opponent and the finish camera subscribe on their first frame; disabled and enabled
// again before the race they still start with it and still show the finish.
TEST_F(RaceTest, TheOpponentAndTheFinishCameraEnabledAgainStillHearTheRace) {
    CompleteDragTutorial();
    LevelBehaviour& level = LoadRace();
    Step();
    auto& opponent = Find<DragEnemy>();
    auto& camera = Find<DragCameraController>();
    // The casts give both pointers one type, which the braced list needs. Switching off and on
    // with no frame between checks that the listeners do not rely on another first frame to
    // subscribe.
    for (Platform::Behaviour* listener : {static_cast<Platform::Behaviour*>(&opponent),
                                          static_cast<Platform::Behaviour*>(&camera)}) {
        listener->SetEnabled(false);
        listener->SetEnabled(true);
    }
    Step();
    const float startZ = opponent.GetTransform().Position().z;
    RaceController::RaceStarted.Invoke();
    Step(60);
    // Compared with the position before the start, so the opponent must have moved in this one
    // second of racing.
    EXPECT_GT(opponent.GetTransform().Position().z, startZ + 0.5f) << "the opponent drives";
    DragFinishLine::PlayerPassedLine.Invoke(true);
    // No Step() in between: the camera has to switch while the event is being raised.
    EXPECT_TRUE(Object(level.GetGameObject(), "CameraRig/End").ActiveSelf());
}
