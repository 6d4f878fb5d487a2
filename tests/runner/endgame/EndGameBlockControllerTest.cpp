// The block wall: healths from the lists, bullets counting blocks down, coins dropped, the
// coin spins, configuration errors, and the player car running into a standing block.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/input/InputController.h"
#include "flow/level/LevelBehaviour.h"
#include "platform/math/TextFormat.h"
#include "platform/resources/Resources.h"
#include "runner/controllers/InLevelController.h"
#include "runner/controllers/projectiles/DamagingProjectiles.h"
#include "runner/endgame/EndZoneTestSupport.h"
#include "runner/views/DamageNumberSpawner.h"

using namespace Brisa::Runner;
using Platform::GameObject;
using Platform::Vector3;

namespace {

// Hits name a block by its position, so this must equal where endgame/BlockWall puts A2; a hit at
// z 10.01 already finds no block.
const Vector3 kA2{0, 0, 10};  // the middle block of the first row

// Hits go in through the bullets' static collision event, so the damage and the moment of a hit
// are exact. Results are read back from the scene: labels, model scale, coin angle and pooled
// copies.
class EndGameBlockControllerTest : public EndZoneTest::EndZoneTest {
protected:
    static void Shoot(const Vector3& at, float damage) {
        PlayerDamagingProjectile::CollidedWithBlock.Invoke(at, damage);
    }
    // The order is row by row, the same as in GetBlocks(): A2 is entry 1 and B1 is entry 3.
    static std::vector<std::string> Labels(const EndGameBlockController& wall) {
        std::vector<std::string> labels;
        for (const char* block : {"A1", "A2", "A3", "B1", "B2", "B3"})
            labels.push_back(LabelOf(wall, block));
        return labels;
    }
    static Vector3 ScaleOf(const EndGameBlockController& wall, const char* block) {
        return wall.GetTransform().Find(std::string(block) + "/Model")->LocalScale();
    }
    static Vector3 CoinRotationOf(const EndGameBlockController& wall, const char* block) {
        return wall.GetTransform().Find(std::string(block) + "/Coin")->LocalEulerAngles();
    }
    // The label of the damage number thrown last.
    static std::string LastDamageNumber() {
        std::string shown;
        // The loop runs to the end, so the last active child in child order wins; with no active
        // number the result is empty.
        for (Platform::Transform* copy : DamageNumberSpawner::Instance()->GetTransform().Children())
            if (copy->GetGameObject().ActiveSelf())
                shown = copy->GetGameObject().GetComponent<Platform::WorldLabel>()->text();
        return shown;
    }
    // A wall built from text: `blocks` blocks in rows of three along z, `labels` of them
    // with a label, and the first health list given.
    GameObject& MakeWallFromText(int blocks, int labels, const std::string& firstList) {
        std::string blockRefs, labelRefs, children;
        for (int i = 0; i < blocks; ++i) {
            const std::string name = "K" + std::to_string(i);
            const std::string sep = i ? "," : "";
            blockRefs += sep + R"({"object": ")" + name + R"("})";
            // Every block gets a Label child below, but only the first `labels` of them are listed
            // in _healthTexts. This makes a wall with too few label references whose unlisted
            // labels can still be read.
            if (i < labels)
                labelRefs += sep + R"({"object": ")" + name + R"(/Label"})";
            // Integer arithmetic lays out the grid: i = 5 gives x = 2 * 4 - 4 = 4 and z = 10 + 1 *
            // 4 = 14, the last block of the second row.
            children +=
                sep + R"({"name": ")" + name + R"(", "transform": {"position": [)" +
                std::to_string(i % 3 * 4 - 4) + ", 0, " + std::to_string(10 + i / 3 * 4) +
                R"(]}, "children": [{"name": "Label", "components": [{"type": "WorldLabel"}]}]})";
        }
        // The blocks also serve as their own models and coin models, as the K objects have no
        // child for either.
        const std::string text =
            R"({"name": "Wall", "components": [{"type": "EndGameBlockController",
            "fields": {"_endGameBlocks": [)" +
            blockRefs + R"(], "_healthTexts": [)" + labelRefs + R"(], "_models": [)" + blockRefs +
            R"(], "coinModels": [)" + blockRefs + R"(],
            "_takeHitVFX": {"template": "Pooled/DamageNumber"},
            "_environmentHealthLists": {"firstEnvironmentHealthList": )" +
            firstList + R"(}}}], "children": [)" + children + "]}";
        GameObject* original = Platform::Resources::LoadTemplateFromText("Wall", text);
        return Platform::Instantiate(*original);
    }
};

}  // namespace

TEST_F(EndGameBlockControllerTest, RowsOfThreeTakeTheHealthsOfTheListForTheEndsReached) {
    const struct {
        int reached;
        std::vector<std::string> labels;
    } cases[] = {
        {0, {"10", "10", "10", "20", "20", "20"}},
        {1, {"40", "40", "40", "60", "60", "60"}},
        {3, {"7", "7", "7", "9", "9", "9"}},
        {6, {"7", "7", "7", "9", "9", "9"}},  // beyond the lists: the last one
    };
    for (const auto& c : cases) {
        // The count has to be set before the wall is made, because the healths are already on the
        // labels when MakeWall returns, without a frame in between.
        Data().SetEndGameReachedCount(c.reached);
        EndGameBlockController& wall = MakeWall();
        EXPECT_EQ(Labels(wall), c.labels) << "reached " << c.reached;
        EXPECT_EQ(wall.GetBlocks()[3]->GetMaxHealth(), std::stoi(c.labels[3]));
        Platform::Destroy(wall.GetGameObject());
        Step();
    }
    EXPECT_EQ(Errors(), 0);
}

TEST_F(EndGameBlockControllerTest, BulletsCountABlockDownUntilItVanishesAndDropsACoinOnTheRoad) {
    EndGameBlockController& wall = MakeWall();
    std::vector<std::string> shown;
    // Health 10 takes three hits of 4: it goes to 6, to 2, and then 2 - 4 is held at 0. The checks
    // before each shot show that the first two hits drop no coin and leave the block standing.
    for (int hit = 0; hit < 3; ++hit) {
        EXPECT_EQ(ActiveOf("Coin"), 0) << "hit " << hit;
        EXPECT_TRUE(wall.GetBlocks()[1]->IsStanding());
        Shoot(kA2, 4);
        shown.push_back(LabelOf(wall, "A2"));
        EXPECT_EQ(LastDamageNumber(), "4");
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"6", "2", "0"}));
    EXPECT_FALSE(wall.GetBlocks()[1]->IsStanding());
    Vector3 coin, dust;
    EXPECT_EQ(ActiveOf("Coin", &coin), 1);
    EXPECT_EQ(ActiveOf("CoinDropFX", &dust), 1);
    EXPECT_EQ(coin, Vector3(0, 0, 10));
    EXPECT_EQ(dust, Vector3(0, 0, 10));
    StepSeconds(1.1f);
    EXPECT_EQ(ActiveOf("CoinDropFX"), 0) << "the drop effect lasts 1 s";
    EXPECT_EQ(ActiveOf("Coin"), 1) << "the coin waits for the car";

    Shoot(kA2, 4);  // a late bullet of the same physics step
    EXPECT_EQ(ActiveOf("Coin"), 1) << "a destroyed block drops no second coin";
    EXPECT_EQ(Labels(wall), (std::vector<std::string>{"10", "0", "10", "20", "20", "20"}));
    EXPECT_EQ(Errors(), 0);
}

