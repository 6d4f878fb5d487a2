// The shipped queue templates under assets/Queue: they load without a message, and the
// automatic rig builds its column from the shipped drone and fires.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "assembly/Car.h"
#include "platform/render/MeshRenderer.h"
#include "runner/ShippedRunnerParts.h"
#include "runner/queue/QueueTestSupport.h"

using namespace Brisa::Runner;
using Platform::GameObject;

namespace {

// Unlike the other queue tests, these read the templates from the shipped assets directory, so a
// change to those assets can make them fail.
class QueueTemplatesTest : public QueueTest::QueueTest {
protected:
    void SetUp() override {
        QueueTest::SetUp();
        Platform::Resources::SetRoot(BRISA_ASSETS_DIR);
    }
};

}  // namespace

TEST_F(QueueTemplatesTest, EveryQueueTemplateLoadsWithoutAMessage) {
    for (const char* path : {"Queue/AutoTestElement", "Queue/AutomaticQueue", "Queue/ManualQueue"})
        EXPECT_NE(Platform::Resources::LoadTemplate(path), nullptr) << path;
    // The text after the check is evaluated only when the check fails, so front() is not called on
    // an empty log.
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
}

TEST_F(QueueTemplatesTest, TheShippedRigBuildsItsColumnBesideTheCarAndFires) {
    auto& pool = Create("ObjectPool").AddComponent<Brisa::Game::ObjectPool>();
    // The pool has to be filled before the queue's set-up delay ends, because the column is built
    // from it under exactly this tag. Four copies cover the three places and the spare.
    pool.Pools().push_back(
        {"AutoTestElement", Platform::Resources::LoadTemplate("Queue/AutoTestElement"), 4});
    pool.Pools().push_back(
        {"PlayerBullet", Platform::Resources::LoadTemplate("Pooled/PlayerBullet"), 4});
    GameObject& car = Create("Car");
    GameObject& rigObject = Spawn("Queue/AutomaticQueue");
    rigObject.GetTransform().SetParent(&car.GetTransform(), false);
    auto& rig = *rigObject.GetComponent<AutomaticAttackController>();
    rig.SetRange(1000);
    BuildQueue();
    QueueControllerBase& queue = *rig.GetQueueController();
    ASSERT_EQ(queue.GetElementCount(), 4);
    // Index 2 is two gaps behind the head, so the shipped drones stand 1.2 apart.
    EXPECT_FLOAT_EQ(LocalZ(queue.GetElementAt(2)), -2.4f);
    StepSeconds(0.3f);
    // By now the column has finished its sideways move and rests 2 to the side of the car.
    EXPECT_FLOAT_EQ(queue.GetTransform().LocalPosition().x, 2.0f);
    rig.SetAttackingActive(true);
    StepSeconds(0.27f);
    EXPECT_EQ(BulletsInFlight(), 1);
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
}

// The drone queue as every level mounts it on the shipped player car: for each car model,
// once the column is built, no shown drone overlaps the car's body seen from above, both
// at the run's start (attack speed 0, so no queue tween moves) and after a fire-rate gate.
TEST_F(QueueTemplatesTest, TheDronesRideBesideTheCarAtEveryCarLevel) {
    ShippedRunner::InstantiateParts();
    // The queue is mounted as a child of the car and also listed among the player's attack
    // controllers, next to the car's own gun. Through that list the car passes on its range and
    // attack speed.
    GameObject* rig = Platform::Resources::LoadTemplateFromText("Rig", R"({"name": "Rig",
      "children": [{"name": "PlayerCar", "instance": "Player/PlayerCar",
        "components": [{"type": "PlayerController", "fields": {"_attackControllers": [
          {"object": "PlayerCar"}, {"object": "PlayerCar/AutomaticQueue"}]}}],
        "children": [{"name": "AutomaticQueue", "instance": "Queue/AutomaticQueue"}]}]})");
    ASSERT_NE(rig, nullptr);
    auto topView = [](GameObject& object) {
        // One box for each renderer keeps the outline close to the real shape; a single box around
        // the whole object would also cover the gaps between its parts.
        std::vector<Platform::Bounds> boxes;
        for (auto* renderer : object.GetComponentsInChildren<Platform::MeshRenderer>())
            boxes.push_back(renderer->GetBounds());
        return boxes;
    };
    auto overlap = [](const Platform::Bounds& a, const Platform::Bounds& b) {
        // Height is ignored, and the strict comparisons let boxes touch: ranges 0 to 1 and 1 to 2
        // do not overlap.
        return a.min().x < b.max().x && b.min().x < a.max().x && a.min().z < b.max().z &&
               b.min().z < a.max().z;
    };
    for (int carLevel = 1; carLevel <= 10; ++carLevel) {
        for (const bool fireRateGate : {false, true}) {
            SCOPED_TRACE("car level " + std::to_string(carLevel) +
                         (fireRateGate ? ", after a fire-rate gate" : ", at the start"));
            // The level is set before the copy is made, so the car starts with it; the assertion
            // on the current car confirms that it took effect.
            progression.carLevel = carLevel;
            GameObject& copy = Platform::Instantiate(*rig);
            auto& player = *copy.GetTransform().Find("PlayerCar")->GetComponent<PlayerController>();
            auto& drones = *copy.GetTransform()
                                .Find("PlayerCar/AutomaticQueue")
                                ->GetComponent<AutomaticAttackController>();
            BuildQueue();
            StartRun();
            // At speed 60 the 0.25 s move up takes about 0.004 s, less than a frame, so this pass
            // looks at a column that rotates quickly instead of standing still.
            if (fireRateGate)
                drones.SetAttackSpeed(60);  // what the car hands on after a +60 gate
            StepSeconds(1.0f);
            ASSERT_EQ(player.GetCurrentCar()->Level(), carLevel);
            const auto car = topView(player.GetCurrentCar()->GetGameObject());
            // With no boxes for the car, the overlap check would pass without testing anything.
            ASSERT_FALSE(car.empty());
            const QueueControllerBase& queue = *drones.GetQueueController();
            int shown = 0;
            for (QueueElementBase* drone : Elements(queue)) {
                // The hidden spare may be anywhere, so only drones that are shown are tested.
                if (!drone->GetIsModelActive())
                    continue;
                ++shown;
                bool inside = false;
                for (const Platform::Bounds& part : topView(drone->GetGameObject()))
                    for (const Platform::Bounds& body : car)
                        inside = inside || overlap(part, body);
                EXPECT_FALSE(inside) << "a drone at x " << drone->GetTransform().Position().x
                                     << ", z " << drone->GetTransform().Position().z;
            }
            // This guards against an empty result: a queue that shows no drones would otherwise
            // pass.
            EXPECT_GE(shown, 2);
            // The copy is removed and a frame stepped before the next of the twenty combinations,
            // so its drones do not mix with those of the next car.
            Platform::Destroy(copy);
            Step();
        }
    }
    EXPECT_EQ(log.Count(Platform::LogType::Error), 0);
}
