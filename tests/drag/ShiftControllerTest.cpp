// Gear shifting on the gauge: its geometry, the shift table, what a tap does in each
// zone and how it is shown, felt and heard, the engine's note, the automatic shift, nitro, the
// tutorial's perfect-zone notice, a car without data, and the gauge at the finish.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "DragTestSupport.h"
#include "drag/DragEngineSound.h"
#include "flow/SoundController.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/WavBuilder.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

using namespace Brisa::Game;

namespace {

// Puts the fixture HUD in the scene and records the judgement of each shift. Its gauge has the
// good zone starting at 60 degrees, 70 degrees wide, on a 180 degree scale, and the angles used in
// the tests follow from that.
class ShiftTest : public DragTest::DragTest {
protected:
    void SetUp() override {
        DragTest::SetUp();
        hud = &LoadHud();
        gauge = &Find<ShiftController>();
        gauge->ShiftedGear.Add([this](ShiftType type) { shifts.push_back(type); });
    }
    // A car on `asset` whose race has started: the gauge is on.
    DragCarController& RaceWith(DragCarSO* asset) {
        // Starts the car directly, without a countdown. The step before StartCar() gives the car
        // and the gauge their first frame.
        DragCarController& car = MakePlayerCar(asset);
        Step();
        car.StartCar();
        return car;
    }
    // Gears 1 to 3 with top speeds 60, 90 and 120 allow two shifts before the last gear.
    DragCarController& RaceWithThreeGears() { return RaceWith(&Asset(2, {60, 90, 120})); }
    void Tap() { InputController::PointerDown.Invoke(); }
    // Steps until the needle shows at least `degrees`, rising.
    void StepUntilNeedleAt(float degrees) {
        // Stops at the first frame at or past the angle, so the needle may overshoot a little.
        // Asking for 100 leaves 10 degrees before the perfect zone ends at 110. A failed ASSERT
        // leaves only this helper, not the test that called it.
        ASSERT_GE(StepUntil([&] { return gauge->GetNeedleDeflection() >= degrees; }), 0);
    }
    Platform::Text& Label(const std::string& path) {
        return *hud->GetTransform().Find(path)->GetGameObject().GetComponent<Platform::Text>();
    }