TEST_F(EndGameBlockControllerTest, ABulletBeyondTheHealthShowsItsFullDamageAndTheLabelZero) {
    EndGameBlockController& wall = MakeWall();
    // 100 against a health of 10: the number thrown shows what the bullet dealt, while the health
    // stops at 0 instead of -90.
    Shoot(kA2, 100);
    EXPECT_EQ(LastDamageNumber(), "100");
    EXPECT_EQ(LabelOf(wall, "A2"), "0");
    EXPECT_EQ(wall.GetBlocks()[1]->GetCurrentHealth(), 0);
}

TEST_F(EndGameBlockControllerTest, AHitSquashesTheModelAndItSpringsBackToItsScale) {
    EndGameBlockController& wall = MakeWall();
    const Vector3 base = ScaleOf(wall, "A2");
    // The six hits of 1 in this test leave 4 of the block's 10 health, so it stays standing
    // throughout. Hits in this loop come 0.1 s apart, at the peak of the previous squash; a squash
    // built on the current scale instead of the base would add up past 0.1.
    for (int hit = 0; hit < 4; ++hit) {
        Shoot(kA2, 1);
        StepSeconds(0.1f);
        // The direction is left open: y may grow or shrink by 0.1, and x and z must change by the
        // same amount the other way.
        const Vector3 squash = ScaleOf(wall, "A2") - base;
        EXPECT_NEAR(std::abs(squash.y), 0.1f, 0.01f) << "at its peak after 0.1 s";
        EXPECT_NEAR(squash.x, -squash.y, 1e-4f) << "thin and long or thick and short";
        EXPECT_NEAR(squash.z, squash.x, 1e-4f);
    }
    Shoot(kA2, 1);
    // Three frames at 60 per second are 0.05 s, so the next hit lands halfway to the peak.
    Step(3);
    Shoot(kA2, 1);  // a new hit restarts from the base scale
    StepSeconds(0.25f);
    EXPECT_EQ(ScaleOf(wall, "A2"), base);
}

