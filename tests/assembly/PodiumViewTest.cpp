// The podium on the start screen: the car of the player's progress turning on it, halted
// by a completed level and started again, with the car of the new progress, at the next.

#include <gtest/gtest.h>

#include <string>

#include "assembly/LeveledItemBase.h"
#include "assembly/pieces/PodiumView.h"
#include "flow/level/LevelBehaviour.h"
#include "platform/resources/Instantiate.h"
#include "platform/resources/Resources.h"
#include "runner/RunnerTestSupport.h"

using namespace Brisa::Game;

namespace {

// Builds a small scene of item holders and a podium. Levels are never loaded: the tests raise the
// static level events themselves.
class PodiumViewTest : public RunnerTest::RunnerTest {
protected:
    void SetUp() override {
        RunnerTest::SetUp();
        Platform::Resources::SetRoot(BRISA_ASSETS_DIR);  // the game's ten cars
        // Ten groups joined by commas, with none before the first as JSON requires. They share one
        // icon because the tests look only at the models.
        std::string cars;
        for (int i = 1; i <= 10; ++i)
            cars += (i > 1 ? "," : "") + std::string(R"({"leveledItem": {"template": "Cars/Car_)") +
                    std::to_string(i) + R"("}, "itemIcon": "Icons/Car_1"})";
        // The podium's model field names the turntable by its path below the scene's root, so
        // renaming either object here breaks the reference.
        Platform::GameObject* scene = Platform::Resources::LoadTemplateFromText("Podium", R"({
          "name": "Scene", "children": [
            {"name": "ItemHolders", "components": [{"type": "ItemHolders", "fields": {
              "_carHolder": {"_itemGroups": [)" + cars + R"(]}}}]},
            {"name": "Podium", "components": [{"type": "PodiumView",
              "fields": {"_model": {"object": "Podium/Turntable"}}}],
             "children": [{"name": "Turntable"}]}]})");
        ASSERT_NE(scene, nullptr);
        // No frame is stepped in the set-up; each test runs the podium's first frame itself.
        podium = Platform::Instantiate(*scene)
                     .GetTransform()
                     .Find("Podium")
                     ->GetGameObject()
                     .GetComponent<PodiumView>();
    }
    // Gives 0 when no car is shown, so a missing car fails the comparison instead of crashing the
    // test.
    int ShownCarLevel() const {
        Platform::GameObject* car = podium->GetShownCar();
        return car ? car->GetComponent<LeveledItemBase>()->Level() : 0;
    }
    float TurntableYaw() const {
        return podium->GetTransform().Find("Turntable")->LocalEulerAngles().y;
    }

    PodiumView* podium = nullptr;
};

}  // namespace

TEST_F(PodiumViewTest, ShowsTheCarOfTheEndsReachedTurningUntilTheLevelCompletes) {
    Step();
    EXPECT_EQ(ShownCarLevel(), 6) << "no end reached yet";
    EXPECT_TRUE(
        podium->GetShownCar()->GetTransform().IsChildOf(*podium->GetTransform().Find("Turntable")));
    // A full turn in 5 s is 72 degrees a second, so 1.25 s give 90. The tolerance leaves room for
    // the first frame, stepped before.
    StepSeconds(1.25f);  // a quarter of the 5 s turn
    EXPECT_NEAR(TurntableYaw(), 90, 1.5f);
    LevelBehaviour::Completed.Invoke(true);
    // Read after the event, so the exact comparison below allows not even one more frame of
    // turning.
    const float halted = TurntableYaw();
    StepSeconds(1);
    EXPECT_EQ(TurntableYaw(), halted);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(PodiumViewTest, TurnsAgainAtTheNextLevelWithTheCarOfTheNewProgress) {
    Step();
    LevelBehaviour::Completed.Invoke(true);
    // The progress changes while the podium is halted; the new car is expected only after the
    // start event and a frame.
    Data().SetEndGameReachedCount(1);
    LevelBehaviour::Started.Invoke();
    Step();
    EXPECT_EQ(ShownCarLevel(), 10);
    const Platform::GameObject* shown = podium->GetShownCar();
    const float before = TurntableYaw();
    // Half a second is a tenth of a turn, about 36 degrees, so the yaw cannot have come round to
    // its old value.
    StepSeconds(0.5f);
    EXPECT_NE(TurntableYaw(), before) << "turning again";
    // Counts beyond the table keep its last car, so the same copy stays.
    Data().SetEndGameReachedCount(7);
    LevelBehaviour::Started.Invoke();
    Step();
    EXPECT_EQ(podium->GetShownCar(), shown);
    // The car of level 6 must have left the scene, not merely have been replaced in the podium's
    // pointer.
    EXPECT_EQ(engine.GetScene().FindObjectsOfType<Car>().size(), 1u) << "the old car went";
}