    Platform::GameObject* hud = nullptr;
    ShiftController* gauge = nullptr;
    std::vector<ShiftType> shifts;
};

TEST(ShiftTable, ZonesAtSixtyAndSeventyDegrees) {
    struct Case {
        float deflection;
        ShiftType type;
        float multiplier;
    };
    // The rows come in pairs around each border, and a border belongs to the zone above it: 89.9
    // is Bad but 90 is Perfect, 109.9 is Perfect but 110 is Bad, 130 is Late. Exactly 60, the
    // start of the good zone, counts as Late, while 61 is Bad.
    const Case cases[] = {
        {0, ShiftType::Early, 0},        {59, ShiftType::Early, 0},
        {60, ShiftType::Late, 0.25f},    {61, ShiftType::Bad, 0.5f},
        {89.9f, ShiftType::Bad, 0.5f},   {90, ShiftType::Perfect, 1},
        {109.9f, ShiftType::Perfect, 1}, {110, ShiftType::Bad, 0.5f},
        {129.9f, ShiftType::Bad, 0.5f},  {130, ShiftType::Late, 0.25f},
        {179, ShiftType::Late, 0.25f},
    };
    for (const Case& c : cases) {
        const ShiftJudgement judged = ShiftController::ClassifyShift(c.deflection, 60, 70);
        EXPECT_EQ(judged.type, c.type) << c.deflection;
        EXPECT_EQ(judged.multiplier, c.multiplier) << c.deflection;
    }
}

TEST_F(ShiftTest, TheGaugeMeasuresItsScaleFromItsMarkers) {
    // The gauge needs its first frame before the measured angles can be read.
    Step();
    EXPECT_NEAR(gauge->GetGoodShiftStart(), 60.0f, 1e-3f);
    EXPECT_NEAR(gauge->GetGoodShiftAngle(), 70.0f, 1e-3f);
    // Opposite directions are the edge case of measuring an angle: rounding can push the cosine
    // just past -1, where the arc cosine is NaN. NaN would fail this comparison too.
    EXPECT_NEAR(gauge->GetMaxRPM(), 180.0f, 1e-3f) << "a straight angle, not NaN";
    EXPECT_FALSE(
        hud->GetTransform().Find("Gauge/Visuals/PerfectStart")->GetGameObject().ActiveSelf())
        << "debug markers hide unless debugging is on";
}

TEST_F(ShiftTest, APerfectTapShiftsAndIsShownHeardAndFeltInTheSameFrame) {
    // A folder holding a single clip, so the test can tell that the click is played and that the
    // absent clips cause no errors or warnings.
    const std::filesystem::path clips =
        std::filesystem::temp_directory_path() / "brisa-drag-shift-clips";
    std::filesystem::create_directories(clips / "Sounds");
    const AudioTestSupport::Bytes wav = AudioTestSupport::SilentWav(800, 8000);
    std::ofstream(clips / "Sounds/Click.wav", std::ios::binary)
        .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
    Platform::AudioClips::SetRoot(clips);
    auto& sound = Create("Sound").AddComponent<SoundController>();
    int increased = 0;
    ShiftController::IncreasedGear.Add([&] { ++increased; });
    DragCarController& car = RaceWithThreeGears();
    StepUntilNeedleAt(100.0f);
    // Read right before the tap. No frame is stepped from here until the 0.7 s wait, so all the
    // effects checked in between must come from the tap itself.
    const float rpmBefore = gauge->GetCurrentRPM();

    Tap();
    EXPECT_EQ(shifts, std::vector<ShiftType>{ShiftType::Perfect});
    EXPECT_EQ(car.GetCurrentGear(), 2);
    EXPECT_EQ(car.GetShiftingMultiplier(), 1.0f);
    EXPECT_EQ(increased, 1);
    EXPECT_FLOAT_EQ(gauge->GetCurrentRPM(), rpmBefore * 0.5f);
    // The needle should reach the top of the scale just as the car reaches the gear's top speed.
    // With 130 RPM and 30 units of speed left at an acceleration rate of 2, the rate is 2 * 130 /
    // 30 = 8.67, and both run out after 15 s.
    EXPECT_FLOAT_EQ(gauge->GetIncreaseRate(), car.GetAccelerationRate() *
                                                  (gauge->GetMaxRPM() - gauge->GetCurrentRPM()) /
                                                  car.GetSpeedUntilTop())
        << "the rate is worked out again for gear 2";
    EXPECT_EQ(Label("Gauge/Visuals/Gear").text(), "2");
    Platform::Text& feedback = Label("Feedback");
    EXPECT_TRUE(feedback.GetGameObject().ActiveSelf());
    EXPECT_EQ(feedback.text(), "Perfect Shift!");
    EXPECT_EQ(feedback.GetColor(), (Platform::Color{0, 0, 1, 1}));
    EXPECT_EQ(Haptic(Platform::HapticFeedback::Selection), 1);
    auto* needle = hud->GetTransform()
                       .Find("Gauge/Visuals/Needle")
                       ->GetGameObject()
                       .GetComponent<Platform::Image>();
    EXPECT_EQ(needle->GetColor(), (Platform::Color{1, 0.8f, 0, 1})) << "the needle flashes";
    Platform::AudioSource* source = sound.GetComponent<Platform::AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->GetClip()->name(), "Click");

    // Long enough for both the needle's flash and the feedback text to end.
    StepSeconds(0.7f);
    EXPECT_EQ(needle->GetColor(), (Platform::Color{1, 1, 1, 1}));
    EXPECT_FALSE(feedback.GetGameObject().ActiveSelf()) << "the text pops away again";
    EXPECT_EQ(Errors() + Warnings(), 0) << "the missing clips of other shifts stay silent";
    // The clip root is static and outlives the test, so it must point away from the folder before
    // that is deleted.
    Platform::AudioClips::SetRoot("assets");
    std::filesystem::remove_all(clips);
}

TEST_F(ShiftTest, TheEngineIdlesThroughTheCountdownClimbsWithTheNeedleAndStopsAtTheLine) {
    // Kept because the root is static: it is put back at the end for the tests that follow.
    const std::filesystem::path previousRoot = Platform::AudioClips::Root();
    Platform::AudioClips::SetRoot(BRISA_ASSETS_DIR);
    auto& sound = Create("Sound").AddComponent<SoundController>();
    auto& engineSound = Find<DragEngineSound>();
    // Built without RaceWith(), which would start the car at once; the silence before the
    // countdown and the idling have to be checked first.
    DragCarController& car = MakePlayerCar(&Asset(2, {60, 90, 120}));
    Step();
    EXPECT_FALSE(engineSound.IsPlaying()) << "silent before the countdown";

    RaceController::TimeToStartChanged.Invoke(3);
    ASSERT_TRUE(engineSound.IsPlaying());
    EXPECT_FLOAT_EQ(engineSound.Pitch(), 0.5f) << "idling on the line";
    RaceController::TimeToStartChanged.Invoke(2);
    car.StartCar();
    StepUntilNeedleAt(100.0f);
    // One more frame lets the sound take up the needle's latest position.
    Step();
    // The pitch runs from 0.5 with the needle at rest to 2.0 at the top of the scale; at 100 of
    // 180 degrees it is 0.5 + 1.5 * 100 / 180 = 1.33. The tolerance of 0.02 is worth 2.4 degrees
    // of needle travel.
    const float expected = 0.5f + 1.5f * gauge->GetNeedleDeflection() / gauge->GetMaxRPM();
    EXPECT_NEAR(engineSound.Pitch(), expected, 0.02f) << "the pitch follows the needle";
    const float beforeShift = engineSound.Pitch();
    // A tap near 100 degrees is a perfect shift, which halves the RPM; half a second later the
    // needle must still be below where it was.
    Tap();
    StepSeconds(0.5f);
    EXPECT_LT(engineSound.Pitch(), beforeShift) << "the note drops with the needle at a shift";

    RaceController::RaceCompleted.Invoke();
    EXPECT_FALSE(engineSound.IsPlaying()) << "through the line";
    sound.SetIsOn(false);
    // The same countdown value that started the engine above, so only the sound setting can keep
    // it silent.
    RaceController::TimeToStartChanged.Invoke(3);
    EXPECT_FALSE(engineSound.IsPlaying()) << "no engine with the sound off";
    EXPECT_EQ(Errors() + Warnings(), 0);
    Platform::AudioClips::SetRoot(previousRoot);
}

