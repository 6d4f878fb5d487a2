// The drag cars: gears and their top speeds, the two multipliers, moving and wheel spin,
// the coast-down after the finish, and the player car's model of its car level.

#include <gtest/gtest.h>

#include "DragTestSupport.h"
#include "assembly/ItemHolders.h"
#include "platform/math/Math.h"
#include "progression/LevelExperienceController.h"

using namespace Brisa::Game;

namespace {

// Most tests here start from one simple car whose speeds can be worked out by hand. Movement speed
// is a tenth of the mph figure, so tops of 60 and 90 mph are speeds 6 and 9.
class DragCarTest : public DragTest::DragTest {
protected:
    // A started player car on the 60/90 mph, acceleration 2 asset, after its first frame.
    DragCarController& StartedCar() {
        // The car takes its data in its first frame, so that frame is stepped before the car is
        // started.
        DragCarController& car = MakePlayerCar(&Asset(2, {60, 90}));
        Step();
        car.StartCar();
        return car;
    }
};

TEST_F(DragCarTest, EachGearCapsTheSpeedAndTheShiftQualityScalesTheGain) {
    DragCarController& car = StartedCar();
    StepSeconds(1);
    // Speed climbs evenly from 0 to 2 in this second, an average of 1, which at 3 units per second
    // moves the car 3 units.
    EXPECT_NEAR(car.MovementSpeed(), 2.0f, 0.05f);
    EXPECT_NEAR(car.GetTransform().Position().z, 3.0f, 0.1f)
        << "3 units per second per unit of speed";
    // Speed 6 at a gain of 2 a second takes 3 s, the 1 s above and these 2 s.
    StepSeconds(2);
    EXPECT_NEAR(car.GetSpeed(), 60.0f, 0.01f) << "gear 1 tops out at 60 mph after 3 s";
    StepSeconds(2);
    EXPECT_FLOAT_EQ(car.MovementSpeed(), 6.0f) << "and holds until a shift";

    // The gain of 2 a second is scaled by 0.25 to 0.5, so one second takes the speed from 6 to
    // 6.5, well below this gear's top of 9.
    car.ShiftUp(0.25f);
    EXPECT_EQ(car.GetCurrentGear(), 2);
    StepSeconds(1);
    EXPECT_NEAR(car.MovementSpeed(), 6.5f, 0.02f) << "a quarter of the gain in the next gear";
}

TEST_F(DragCarTest, ShiftUpInTheLastGearChangesNothing) {
    DragCarController& car = StartedCar();
    // The asset has two gears, so this shift reaches the last one. The next must leave the
    // multiplier alone as well as the gear, hence the two different values.
    car.ShiftUp(0.5f);
    ASSERT_TRUE(car.GetIsMaxGear());
    car.ShiftUp(0.25f);
    EXPECT_EQ(car.GetCurrentGear(), 2);
    EXPECT_FLOAT_EQ(car.GetShiftingMultiplier(), 0.5f);
}

TEST_F(DragCarTest, SetMovementSpeedKeepsWithinTheGearsTop) {
    // The car is not started and no frame passes between setting and reading, so acceleration
    // cannot blur the result.
    DragCarController& car = MakePlayerCar(&Asset(2, {60, 90}));
    Step();
    for (auto [asked, kept] :
         {std::pair{-5.0f, 0.0f}, {3.0f, 3.0f}, {6.0f, 6.0f}, {100.0f, 6.0f}}) {
        car.SetMovementSpeed(asked);
        EXPECT_FLOAT_EQ(car.MovementSpeed(), kept) << asked;
    }
}

TEST_F(DragCarTest, WheelsSpinAboutTheirAxleWithTheSpeed) {
    LoadRace();
    Step();
    auto& opponent = Find<DragEnemy>();
    Platform::Transform& wheel = *opponent.GetTires().front();
    opponent.StartCar();
    opponent.SetMovementSpeed(5.0f);
    Step();
    // The frame raises the speed before it turns the wheels, so the expected angle uses the speed
    // read afterwards, not the 5 set above.
    const float speed = opponent.MovementSpeed();  // after this frame's gain
    const Platform::Quaternion turned =
        Platform::Mathf::AngleAxis(180.0f * kFrame * speed, {1, 0, 0});
    EXPECT_LT(Platform::Mathf::Angle(wheel.LocalRotation(), turned), 0.01f)
        << "180 degrees per second per unit of speed, about the wheel's own x axis";
}

TEST_F(DragCarTest, CoastDownHoldsOneAndAHalfSecondsThenStopsInFour) {
    DragCarController& car = StartedCar();
    // Longer than the 3 s needed to reach the top, so the coast-down starts from exactly 6.
    StepSeconds(3.5f);
    ASSERT_FLOAT_EQ(car.MovementSpeed(), 6.0f);
    car.StopCar();
    car.StopCar();  // a second stop changes nothing
    StepSeconds(1.45f);
    EXPECT_FLOAT_EQ(car.MovementSpeed(), 6.0f) << "the car rolls on for 1.5 s";
    EXPECT_FALSE(car.IsCarSlowingDown());
    // Now 3.5 s after the stop and 2 s into the slowing: 6 - 2 * 1.5 = 3.
    StepSeconds(2.05f);
    EXPECT_NEAR(car.MovementSpeed(), 3.0f, 0.1f) << "then loses a quarter of that speed a second";
    EXPECT_TRUE(car.IsCarActive());
    // At 5.4 s after the stop about 0.15 of the speed is left, so the car must still be moving.
    StepSeconds(1.9f);
    EXPECT_GT(car.MovementSpeed(), 0.0f);
    const int frames = StepUntil([&] { return !car.IsCarActive(); }, 20);
    EXPECT_GE(frames, 0) << "idle once it reaches 0, 5.5 s after the stop";
    EXPECT_EQ(car.MovementSpeed(), 0.0f);
    const float stoppedAt = car.GetTransform().Position().z;
    StepSeconds(1);
    EXPECT_EQ(car.GetTransform().Position().z, stoppedAt);
}

TEST_F(DragCarTest, FirstFrameSwapsInTheModelOfTheCarLevelAndTakesItsData) {
    ASSERT_NE(Platform::Resources::LoadIntoScene("Scenes/Holders"), nullptr);
    auto& experience = Create("Experience").AddComponent<LevelExperienceController>();
    // The thresholds are compared with the total collected: 25 passes 10 and 20 but not 30, which
    // makes level 3.
    experience.SetLevels({{1, 10}, {2, 20}, {3, 30}, {4, 40}});
    experience.SetCollectedExperience(25);
    // Called until it returns false, because the collected amount is worth more than one level.
    while (experience.HandleLeveling()) {
    }
    ASSERT_EQ(experience.GetLevel(), 3);
    // One gear, 50 mph and acceleration 1 all differ from the values expected of the level 3
    // model, so the checks below show whose data the car took.
    DragCarController& car = MakePlayerCar(&Asset(1, {50}));
    // Kept only to compare addresses; it is not dereferenced after the frame that removes the
    // placeholder.
    DragCar* placeholder = car.CurrentCar();
    DragCarController* initialized = nullptr;
    // Added before the first frame, since that is when the event is raised.
    DragCarController::Initialized.Add([&](DragCarController* c) {
        initialized = c;
        EXPECT_EQ(c->GetGearCount(), 4) << "the data is taken before Initialized";
    });
    Step();

    ASSERT_EQ(initialized, &car);
    DragCar* model = car.CurrentCar();
    ASSERT_NE(model, nullptr);
    EXPECT_NE(model, placeholder);
    EXPECT_EQ(model->Level(), 3);
    EXPECT_EQ(model->GetTransform().Parent(), &car.GetTransform());
    EXPECT_FLOAT_EQ(car.GetAccelerationRate(), 3.0f);
    EXPECT_FLOAT_EQ(car.GetMaxSpeed(), 70.0f);
    EXPECT_EQ(car.GetTires().size(), 1u);
    EXPECT_LT(car.GetTransform().LocalScale().x, 0.5f) << "the new car pops in from 0.1";
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(car.GetTransform().LocalScale().x, 1.0f);
    EXPECT_EQ(engine.GetScene().FindObjectsOfType<DragCar>().size(), 1u)
        << "the placeholder is gone";
    EXPECT_EQ(Errors(), 0);
}

// No holders are loaded and no experience controller is made, so the car keeps the model it was
// built with and takes that one's data.
TEST_F(DragCarTest, WithoutHoldersThePlaceholderStaysAndIsUsed) {
    DragCarController& car = MakePlayerCar(&Asset(2, {60, 90}));
    DragCar* placeholder = car.CurrentCar();
    Step();
    EXPECT_EQ(car.CurrentCar(), placeholder);
    EXPECT_TRUE(car.IsInitialized());
    // The maximum is that of the current gear: 60 in gear 1, not the 90 of gear 2.
    EXPECT_FLOAT_EQ(car.GetMaxSpeed(), 60.0f);
}

}  // namespace