TEST_F(EndGameBlockControllerTest, CoinsSpinUntilTheLevelCompletes) {
    EndGameBlockController& wall = MakeWall();
    // 1.25 s of a 5 s turn is 360 / 4 = 90 degrees.
    StepSeconds(1.25f);
    EXPECT_NEAR(CoinRotationOf(wall, "B3").y, 90, 2) << "a turn in 5 s";
    // 5.25 s in total make 378 degrees, read back as 18.
    StepSeconds(4.0f);
    EXPECT_NEAR(CoinRotationOf(wall, "B3").y, 18, 2) << "round and on";
    Brisa::Game::LevelBehaviour::Completed.Invoke(false);
    const Vector3 stopped = CoinRotationOf(wall, "B3");
    StepSeconds(1);
    // A1 is compared with the angle taken from B3, so the coins must also turn in step across the
    // rows.
    EXPECT_EQ(CoinRotationOf(wall, "A1"), stopped);
    EXPECT_EQ(CoinRotationOf(wall, "B3"), stopped);
}

TEST_F(EndGameBlockControllerTest, AHitWhereNoBlockStandsIsReportedAndChangesNothing) {
    EndGameBlockController& wall = MakeWall();
    // 0.01 past A2 along z is enough to miss: the hit is not given to the nearest block but
    // reported once as an error.
    Shoot({0, 0, 10.01f}, 4);
    EXPECT_EQ(Errors(), 1);
    EXPECT_TRUE(log.Contains(Platform::LogType::Error, "EndGameBlockController"));
    EXPECT_EQ(Labels(wall), (std::vector<std::string>{"10", "10", "10", "20", "20", "20"}));
}

TEST_F(EndGameBlockControllerTest, ADisabledWallTakesNoHitsAndAReEnabledOneTakesThemAgain) {
    EndGameBlockController& wall = MakeWall();
    wall.SetEnabled(false);
    Shoot(kA2, 4);
    EXPECT_EQ(LabelOf(wall, "A2"), "10");

    wall.SetEnabled(true);
    Shoot(kA2, 4);
    // 10 - 4 = 6: the hit sent while the wall was disabled was not kept for later, and enabling it
    // again did not make one hit count twice.
    EXPECT_EQ(LabelOf(wall, "A2"), "6");
    EXPECT_EQ(Errors(), 0);
}

TEST_F(EndGameBlockControllerTest, ShortListsAndMissingLabelsAreReportedAndTheWallStillStands) {
    // One list value covers a row of three. With two values for three rows the last one repeats,
    // so K6 to K8 get 20; an empty list gives health 1; with two labels for three blocks the third
    // label stays empty. Each shortage logs one error and the wall is built all the same.
    const struct {
        const char* what;
        int blocks, labels;
        const char* list;
        std::vector<std::string> shown;  // "?" for a block without a label
        const char* error;
    } cases[] = {
        {"a value per row", 6, 6, "[10, 20]", {"10", "10", "10", "20", "20", "20"}, nullptr},
        {"list short",
         9,
         9,
         "[10, 20]",
         {"10", "10", "10", "20", "20", "20", "20", "20", "20"},
         "has 2 block healths for end-reached count 0 but 3 rows of blocks"},
        {"list empty", 3, 3, "[]", {"1", "1", "1"}, "has no block healths"},
        {"labels short", 3, 2, "[5]", {"5", "5", ""}, "has 3 blocks but 2 health labels"},
    };
    for (const auto& c : cases) {
        log.Clear();
        GameObject& wall = MakeWallFromText(c.blocks, c.labels, c.list);
        std::vector<std::string> shown;
        for (int i = 0; i < c.blocks; ++i)
            shown.push_back(wall.GetTransform()
                                .Find("K" + std::to_string(i) + "/Label")
                                ->GetGameObject()
                                .GetComponent<Platform::WorldLabel>()
                                ->text());
        EXPECT_EQ(shown, c.shown) << c.what;
        if (c.error) {
            EXPECT_EQ(Errors(), 1) << c.what;
            EXPECT_TRUE(log.Contains(Platform::LogType::Error, c.error)) << c.what;
        } else {
            EXPECT_EQ(Errors(), 0) << c.what;
        }
        Platform::Destroy(wall);
        Step();
    }
}