TEST_F(ShiftTest, AnEarlyTapKeepsTheGearAndTheEngineSpeed) {
    DragCarController& car = RaceWithThreeGears();
    Tap();  // in the frame the car starts, the needle at rest
    EXPECT_EQ(shifts, std::vector<ShiftType>{ShiftType::Early});
    EXPECT_TRUE(log.Contains(Platform::LogType::Log, "Too early to shift"));
    // Well below the 60 degrees where shifting begins, but with the needle moving, so a rate or
    // RPM that was wrongly reset would show.
    StepUntilNeedleAt(30.0f);
    const float rpm = gauge->GetCurrentRPM();
    const float rate = gauge->GetIncreaseRate();
    Tap();
    EXPECT_EQ(car.GetCurrentGear(), 1);
    EXPECT_EQ(gauge->GetCurrentRPM(), rpm);
    EXPECT_EQ(gauge->GetIncreaseRate(), rate);
    EXPECT_EQ(Label("Feedback").text(), "Too Early!");
    Step();
    EXPECT_GT(gauge->GetCurrentRPM(), rpm) << "the needle keeps rising";
    // Covers both early taps: neither may be felt.
    EXPECT_EQ(Haptic(Platform::HapticFeedback::Selection), 0);
}

TEST_F(ShiftTest, ATapInTheLastGearDoesNothing) {
    // One counter for two events, as neither may be raised; a zero rules out both.
    int raised = 0;
    ShiftController::IncreasedGear.Add([&] { ++raised; });
    ShiftController::ReachedMaxGear.Add([&] { ++raised; });
    DragCarController& car = RaceWith(&Asset(2, {60}));
    // In the perfect zone, so that having no higher gear is the only reason for the tap to be
    // ignored.
    StepUntilNeedleAt(100.0f);
    Tap();
    EXPECT_TRUE(shifts.empty());
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(car.GetCurrentGear(), 1);
    EXPECT_FALSE(Label("Feedback").GetGameObject().ActiveSelf());
}

TEST_F(ShiftTest, TheTopOfTheScaleShiftsByItselfAsLate) {
    int topGear = 0;
    ShiftController::ReachedMaxGear.Add([&] { ++topGear; });
    DragCarController& car = RaceWith(&Asset(2, {60, 90}));
    // Nobody taps: the needle has to run to the top of the scale and shift within six seconds.
    ASSERT_GE(StepUntil([&] { return car.GetCurrentGear() == 2; }, 6 * 60), 0);
    EXPECT_EQ(shifts, std::vector<ShiftType>{ShiftType::Late});
    // Gear 2 is the last of the two, so the automatic shift must also report the top gear, once.
    EXPECT_EQ(topGear, 1);
    EXPECT_FLOAT_EQ(car.GetShiftingMultiplier(), 0.25f);
}

TEST_F(ShiftTest, NitroLastsTwoSecondsAfterTheLastPress) {
    DragCarController& car = RaceWithThreeGears();
    Platform::Button& nitro = *gauge->GetNitroButton();
    nitro.OnClick().Invoke();
    StepSeconds(1);
    nitro.OnClick().Invoke();
    // 1.9 s after the second press and 2.9 s after the first: still boosted only if the second
    // press restarted the two seconds. The 0.15 s below then takes it past the end.
    StepSeconds(1.9f);
    EXPECT_EQ(gauge->GetNitroBoostMultiplier(), 2.0f) << "2.9 s after the first press";
    EXPECT_EQ(car.GetAccelerationMultiplier(), 2.0f);
    StepSeconds(0.15f);
    EXPECT_EQ(gauge->GetNitroBoostMultiplier(), 1.0f);
    EXPECT_EQ(car.GetAccelerationMultiplier(), 1.0f);
}

