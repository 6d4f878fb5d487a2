/*
 * Checks what gates show: their signed labels, panel and frame materials, icons, experience bar
 * and hit effects. The tests instantiate gate templates, run a first frame so the views are drawn,
 * then drive the gate by direct calls and read the result from child objects found by name. Many
 * checks follow a call with no frame between them, so those views have to redraw as part of the
 * call itself. Materials are compared by pointer, which relies on repeated loads of one path
 * giving the same object.
 */
#include <gtest/gtest.h>

#include <string>

#include "flow/pool/ObjectPool.h"
#include "platform/resources/Resources.h"
#include "progression/LevelExperienceController.h"
#include "progression/UpgradeContainer.h"
#include "runner/RunnerTestSupport.h"
#include "runner/controllers/gates/CarGate.h"
#include "runner/controllers/gates/GateWithDamageChangeAmount.h"
#include "runner/controllers/gates/WeaponGate.h"
#include "runner/views/CarGateView.h"
#include "runner/views/DamageNumber.h"
#include "runner/views/GateView.h"
#include "runner/views/WeaponGateView.h"

using namespace Brisa::Runner;
using Platform::GameObject;
using Platform::Material;
using Platform::Vector3;

namespace {

class GateViewTest : public RunnerTest::RunnerTest {
protected:
    void SetUp() override {
        RunnerTest::SetUp();
        LoadRunnerScene();
    }
    // The default place is 20 units to the side, and the tests that need a pass trigger the gate
    // by call instead of driving a car there.
    GameObject& MakeGate(const std::string& name, const Vector3& position = {20, 0, 30}) {
        GameObject* original = Platform::Resources::LoadTemplate("GateTemplates/" + name);
        return Platform::Instantiate(*original, position, Platform::Quaternion(1, 0, 0, 0));
    }
    // Gives the gate its data and starting amount, then initializes it, in that order. The
    // template must carry the Gate type asked for. Call it before the first Step, so that the
    // view's first drawing already shows the amount.
    template <typename Gate>
    Gate& WithAmount(GameObject& object, float initial) {
        auto* gate = object.GetComponent<Gate>();
        gate->SetGateData(Platform::Resources::Load<GateSO>(DataOf(object)), initial);
        gate->Initialize();
        return *gate;
    }
    // Weapon gates need their own data asset; the other gates in these tests share the speed one.
    static const char* DataOf(const GameObject& object) {
        return object.GetComponent<WeaponGate>() ? "Gates/Weapon" : "Gates/Speed";
    }
    static Material* Mat(const char* name) {
        return Platform::Resources::Load<Material>(std::string("Materials/") + name);
    }
    static Material* Middle(const GameObject& gate) {
        return gate.GetTransform()
            .Find("Panel")
            ->GetGameObject()
            .GetComponent<Platform::MeshRenderer>()
            ->SharedMaterial();
    }
    static Material* Frame(const GameObject& gate) {
        return gate.GetTransform()
            .Find("FrameLeft")
            ->GetGameObject()
            .GetComponent<Platform::MeshRenderer>()
            ->SharedMaterial();
    }
    static std::string Label(const GameObject& gate, const char* child = "Label") {
        return gate.GetTransform()
            .Find(child)
            ->GetGameObject()
            .GetComponent<Platform::WorldLabel>()
            ->text();
    }
};

}  // namespace

TEST(GateViewText, SignedAmounts) {
    struct Case {
        float value;
        const char* text;
    };
    // Zero has no sign, and negative zero must not print as \"-0\". Whole values show no decimals,
    // while 2.5 keeps its own.
    const Case cases[] = {{5, "+5"},    {-3, "-3"},     {0, "0"},
                          {-0.0f, "0"}, {2.5f, "+2.5"}, {13, "+13"}};
    for (const Case& c : cases)
        EXPECT_EQ(GateView::HandleSign(c.value), c.text) << c.value;
}

