// The run from the first tap to its end: the runner level controller and the finish line.

#include <gtest/gtest.h>

#include <vector>

#include "flow/input/InputController.h"
#include "flow/level/LevelBehaviour.h"
#include "platform/physics/Collider.h"
#include "runner/RunnerTestSupport.h"
#include "runner/controllers/FinishLineTrigger.h"
#include "runner/controllers/InLevelController.h"

using namespace Brisa::Runner;
using Brisa::Game::InputController;
using Brisa::Game::LevelBehaviour;
using Platform::GameObject;

namespace {

// Runs one level without the game scene around it. The tests send input and collision events
// straight through the static lists, while started and ended collect what comes back through
// GameStarted and GameEnded.
class RunFlowTest : public RunnerTest::RunnerTest {
protected:
    void SetUp() override {
        RunnerTest::SetUp();
        GameObject& root = Create("Level");
        // The level is added but not initialized here. Each test that needs a started level calls
        // Initialize itself, so the time before the start can be tested too.
        level = &root.AddComponent<LevelBehaviour>();
        Create("InLevelController").AddComponent<InLevelController>();  // of the game scene
        InLevelController::GameStarted.Add([this] { ++started; });
        InLevelController::GameEnded.Add([this](bool won) { ended.push_back(won); });
    }
    FinishLineTrigger& MakeFinishLine(float z) {
        GameObject& line = Create("FinishLine", &level->GetTransform());
        line.GetTransform().SetPosition({0, 0, z});
        line.AddComponent<Platform::BoxCollider>().SetIsTrigger(true);
        return line.AddComponent<FinishLineTrigger>();
    }
    // A bare collider tagged "Player" (no car behind it).
    GameObject& MakePlayerVolume(float z) {
        // Its tag is what makes the finish line react, so a test can count a finish with no car,
        // weapon or movement involved.
        GameObject& volume = Create("PlayerVolume");
        volume.SetTag("Player");
        volume.GetTransform().SetPosition({0, 0, z});
        volume.AddComponent<Platform::BoxCollider>().SetIsTrigger(true);
        return volume;
    }
    // Raises the pointer event directly, so a tap takes effect within the call and needs no frame
    // in between.
    void Tap() { InputController::PointerDown.Invoke(); }

    LevelBehaviour* level = nullptr;
    int started = 0;
    // Keeps the results in order of arrival. Comparing it with a vector of one element therefore
    // checks the outcome and also that the end was reported once.
    std::vector<bool> ended;
};

}  // namespace

// The tap before Initialize must be ignored and not remembered. Of the two taps after it the first
// starts the run and the second finds it already started, so the count stays at 1.
TEST_F(RunFlowTest, OnlyTheFirstTapAfterTheLevelStartedStartsTheRun) {
    Step();
    Tap();
    EXPECT_EQ(started, 0) << "before Started";
    level->Initialize(nullptr);
    Tap();
    Tap();
    EXPECT_EQ(started, 1);
}

TEST_F(RunFlowTest, AnEndGameBlockEndsTheRunInFailureAndCompletesTheLevelAtOnce) {
    Step();
    level->Initialize(nullptr);
    // The event is raised by hand, so neither a block nor a car has to exist. One frame later the
    // level is already completed, unlike after a finish, where completion takes longer.
    PlayerController::PlayerCollidedWithBlock.Invoke();
    EXPECT_EQ(ended, std::vector<bool>{false});
    Step();
    EXPECT_TRUE(level->IsCompleted());
}

