#pragma once
// The queue tests' world: the runner test world plus rigs from tests/fixtures/runner/queue
// and helpers to build a queue and read its column.

#include <string>
#include <vector>

#include "flow/pool/ObjectPool.h"
#include "platform/resources/Instantiate.h"
#include "platform/resources/Resources.h"
#include "runner/RunnerTestSupport.h"
#include "runner/controllers/projectiles/DamagingProjectiles.h"
#include "runner/controllers/queue/AutoShootingQueueElement.h"
#include "runner/controllers/queue/AutomaticAttackController.h"
#include "runner/controllers/queue/AutomaticQueueController.h"
#include "runner/controllers/queue/ManualAttackController.h"
#include "runner/controllers/queue/ManualQueueController.h"

namespace QueueTest {

class QueueTest : public RunnerTest::RunnerTest {
protected:
    // The model holders and a pool with "AutoTestElement" (queue/Element) and bullets.
    void LoadQueueScene() { ASSERT_NE(Platform::Resources::LoadIntoScene("queue/Scene"), nullptr); }

    // A live copy of a fixture template, before its first frame.
    Platform::GameObject& Spawn(const std::string& path) {
        Platform::GameObject* original = Platform::Resources::LoadTemplate(path);
        EXPECT_NE(original, nullptr) << path;
        return Platform::Instantiate(*original);
    }
    template <typename Attack>
    Attack& SpawnRig(const std::string& path) {
        return *Spawn(path).GetComponent<Attack>();
    }

    // Runs the first frame and the 0.3 s set-up.
    void BuildQueue() {
        Step();
        StepSeconds(Brisa::Runner::QueueControllerBase::SetUpDelay);
        Step();
    }

    static std::vector<Brisa::Runner::QueueElementBase*> Elements(
        const Brisa::Runner::QueueControllerBase& queue) {
        std::vector<Brisa::Runner::QueueElementBase*> elements;
        for (int i = 0; i < queue.GetElementCount(); ++i)
            elements.push_back(queue.GetElementAt(i));
        return elements;
    }
    static float LocalZ(const Brisa::Runner::QueueElementBase* element) {
        return element->GetTransform().LocalPosition().z;
    }
    static float Scale(const Brisa::Runner::QueueElementBase* element) {
        return element->GetTransform().LocalScale().x;
    }
    int BulletsInFlight() {
        return static_cast<int>(
            engine.GetScene().FindObjectsOfType<Brisa::Runner::PlayerDamagingProjectile>().size());
    }
    Platform::Transform& PoolTransform() {
        return Brisa::Game::ObjectPool::Instance()->GetTransform();
    }
};

}  // namespace QueueTest