TEST_F(GateViewTest, AGateCrossingZeroTurnsGoodAtOnce) {
    GameObject& object = MakeGate("DamageGate");
    auto& gate = WithAmount<GateWithDamageChangeAmount>(object, -1);
    Step();
    EXPECT_EQ(Label(object), "-1");
    EXPECT_EQ(Middle(object), Mat("Bad"));
    EXPECT_EQ(Frame(object), Mat("FrameBad"));
    // -1 + 2 = 1, so a single hit crosses zero. Label, panel and frame must all change without
    // another frame.
    gate.TakeDamage(2);
    EXPECT_EQ(Label(object), "+1");
    EXPECT_EQ(Middle(object), Mat("Good"));
    EXPECT_EQ(Frame(object), Mat("FrameGood"));
}

TEST_F(GateViewTest, ALockedGateShowsTheInactivePanelWhateverItsSign) {
    // One bad and one good amount. The lock replaces only the panel material, and unlocking has to
    // bring back the one that fits the sign.
    for (float amount : {-2.0f, 3.0f}) {
        GameObject& object = MakeGate("DamageGate");
        auto& gate = WithAmount<GateWithDamageChangeAmount>(object, amount);
        Step();
        gate.SetIsGateLocked(true);
        EXPECT_EQ(Middle(object), Mat("Inactive")) << amount;
        EXPECT_EQ(Frame(object), Mat(amount < 0 ? "FrameBad" : "FrameGood"))
            << "frames show the sign";
        gate.SetIsGateLocked(false);
        EXPECT_EQ(Middle(object), Mat(amount < 0 ? "Bad" : "Good"));
    }
}

TEST_F(GateViewTest, AHitRedrawsThrowsTheDamageNumberAndShowsTheHitEffect) {
    GameObject& object = MakeGate("DamageGate");
    auto& gate = WithAmount<GateWithDamageChangeAmount>(object, 5);
    Step();
    // The label shows the new amount, 5 + 8 = 13, while the thrown number shows the damage itself,
    // 8.
    gate.TakeDamage(8);
    EXPECT_EQ(Label(object), "+13");
    std::vector<DamageNumber*> numbers = engine.GetScene().FindObjectsOfType<DamageNumber>();
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_EQ(numbers[0]->GetLabel()->text(), "8");
    // The gate stands at height 0, so the 2 comes from the hit point and not from the gate's own
    // position.
    EXPECT_EQ(numbers[0]->GetTransform().Position(), Vector3(20, 2, 30)) << "at the hit point";
    Platform::Transform* hitPoint = object.GetTransform().Find("HitPoint");
    // The effect is attached to the hit point while it plays, so the child count tells whether it
    // is out of the pool or back in it.
    ASSERT_EQ(hitPoint->ChildCount(), 1) << "the pooled GateHitVFX";
    EXPECT_NE(hitPoint->GetChild(0)->GetGameObject().GetComponent<Brisa::Game::PooledObject>(),
              nullptr);
    // Slightly more than the effect's 1 s, so that it has been returned by the time of the check.
    StepSeconds(1.1f);
    EXPECT_EQ(hitPoint->ChildCount(), 0) << "back in the pool after 1 s";
}

TEST_F(GateViewTest, DrivingThroughHidesTheGateAndItsPanel) {
    GameObject& object = MakeGate("DamageGate");
    auto& gate = WithAmount<GateWithDamageChangeAmount>(object, 5);
    Step();
    gate.TryTriggerWithGate();
    EXPECT_FALSE(object.ActiveSelf());
    // The panel is checked apart from the gate, because its own flag has to be off too.
    EXPECT_FALSE(object.GetTransform().Find("Panel")->GetGameObject().ActiveSelf());
}

// No amount is set here: both numbers come from the template, and the step has a label of its own.
TEST_F(GateViewTest, ASetChangeGateShowsItsStep) {
    GameObject& object = MakeGate("SetGate");
    Step();
    EXPECT_EQ(Label(object), "+10");
    EXPECT_EQ(Label(object, "StepLabel"), "-1");
}

