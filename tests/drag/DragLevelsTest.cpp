// The shipped drag content under assets/: a drag-car model with its gears for every car
// level, and every drag level the game scene lists: laid out as a race needs it (the strip
// starts at z = 0, both cars side by side behind the start, the finish ahead) and raced on
// the game's own gauge, where clean shifts beat the opponent and late ones lose to it.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "DragTestSupport.h"
#include "assembly/ItemHolders.h"
#include "drag/DragCameraController.h"
#include "helpers/ShippedLevelLists.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Ui.h"
#include "progression/LevelExperienceController.h"

using namespace Brisa::Game;

namespace {

constexpr int kCarLevels = 10;

std::vector<std::string> DragLevelNames() {
    return TestSupport::ShippedDragLevels();
}

// The game scene's progression (item holders, experience) and the in-game panel's drag
// views on a canvas, with the shipped assets.
class ShippedDragTest : public DragTest::DragTest {
protected:
    void SetUp() override {
        DragTest::SetUp();
        Platform::Resources::SetRoot(BRISA_ASSETS_DIR);
        Platform::GameObject* scene = Platform::Resources::LoadTemplate("Scenes/Game");
        ASSERT_NE(scene, nullptr);
        Platform::Instantiate(scene->GetTransform().Find("Progression")->GetGameObject());
        Platform::Canvas& canvas = Platform::Ui::CreateCanvas("UiCanvas");
        dragViews = &Platform::Instantiate(
            scene->GetTransform().Find("UiCanvas/Panels/InGame/DragGroup")->GetGameObject(),
            &canvas.GetTransform());
        Step();
    }
    // Level `name` from assets/, before its first frame.
    LevelBehaviour& Load(const std::string& name) {
        Platform::GameObject* original =
            Platform::Resources::LoadTemplate("Levels/DragLevels/Level_" + name);
        EXPECT_NE(original, nullptr) << name;
        return *Platform::Instantiate(*original).GetComponent<LevelBehaviour>();
    }

    Platform::GameObject* dragViews = nullptr;
};

TEST_F(ShippedDragTest, EveryCarLevelHasADragModelWithRisingGears) {
    const DragCarHolderByLevel& holder = Find<ItemHolders>().DragCarHolder();
    for (int level = 1; level <= kCarLevels; ++level) {
        SCOPED_TRACE(level);
        DragCar* model = holder.GetDragCarOfLevel(level);
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->Level(), level);
        EXPECT_GT(model->GetAcceleration(), 0.0f);
        const std::map<int, float> gears = model->GetTopSpeedsByGear();
        ASSERT_GE(gears.size(), 2u);
        int expectedGear = 1;
        float previousTop = 0;
        for (auto [gear, top] : gears) {
            EXPECT_EQ(gear, expectedGear++) << "gears run 1 … N";
            EXPECT_GT(top, previousTop) << "gear " << gear;
            previousTop = top;
        }
        ASSERT_EQ(model->GetTires().size(), 4u);
        for (const auto& tire : model->GetTires())
            EXPECT_TRUE(tire);
    }
    EXPECT_EQ(Errors(), 0);
}

class DragLevelTest : public ShippedDragTest, public ::testing::WithParamInterface<std::string> {
protected:
    // The car level a player brings to the n-th race (the races open at levels 10, 20, 30).
    int CarLevelForThisRace() const {
        const std::vector<std::string> names = DragLevelNames();
        const auto index = std::find(names.begin(), names.end(), GetParam()) - names.begin();
        return std::min(6 + 2 * static_cast<int>(index), kCarLevels);
    }
    void SetCarLevel(int level) {
        auto& experience = Find<LevelExperienceController>();
        experience.SetCollectedExperience(experience.GetExperienceOfLevel(level - 1));
        while (experience.GetLevel() < level && experience.HandleLeveling()) {
        }
        ASSERT_EQ(experience.GetLevel(), level);
    }
};

TEST(DragLevelList, TheGameSceneListsAtLeastThreeDragLevels) {
    EXPECT_GE(DragLevelNames().size(), 3u);
}

