// The shipped queue templates under assets/Queue: they load without a message, and the
// automatic rig builds its column from the shipped drone and fires.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "runner/queue/QueueTestSupport.h"

using namespace Brisa::Runner;
using Platform::GameObject;

namespace {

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
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
}

TEST_F(QueueTemplatesTest, TheShippedRigBuildsItsColumnBesideTheCarAndFires) {
    auto& pool = Create("ObjectPool").AddComponent<Brisa::Game::ObjectPool>();
    pool.Pools().push_back(
        {"AutoTestElement", Platform::Resources::LoadTemplate("Queue/AutoTestElement"), 4});
    pool.Pools().push_back(
        {"PlayerBullet", Platform::Resources::LoadTemplate("Pooled/PlayerBullet"), 4});
    GameObject& car = Create("Car");
    GameObject& rigObject = Spawn("Queue/AutomaticQueue");
    rigObject.transform().SetParent(&car.transform(), false);
    auto& rig = *rigObject.GetComponent<AutomaticAttackController>();
    rig.SetRange(1000);
    BuildQueue();
    QueueControllerBase& queue = *rig.GetQueueController();
    ASSERT_EQ(queue.GetElementCount(), 4);
    EXPECT_FLOAT_EQ(LocalZ(queue.GetElementAt(2)), -2.4f);
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(queue.transform().localPosition().x, 2.0f);
    rig.SetAttackingActive(true);
    StepSeconds(0.27f);
    EXPECT_EQ(BulletsInFlight(), 1);
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
}