TEST_F(GateViewTest, AWeaponGateShowsTheOfferedModelTheNextOneAndItsExperience) {
    // The level is set before the car and the gate exist, so both start from it.
    progression.weaponUpgradeLevel = 4;  // model 2 mounted: the gate offers level 7
    SpawnPlayer();
    GameObject& object = MakeGate("WeaponGate");
    auto& gate = WithAmount<WeaponGate>(object, 0);
    auto* view = object.GetComponent<WeaponGateView>();
    Step();
    StartRun();
    EXPECT_EQ(gate.GetEffectAmount(), 7);
    // The label shows a model number, not the level on offer: level 7 appears as 2 and, further
    // down, level 8 as 3.
    EXPECT_EQ(Label(object), "2");
    EXPECT_EQ(Label(object, "NextLabel"), "3");
    auto* icon =
        object.GetTransform().Find("Icon")->GetGameObject().GetComponent<Platform::MeshRenderer>();
    EXPECT_EQ(icon->SharedMaterial()->MainTexture(), "Icons/Weapon_2");

    // Two hits of 5 fill the bar. The first leaves it at half; the second raises the offer from 7
    // to 8 and empties the bar, with labels and icon moving on together.
    gate.TakeDamage(5);
    EXPECT_FLOAT_EQ(view->GetExperienceFill(), 0.5f);
    EXPECT_FLOAT_EQ(object.GetTransform().Find("Bar/Fill")->LocalScale().x, 0.5f);
    gate.TakeDamage(5);
    EXPECT_EQ(gate.GetEffectAmount(), 8);
    EXPECT_EQ(Label(object), "3");
    EXPECT_EQ(Label(object, "NextLabel"), "4");
    EXPECT_EQ(view->GetExperienceFill(), 0.0f);
    EXPECT_EQ(icon->SharedMaterial()->MainTexture(), "Icons/Weapon_3");
}

TEST_F(GateViewTest, ACarGateShowsTheCarIconSpinsItsShreddersAndHidesWhenDrivenThrough) {
    progression.carLevel = 2;
    GameObject& object = MakeGate("CarGate");
    auto* icon =
        object.GetTransform().Find("Icon")->GetGameObject().GetComponent<Platform::MeshRenderer>();
    Step();
    EXPECT_EQ(icon->SharedMaterial()->MainTexture(), "Icons/Car_2");
    EXPECT_TRUE(icon->Enabled());
    // Only the event carries the 3, as the stored car level is left at 2. The icon must therefore
    // follow the level passed with the event.
    Brisa::Game::LevelExperienceController::LevelChanged.Invoke(3);
    EXPECT_EQ(icon->SharedMaterial()->MainTexture(), "Icons/Car_3");

    // With the first frame this makes 15 frames, or 0.25 s. The upper and lower shredders have
    // then made a quarter turn each, in opposite directions.
    Step(14);  // a quarter of a second since the spin began on the first frame
    Platform::Transform* upper = object.GetTransform().Find("UpperB");
    Platform::Transform* lower = object.GetTransform().Find("Lower");
    EXPECT_NEAR(Platform::Mathf::Angle(upper->Rotation(), Platform::Mathf::Euler(-90, 0, 0)), 0,
                0.5f);
    EXPECT_NEAR(Platform::Mathf::Angle(lower->Rotation(), Platform::Mathf::Euler(90, 0, 0)), 0,
                0.5f);

    object.GetComponent<CarGate>()->TryTriggerWithGate();
    EXPECT_FALSE(object.GetTransform().Find("Panel")->GetGameObject().ActiveSelf());
    // The icon is hidden by switching off its renderer, so that is what is checked, whereas the
    // panel's whole object is made inactive.
    EXPECT_FALSE(icon->Enabled());
}

TEST_F(GateViewTest, ACarGateViewEnabledAgainFollowsTheCarLevelAgain) {
    progression.carLevel = 2;
    GameObject& object = MakeGate("CarGate");
    auto* icon =
        object.GetTransform().Find("Icon")->GetGameObject().GetComponent<Platform::MeshRenderer>();
    Step();
    auto* view = object.GetComponent<CarGateView>();
    // Turning the view off and on must restore both of its links: the level change, seen in the
    // icon's texture, and the gate's trigger, seen when the icon disappears.
    view->SetEnabled(false);
    view->SetEnabled(true);
    Brisa::Game::LevelExperienceController::LevelChanged.Invoke(3);
    EXPECT_EQ(icon->SharedMaterial()->MainTexture(), "Icons/Car_3");
    object.GetComponent<CarGate>()->TryTriggerWithGate();
    EXPECT_FALSE(icon->Enabled()) << "the view hears the gate trigger";
}