// The reached-end table ends at count 2; the fourth finish (count 3 before it) must still
// complete the level and raise the car-upgrade level to the table's last entry.
TEST_F(RunFlowTest, AtTheFourthFinishTheCarStopsSuccessIsReportedAndTheLevelCompletesLater) {
    Data().SetEndGameReachedCount(3);
    LoadRunnerScene();
    MakeFinishLine(10);
    PlayerController& player = SpawnPlayer();
    player.GetTransform().SetParent(&level->GetTransform());
    Step();
    level->Initialize(nullptr);
    Tap();
    StepSeconds(1);  // 14 units per second: over the line at about 0.7 s
    EXPECT_EQ(ended, std::vector<bool>{true});
    EXPECT_FALSE(player.GetMovementController()->IsMovementActive());
    // The line was crossed roughly 0.3 s ago and the end is already reported, but the level must
    // still be open. The next 1.5 s cover the rest of the delay.
    EXPECT_FALSE(level->IsCompleted());
    StepSeconds(1.5f);
    EXPECT_TRUE(level->IsCompleted());
    EXPECT_EQ(Data().EndGameReachedCount(), 4);
    EXPECT_EQ(Data().ExperienceLevel(), 45);
    EXPECT_EQ(Errors(), 0);
}

// The stored upgrade level can rise but not fall: the higher of the table's entry and the old
// level wins. With the entry 45 a level of 3 becomes 45, while 50 stays 50.
TEST_F(RunFlowTest, EachFinishCountsOneReachedEndAndRaisesTheCarUpgradeLevel) {
    struct Case {
        int reachedBefore, levelBefore, levelAfter;
    };
    const Case cases[] = {
        {0, 1, 25},                           // car level 6 at 5 upgrade levels per car
        {0, 30, 30},                          // a higher level is kept
        {1, 25, 45}, {2, 3, 45}, {3, 3, 45},  // beyond the table: its last entry
        {7, 50, 50},
    };
    int successes = 0;
    FinishLineTrigger::Success.Add([&] { ++successes; });
    for (const Case& c : cases) {
        Data().SetEndGameReachedCount(c.reachedBefore);
        Data().SetExperienceLevel(c.levelBefore);
        // The counter runs on through all the cases, so each one is measured against its value
        // just before the finish.
        const int successesBefore = successes;
        // Line and car volume are made at the same spot, so they overlap from the start and the
        // steps that follow report the contact.
        FinishLineTrigger& line = MakeFinishLine(0);
        GameObject& car = MakePlayerVolume(0);
        Step(2);
        EXPECT_TRUE(line.HasTriggeredWithPlayer());
        EXPECT_EQ(successes, successesBefore + 1) << c.reachedBefore;
        EXPECT_EQ(Data().EndGameReachedCount(), c.reachedBefore + 1);
        EXPECT_EQ(Data().ExperienceLevel(), c.levelAfter) << c.reachedBefore;
        // A line that has triggered stays used, so each case needs a new one. The old pair is
        // removed and a frame run before the next pair appears in the same place.
        Platform::Destroy(line.GetGameObject());
        Platform::Destroy(car);
        Step();
    }
    EXPECT_EQ(Errors(), 0);
}

TEST_F(RunFlowTest, ASecondEntryIntoTheFinishLineCountsNothing) {
    MakeFinishLine(0);
    GameObject& car = MakePlayerVolume(0);
    Step(2);
    // The car has to be seen leaving before it comes back, otherwise the return would not be a new
    // entry. The count then stays at 1 because the line remembers its first trigger.
    car.GetTransform().SetPosition({0, 0, 20});
    Step(2);
    car.GetTransform().SetPosition({0, 0, 0});
    Step(2);
    EXPECT_EQ(Data().EndGameReachedCount(), 1);
    EXPECT_EQ(ended, std::vector<bool>{true});
}

TEST_F(RunFlowTest, OtherCollidersDoNotTriggerTheFinish) {
    FinishLineTrigger& line = MakeFinishLine(0);
    GameObject& other = MakePlayerVolume(0);
    // Position and collider are those that trigger the finish in the other tests, so the tag alone
    // decides here.
    other.SetTag("Enemy");
    Step(2);
    EXPECT_FALSE(line.HasTriggeredWithPlayer());
    EXPECT_EQ(Data().EndGameReachedCount(), 0);
}