TEST_P(DragLevelTest, TheStripStartsAtZeroWithBothCarsSideBySideBehindTheStart) {
    LevelBehaviour& level = Load(GetParam());
    Step();
    EXPECT_EQ(Errors(), 0);
    EXPECT_EQ(Warnings(), 0);
    auto& progress = Find<DragProgressController>();
    ASSERT_NE(progress.GetStartingPoint(), nullptr);
    ASSERT_NE(progress.GetEndingPoint(), nullptr);
    EXPECT_EQ(progress.GetStartingPoint()->Position().z, 0.0f) << "progress is measured from z = 0";
    const float finishZ = progress.GetEndingPoint()->Position().z;
    EXPECT_GT(finishZ, 100.0f);

    auto& player = Find<DragCarController>();
    auto& opponent = Find<DragEnemy>();
    EXPECT_TRUE(player.CompareTag("Player"));
    EXPECT_TRUE(opponent.CompareTag("Enemy"));
    const Platform::Vector3 p = player.GetTransform().Position();
    const Platform::Vector3 o = opponent.GetTransform().Position();
    EXPECT_EQ(p.z, 0.0f);
    EXPECT_EQ(o.z, 0.0f);
    EXPECT_LT(p.x * o.x, 0.0f) << "one car on each side of the middle";
    EXPECT_EQ(player.GetTransform().Forward(), (Platform::Vector3{0, 0, 1}));
    EXPECT_EQ(opponent.GetTransform().Forward(), (Platform::Vector3{0, 0, 1}));
    EXPECT_EQ(opponent.GetTires().size(), 4u);
    EXPECT_EQ(player.GetTires().size(), 4u) << "the model of the car level is in place";

    auto& finish = Find<DragFinishLine>();
    EXPECT_EQ(finish.GetTransform().Position().z, finishZ);
    auto* trigger = finish.GetComponent<Platform::BoxCollider>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_TRUE(trigger->IsTrigger());
    EXPECT_GT(trigger->size().x / 2, std::max(std::abs(p.x), std::abs(o.x))) << "across both lanes";
    EXPECT_EQ(engine.GetScene().FindObjectsOfType<RaceController>().size(), 1u);
    EXPECT_EQ(engine.GetScene().FindObjectsOfType<DragCameraController>().size(), 1u);
    for (const char* part : {"Track/StartGantry", "Track/LaneMarks", "Track/FinishLine"})
        EXPECT_NE(level.GetTransform().Find(part), nullptr) << part;
}

// Races the level on the game's gauge from the first tap to the finish, tapping when the
// needle shows the middle of the perfect zone, or never (every shift automatic and late).
TEST_P(DragLevelTest, CleanShiftsBeatTheOpponentAndLateShiftsLoseToIt) {
    CompleteDragTutorial();
    SetCarLevel(CarLevelForThisRace());
    for (bool clean : {true, false}) {
        SCOPED_TRACE(clean ? "clean shifts" : "late shifts");
        LevelBehaviour& level = Load(GetParam());
        dragViews->SetActive(true);
        std::vector<bool> verdicts;
        const auto token =
            DragFinishLine::PlayerPassedLine.Add([&](bool won) { verdicts.push_back(won); });
        Step();
        auto& gauge = Find<ShiftController>();
        InputController::PointerDown.Invoke();
        const float b = gauge.GetGoodShiftStart();
        const float g = gauge.GetGoodShiftAngle();
        float last = 0;
        StepUntil(
            [&] {
                const float a = gauge.GetNeedleDeflection();
                if (clean && a > last && a >= b + 0.5f * g && a < b + 0.6f * g)
                    InputController::PointerDown.Invoke();
                last = a;
                return !verdicts.empty();
            },
            60 * 60);
        ASSERT_EQ(verdicts.size(), 1u) << "the player's car reached the finish";
        EXPECT_EQ(verdicts.front(), clean);
        DragFinishLine::PlayerPassedLine.Remove(token);
        dragViews->SetActive(false);
        Platform::Destroy(level.GetGameObject());
        Step();
    }
}

INSTANTIATE_TEST_SUITE_P(Assets, DragLevelTest, ::testing::ValuesIn(DragLevelNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return info.param;
                         });

}  // namespace
