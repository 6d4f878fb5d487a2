#pragma once
// The end-zone tests' world: the runner test world with the end zone's scene parts (item
// holders, and a pool with bullets, coins and coin effects), an income coefficient the
// test sets, and the zone's own observer list emptied before and after each test.

#include <string>

#include "flow/pool/ObjectPool.h"
#include "platform/core/Transform.h"
#include "platform/render/WorldLabel.h"
#include "runner/RunnerTestSupport.h"
#include "runner/controllers/endgame/EndGameBlockController.h"
#include "runner/controllers/endgame/EndGameTrigger.h"

namespace EndZoneTest {

struct IncomeProgression : RunnerTest::FakeProgression {
    float incomeCoef = 1;
    float GetCurrentIncomeCoef() const override { return incomeCoef; }
};

class EndZoneTest : public RunnerTest::RunnerTest {
protected:
    void SetUp() override {
        RunnerTest::SetUp();
        Brisa::Runner::EndGameTrigger::EndGameStarted.Clear();
        Brisa::Runner::RunnerProgression::SetSource(&income);
        ASSERT_NE(Platform::Resources::LoadIntoScene("endgame/Scene"), nullptr);
    }
    void TearDown() override {
        RunnerTest::TearDown();
        Brisa::Runner::EndGameTrigger::EndGameStarted.Clear();
    }

    // A live copy of endgame/BlockWall (rows at z 10 and 14, x -4, 0, 4).
    Brisa::Runner::EndGameBlockController& MakeWall() {
        Platform::GameObject* original = Platform::Resources::LoadTemplate("endgame/BlockWall");
        return *Platform::Instantiate(*original)
                    .GetComponent<Brisa::Runner::EndGameBlockController>();
    }
    static std::string LabelOf(const Brisa::Runner::EndGameBlockController& wall,
                               const std::string& block) {
        Platform::Transform* label = wall.GetTransform().Find(block + "/Label");
        return label ? label->GetGameObject().GetComponent<Platform::WorldLabel>()->text() : "?";
    }
    // Copies of the pool tag that are in use (active), and where the first one stands.
    static int ActiveOf(const std::string& tag, Platform::Vector3* where = nullptr) {
        int active = 0;
        auto* pool = Brisa::Game::ObjectPool::Instance();
        for (Platform::Transform* child : pool->GetTransform().Children()) {
            if (!child->GetGameObject().ActiveSelf() ||
                child->GetGameObject().name() != NameOf(tag))
                continue;
            if (where && active == 0)
                *where = child->Position();
            ++active;
        }
        return active;
    }
    static std::string NameOf(const std::string& tag) {
        if (tag == "CoinDropFX")
            return "DropFx(Clone)";
        return tag == "CoinCollectFX" ? "CollectFx(Clone)" : "Coin(Clone)";
    }

    IncomeProgression income;
};

}  // namespace EndZoneTest