TEST_F(ShiftTest, ThePerfectZoneNoticeComesOncePerGearUntilTheTutorialIsDone) {
    for (bool tutorialDone : {false, true}) {
        SCOPED_TRACE(tutorialDone ? "tutorial done" : "first race");
        if (tutorialDone) {
            CompleteDragTutorial();
            // Hiding and showing the HUD enables the gauge again, so that it takes up the finished
            // tutorial.
            hud->SetActive(false);
            hud->SetActive(true);
        }
        std::vector<int> noticesByGear;
        ShiftController::ReachedPerfectPercentage.Add(
            [&] { noticesByGear.push_back(gauge->GetDragCar()->GetCurrentGear()); });
        DragCarController& car = RaceWithThreeGears();
        // The needle passes the perfect zone in gears 1 and 2 on the way to the two late shifts.
        // Gear 3 has nothing to shift to, so the expected list ends at 2.
        StepUntil([&] { return car.GetIsMaxGear(); }, 20 * 60);  // two automatic shifts
        StepSeconds(1);
        const std::vector<int> expected =
            tutorialDone ? std::vector<int>{} : std::vector<int>{1, 2};
        EXPECT_EQ(noticesByGear, expected);
        // The handler refers to a list that ends with this pass, so it must be gone before the
        // next one starts.
        ShiftController::ReachedPerfectPercentage.Clear();
        Platform::Destroy(car.GetGameObject());
        Step();
    }
}

TEST_F(ShiftTest, ACarWithoutDataLeavesTheNeedleStillAndSaysSoOnce) {
    RaceWith(nullptr);
    StepSeconds(1);
    // For a car with gears, a tap with the needle at rest is judged Early; here nothing may be
    // judged at all.
    InputController::PointerDown.Invoke();
    EXPECT_EQ(gauge->GetIncreaseRate(), 0.0f);
    EXPECT_EQ(gauge->GetCurrentRPM(), 0.0f);
    EXPECT_EQ(gauge->GetNeedleDeflection(), 0.0f);
    EXPECT_TRUE(shifts.empty()) << "a car without gears is in its last gear";
    // Still one after a whole second of frames and a tap, so the warning is not repeated per
    // frame.
    EXPECT_EQ(Warnings(), 1);
    EXPECT_TRUE(log.Contains(Platform::LogType::Warning, "the needle stays still"));
}

TEST_F(ShiftTest, TheFinishHidesTheGaugeAndEndsShifting) {
    DragCarController& car = RaceWithThreeGears();
    StepUntilNeedleAt(40.0f);
    DragFinishLine::PlayerPassedLine.Invoke(true);
    EXPECT_FALSE(hud->GetTransform().Find("Gauge/Visuals")->GetGameObject().ActiveSelf());
    // Time enough for the needle to have climbed from 40 degrees to the automatic shift if the
    // gauge were still running.
    StepSeconds(6);
    Tap();
    EXPECT_TRUE(shifts.empty()) << "no tap and no automatic shift after the finish";
    EXPECT_EQ(car.GetCurrentGear(), 1);
}

TEST_F(ShiftTest, TheGaugeStartsCleanEachTimeItIsShown) {
    DragCarController& car = RaceWithThreeGears();
    gauge->GiveNitroBoost();
    StepUntilNeedleAt(100.0f);
    Tap();
    hud->SetActive(false);
    // Checked while the HUD is still hidden, so it is the hiding, not the next showing, that must
    // reset the car.
    EXPECT_EQ(car.GetAccelerationMultiplier(), 1.0f) << "a boost cut short ends on the car too";
    hud->SetActive(true);
    EXPECT_EQ(gauge->GetCurrentRPM(), 0.0f);
    // Showing the gauge does not resume the race it was hidden in: shifting stays off although the
    // car had been started.
    EXPECT_FALSE(gauge->IsShiftingActive());
    EXPECT_EQ(gauge->GetNitroBoostMultiplier(), 1.0f);
    EXPECT_EQ(gauge->GetNeedleDeflection(), 0.0f);
    EXPECT_EQ(Label("Gauge/Visuals/Speed").text(), "0mph");
    // The tap had put the car in gear 2, so the label must have been reset and not just left
    // alone.
    EXPECT_EQ(Label("Gauge/Visuals/Gear").text(), "1");
    EXPECT_TRUE(hud->GetTransform().Find("Gauge/Visuals")->GetGameObject().ActiveSelf());
}

}  // namespace