// The whole run into the wall: the car's own bullets count a block down by their position,
// the car runs into a block still standing, stops, and half a second later the runner
// level controller ends the run in failure and completes the level.
class EndGameBlockRunTest : public EndGameBlockControllerTest {
protected:
    void SetUp() override {
        EndGameBlockControllerTest::SetUp();
        GameObject& root = Create("Level");
        level = &root.AddComponent<Brisa::Game::LevelBehaviour>();
        Create("InLevelController").AddComponent<InLevelController>();
        InLevelController::GameEnded.Add([this](bool won) { ended.push_back(won); });
    }
    Brisa::Game::LevelBehaviour* level = nullptr;
    std::vector<bool> ended;
};

TEST_F(EndGameBlockRunTest, TheCarsBulletsHitTheBlockInItsLane) {
    EndGameBlockController& wall = MakeWall();
    PlayerController& player = SpawnPlayer({0, 0, 0});
    Step();
    StartRun();
    // The car is held at the start while its gun keeps firing, so bullets alone reach the wall.
    player.DisableMovement();
    const float damage = player.GetPlayerAttackController()->GetDamage();  // 8 at 1 shot/s
    // One bullet of 8 has landed by 1.5 s, leaving 10 - 8 = 2; the second, within the next second,
    // takes the rest and drops the coin.
    StepSeconds(1.5f);
    EXPECT_EQ(LabelOf(wall, "A2"), Platform::TextFormat::General(10 - damage));
    EXPECT_EQ(Labels(wall)[0], "10");
    StepSeconds(1.0f);
    EXPECT_FALSE(wall.GetBlocks()[1]->IsStanding());
    EXPECT_EQ(ActiveOf("Coin"), 1);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(EndGameBlockRunTest, RunningIntoAStandingBlockStopsTheCarAndFailsTheRunHalfASecondLater) {
    // At 8 damage a hit, 500 health takes 63 hits, far more than the car can fire at 1 shot per
    // second in the 2 s the loop allows.
    Data().SetEndGameReachedCount(2);  // blocks of 500
    EndGameBlockController& wall = MakeWall();
    PlayerController& player = SpawnPlayer({0, 0, 0});
    player.GetTransform().SetParent(&level->GetTransform());
    Step();
    level->Initialize(nullptr);
    Brisa::Game::InputController::PointerDown.Invoke();
    // -1 stands for no contact. The loop gives the car 120 frames, or 2 s; the assertion below
    // also refuses 0, which would mean that the car was not moving after the first frame.
    float contact = -1;
    for (int frame = 0; frame < 120 && contact < 0; ++frame) {
        Step();
        if (!player.GetMovementController()->IsMovementActive())
            contact = frame / 60.0f;
    }
    ASSERT_GT(contact, 0) << "the car never met the wall";
    EXPECT_TRUE(wall.GetBlocks()[1]->IsStanding());
    EXPECT_TRUE(ended.empty());
    // 0.45 s is just short of the 0.5 s delay, and 0.45 + 0.1 = 0.55 s is just past it.
    StepSeconds(0.45f);
    EXPECT_TRUE(ended.empty()) << "the failure comes 0.5 s after the contact";
    StepSeconds(0.1f);
    EXPECT_EQ(ended, std::vector<bool>{false});
    EXPECT_FALSE(player.GetMovementController()->IsMovementActive());
    Step();
    EXPECT_TRUE(level->IsCompleted());
    const Vector3 spun = CoinRotationOf(wall, "A1");
    StepSeconds(0.5f);
    EXPECT_EQ(CoinRotationOf(wall, "A1"), spun) << "the level's end stops the coins";
    EXPECT_EQ(Errors(), 0);
}
