/*
 * Checks how a damageable view reacts to hits, through a small subclass that counts redraws and
 * lets a test cause a hit directly. The fixture builds the view, gives it a separate hit point and
 * a number template, and runs one frame, so each test starts with one redraw already counted. The
 * tests then hit the view and search the scene for the damage numbers it threw.
 */
#include <gtest/gtest.h>

#include "platform/resources/Resources.h"
#include "runner/RunnerTestSupport.h"
#include "runner/views/DamageNumberSpawner.h"
#include "runner/views/DamageableViewBase.h"

using namespace Brisa::Runner;
using Platform::GameObject;
using Platform::Vector3;

namespace {

class CountingView : public DamageableViewBase {
public:
    int redraws = 0;

    void Hit(float damage) { OnTookDamage(damage); }
    void SetSpawnPosition(Platform::Transform& at) { _vfxSpawnPos = &at; }

protected:
    void UpdateVisuals() override { ++redraws; }
};

class DamageableViewTest : public RunnerTest::RunnerTest {
protected:
    void SetUp() override {
        RunnerTest::SetUp();
        view = &Create("View").AddComponent<CountingView>();
        GameObject& spawnAt = Create("HitPoint");
        spawnAt.GetTransform().SetPosition({1, 2, 3});
        view->SetSpawnPosition(spawnAt.GetTransform());
        view->SetTakeHitVFX(Platform::Resources::LoadTemplate("Pooled/DamageNumber"));
        // The first frame makes the view draw once, which is why the tests expect 2 redraws after
        // a single hit.
        Step();
    }
    std::vector<DamageNumber*> ShownNumbers() {
        return engine.GetScene().FindObjectsOfType<DamageNumber>();
    }

    CountingView* view = nullptr;
};

}  // namespace

TEST_F(DamageableViewTest, DrawsOnItsFirstFrame) {
    EXPECT_EQ(view->redraws, 1);
}

TEST_F(DamageableViewTest, AHitRedrawsAndThrowsANumberThatRisesFadesAndIsReused) {
    view->Hit(8);
    EXPECT_EQ(view->redraws, 2);
    std::vector<DamageNumber*> shown = ShownNumbers();
    ASSERT_EQ(shown.size(), 1u);
    DamageNumber* number = shown.front();
    EXPECT_EQ(number->GetLabel()->text(), "8");
    EXPECT_EQ(number->GetTransform().Position(), Vector3(1, 2, 3));

    // The extra 0.05 s carries the steps past the end of the lifetime, so the number has finished
    // fading and is idle.
    StepSeconds(number->GetLifetime() + 0.05f);
    EXPECT_FALSE(number->GetGameObject().ActiveSelf());
    EXPECT_NEAR(number->GetTransform().Position().y, 4.0f, 1e-4f) << "rose by _riseHeight 2";
    EXPECT_FLOAT_EQ(number->GetLabel()->GetColor().a, 0.0f);

    // The same object has to come back with text, opacity and position all reset, since the first
    // use left it transparent and at height 4.
    view->Hit(-1);
    EXPECT_EQ(DamageNumberSpawner::Instance()->CopyCount(), 1) << "the idle copy is reused";
    EXPECT_TRUE(number->GetGameObject().ActiveSelf());
    EXPECT_EQ(number->GetLabel()->text(), "-1");
    EXPECT_EQ(number->GetLabel()->GetColor().a, 1.0f);
    EXPECT_EQ(number->GetTransform().Position(), Vector3(1, 2, 3));
}

TEST_F(DamageableViewTest, OverlappingHitsShowOneNumberEach) {
    view->Hit(3);
    // No frame runs between the hits, so the first number is still showing and cannot be reused
    // for the second.
    view->Hit(4);
    EXPECT_EQ(ShownNumbers().size(), 2u);
}

TEST_F(DamageableViewTest, WithoutDamageNumbersAHitOnlyRedraws) {
    // The count still reaches 2, so the switch stops the number but not the redraw.
    view->SetThrowsDamageNumbers(false);
    view->Hit(8);
    EXPECT_EQ(view->redraws, 2);
    EXPECT_TRUE(ShownNumbers().empty());
}
