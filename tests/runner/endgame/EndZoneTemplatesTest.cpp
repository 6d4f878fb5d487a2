// The shipped end-zone templates: they load, the wall closes the road, its lists get
// harder, and a car of the strength a new player has can shoot a lane free with the first
// list while the second asks for a stronger car.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "flow/input/InputController.h"
#include "flow/level/LevelBehaviour.h"
#include "platform/physics/Collider.h"
#include "platform/resources/Resources.h"
#include "runner/controllers/FinishLineTrigger.h"
#include "runner/controllers/InLevelController.h"
#include "runner/controllers/endgame/EndGameTrigger.h"
#include "runner/endgame/EndZoneTestSupport.h"

using namespace Brisa::Runner;
using Platform::GameObject;

namespace {

const std::filesystem::path kFixtures = std::filesystem::path(BRISA_TEST_FIXTURES) / "runner";

class EndZoneTemplatesTest : public EndZoneTest::EndZoneTest {
protected:
    GameObject& MakeZone(float z, Platform::Transform* parent = nullptr) {
        Platform::Resources::SetRoot(BRISA_ASSETS_DIR);
        GameObject* original = Platform::Resources::LoadTemplate("EndZone/EndZone");
        Platform::Resources::SetRoot(kFixtures);
        // Where it plays from its creation on: bullets name blocks by their position.
        return Platform::Instantiate(*original, {0, 0, z}, Platform::Quaternion(1, 0, 0, 0),
                                     parent);
    }
};

}  // namespace

TEST(EndZoneTemplates, EveryShippedEndZoneTemplateLoadsWithoutAMessage) {
    Platform::ScopedLogCapture log;
    Platform::Engine engine;
    const std::filesystem::path previousRoot = Platform::Resources::Root();
    Platform::Resources::SetRoot(BRISA_ASSETS_DIR);
    for (const char* path : {"EndZone/EndZone", "EndZone/Coin", "EndZone/CoinDropFX",
                             "EndZone/CoinCollectFX", "EndZone/CameraRig"})
        EXPECT_NE(Platform::Resources::LoadTemplate(path), nullptr) << path;
    EXPECT_EQ(log.Entries().size(), 0u) << log.Entries().front().message;
    Platform::Resources::SetRoot(previousRoot);
}

// Every lane the car can take (centre −5.5 … 5.5, 1.8 wide) meets a block in every row, and
// the trigger spans the road ahead of the first row.
TEST_F(EndZoneTemplatesTest, TheWallClosesEveryLaneOfTheRoadInEveryRow) {
    GameObject& zone = MakeZone(0);
    Step();
    auto& wall = *zone.GetComponent<EndGameBlockController>();
    const auto blocks = wall.GetBlocks();
    ASSERT_FALSE(blocks.empty());
    ASSERT_EQ(blocks.size() % 3, 0u) << "rows of three";
    for (std::size_t row = 0; row < blocks.size() / 3; ++row) {
        for (float x = -5.5f; x <= 5.5f; x += 0.1f) {
            const bool met = std::any_of(
                blocks.begin() + row * 3, blocks.begin() + row * 3 + 3,
                [x](EndGameBlockBehaviour* block) {
                    auto box =
                        block->GetBlockObject()->GetComponent<Platform::Collider>()->GetBounds();
                    return box.min.x < x + 0.9f && box.max.x > x - 0.9f;
                });
            EXPECT_TRUE(met) << "row " << row << " lets a car through at x " << x;
        }
    }
    auto* trigger = zone.GetComponentInChildren<EndGameTrigger>();
    ASSERT_NE(trigger, nullptr);
    const auto span = trigger->GetComponent<Platform::Collider>()->GetBounds();
    EXPECT_LE(span.min.x, -6.4f);
    EXPECT_GE(span.max.x, 6.4f);
    EXPECT_LT(span.max.z, blocks[0]->GetBlockObject()->GetTransform().Position().z - 5);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(EndZoneTemplatesTest, EachHealthListIsHarderThanTheOneBefore) {
    std::vector<std::vector<int>> lists;
    for (int reached = 0; reached <= 4; ++reached) {
        Data().SetEndGameReachedCount(reached);
        GameObject& zone = MakeZone(0);
        lists.push_back(zone.GetComponent<EndGameBlockController>()->GetCurrentLevelHealthList());
        Platform::Destroy(zone);
        Step();
    }
    for (std::size_t i = 1; i < 4; ++i) {
        ASSERT_EQ(lists[i].size(), lists[0].size());
        for (std::size_t block = 0; block < lists[i].size(); ++block)
            EXPECT_GT(lists[i][block], lists[i - 1][block]) << "list " << i << " block " << block;
    }
    EXPECT_EQ(lists[4], lists[3]) << "later ends keep the last list";
    EXPECT_EQ(Errors(), 0);
}

// A new car, as the shipped tables make it: 22 damage per bullet (the weapon table at level
// 7), 1.5 shots per second, 14 units per second, range 40. With the first list it shoots
// the middle lane free, collects its three coins and crosses the finish line; with the
// second it runs into a block.
TEST_F(EndZoneTemplatesTest, ANewCarShootsALaneFreeOnlyWithTheFirstList) {
    income.attackSpeedCoef = 1.5f;
    income.weaponCoefs[7] = 22;  // weapon model 1 with car level 1
    const struct {
        int reached;
        bool won;
        int coins;
    } cases[] = {{0, true, 3}, {1, false, -1}};
    for (const auto& c : cases) {
        Data().SetEndGameReachedCount(c.reached);
        Data().SetCurrencyAmount(0);
        GameObject& level = Create("Level");
        auto& behaviour = level.AddComponent<Brisa::Game::LevelBehaviour>();
        GameObject& controller = Create("InLevelController");
        controller.AddComponent<InLevelController>();
        std::vector<bool> ended;
        InLevelController::GameEnded.Add([&ended](bool won) { ended.push_back(won); });
        MakeZone(40, &level.GetTransform());
        GameObject& finish = Create("Finish", &level.GetTransform());
        finish.GetTransform().SetPosition({0, 0, 72});
        finish.AddComponent<Platform::BoxCollider>().SetIsTrigger(true);
        finish.AddComponent<FinishLineTrigger>();
        PlayerController& player = SpawnPlayer();
        player.GetTransform().SetParent(&level.GetTransform());
        Step();
        behaviour.Initialize(nullptr);
        Brisa::Game::InputController::PointerDown.Invoke();
        StepSeconds(8);
        EXPECT_EQ(ended, std::vector<bool>{c.won}) << "reached " << c.reached;
        if (c.coins >= 0) {
            EXPECT_EQ(Data().CurrencyAmount(), c.coins);
        }
        EXPECT_EQ(Errors(), 0) << log.Entries().back().message;
        InLevelController::GameEnded.Clear();
        Platform::Destroy(level);
        Platform::Destroy(controller);
        Step();
    }
}
