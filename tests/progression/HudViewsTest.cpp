// The HUD's small views: the compliment word, the bobbing collectable, the billboard, the
// joystick walker and the trigger-filled bar.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "flow/input/FloatingJoystick.h"
#include "flow/input/JoystickTestSupport.h"
#include "helpers/EngineFixture.h"
#include "platform/animation/Animator.h"
#include "platform/camera/Camera.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Ui.h"
#include "progression/CollectableAnimator.h"
#include "progression/Compliment.h"
#include "progression/FieldBinder.h"
#include "progression/LookAtCamUIView.h"
#include "progression/ProgressBarViewBase.h"
#include "progression/SimpleMovementController.h"

using namespace Platform;
using namespace Brisa::Game;

namespace {

class HudViews : public TestSupport::EngineTest {
protected:
    void SetUp() override { engine.AddSystem<TweenSystem>(engine.time()); }
    // Turns seconds into whole frames at 60 a second. Adding 0.5 before the cast rounds to the
    // nearest frame, so a product that lands just under a whole number does not lose one: 0.55 s
    // gives 33 frames and 0.45 s gives 27.
    void Seconds(float seconds) { Step(static_cast<int>(seconds * 60 + 0.5f)); }
};

}  // namespace

TEST_F(HudViews, TheComplimentPopsAWordAndTakesItAwayWithItsCallbacks) {
    Text& word = Create("Word").AddComponent<Text>();
    Compliment& compliment = Create("Compliment").AddComponent<Compliment>();
    // Bound before the first Step, because the check after that frame expects the component to
    // have hidden this very text.
    TestSupport::Bind(compliment, "_successWord", &word);
    Step();
    EXPECT_FALSE(word.GetGameObject().ActiveSelf()) << "hidden from the first frame";

    std::vector<std::string> calls;
    compliment.ShootRandomWord([&] { calls.push_back("start"); }, [&] { calls.push_back("end"); });
    // The pick is random, so the test asks for membership in the list and not for a particular
    // word. A word added to the component has to be added here too.
    const std::vector<std::string> words{"Great",    "Excellent", "Perfect", "Amazing",
                                         "VeryGood", "Waouh!!",   "Success", "Awesome"};
    EXPECT_NE(std::find(words.begin(), words.end(), word.text()), words.end()) << word.text();
    EXPECT_TRUE(word.GetGameObject().ActiveSelf());
    // Read with no Step in between: the call itself must reset the scale, or the word would flash
    // at full size before growing.
    EXPECT_EQ(word.GetTransform().LocalScale().x, 0.0f);
    Seconds(0.5f);
    EXPECT_NEAR(word.GetTransform().LocalScale().x, 1.0f, 1e-3f);
    EXPECT_EQ(calls, std::vector<std::string>{"start"});
    Seconds(1.0f);
    EXPECT_NEAR(word.GetTransform().LocalScale().x, 1.0f, 1e-3f) << "held for a second";
    Seconds(0.55f);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "end"}));
    EXPECT_FALSE(word.GetGameObject().ActiveSelf());

    // A second word before the first is gone replaces it: the first never reports its end.
    calls.clear();
    // A null start callback must be accepted. The 0.7 s that follow end inside the hold, when the
    // word is full size and its end is still pending.
    compliment.ShootRandomWord(nullptr, [&] { calls.push_back("first"); });
    Seconds(0.7f);
    compliment.ShootRandomWord(nullptr, [&] { calls.push_back("second"); });
    // Longer than the 2.05 s a complete run took above, so a leftover end from the first word
    // would also have landed in the list by now.
    Seconds(2.1f);
    EXPECT_EQ(calls, std::vector<std::string>{"second"});
}

// Floating moves a fixed step per frame along the object's own z and turns back every
// second period: +, −, −, +, so after four periods it is where it began and it never strays
// more than one period away. (It spins about that same axis, which keeps it.)
TEST_F(HudViews, TheCollectableSpinsAndSwingsEvenlyAboutWhereItStarted) {
    GameObject& coin = Create("Coin");
    CollectableAnimator& animator = coin.AddComponent<CollectableAnimator>();
    animator.isAnimated = animator.isRotating = animator.isFloating = true;
    animator.rotationAngle = {0, 0, 1};
    animator.rotationSpeed = 90;
    // A step of 0.01 over the 15 frames of a period gives a swing of 0.15. The four periods end at
    // 0.15, 0, -0.15 and 0. The tolerance of 0.011 on the extremes lets a turn come one frame
    // early or late.
    animator.floatSpeed = 0.01f;
    animator.floatRate = 0.25f;  // 15 frames of 1/60 s
    float lowest = 0, highest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        lowest = std::min(lowest, coin.GetTransform().Position().z);
        highest = std::max(highest, coin.GetTransform().Position().z);
    }
    EXPECT_NEAR(coin.GetTransform().Position().z, 0.0f, 1e-4f);
    EXPECT_NEAR(highest, 0.15f, 0.011f);
    EXPECT_NEAR(lowest, -0.15f, 0.011f);
    EXPECT_NEAR(coin.GetTransform().EulerAngles().z, 90.0f, 0.5f) << "90° a second for a second";

    animator.isAnimated = false;
    const Vector3 before = coin.GetTransform().Position();
    Step(10);
    EXPECT_EQ(coin.GetTransform().Position(), before) << "switched off, it rests";
}

TEST_F(HudViews, TheCollectableBreathesBetweenItsTwoScales) {
    GameObject& gem = Create("Gem");
    CollectableAnimator& animator = gem.AddComponent<CollectableAnimator>();
    animator.isAnimated = animator.isScaling = true;
    animator.startScale = Vector3(1.0f);
    animator.endScale = Vector3(2.0f);
    // At 1/60 s a frame, 30 × 1/60 = 0.5, so the remaining distance halves each frame and falls
    // below the 1e-3 tolerance after ten frames.
    animator.scaleSpeed = 30;  // half the way per frame
    animator.scaleRate = 0.5f;
    // 27 frames, just before the turn at 0.5 s (frame 30). The next 30 frames lead to frame 57,
    // again three short of a turn, so both readings fall at the settled end of a breath.
    Seconds(0.45f);
    EXPECT_NEAR(gem.GetTransform().LocalScale().x, 2.0f, 1e-3f);
    Seconds(0.5f);
    EXPECT_NEAR(gem.GetTransform().LocalScale().x, 1.0f, 1e-3f);
}

// The label must take over the camera's rotation, not point at or away from its position. It
// stands well off the camera's line of sight, so a rotation worked out from the two positions
// would give different axes and fail.
TEST_F(HudViews, TheBillboardFacesTheWayTheCameraLooks) {
    GameObject& cameraObject = Create("Camera");
    cameraObject.SetTag(Camera::kMainCameraTag);
    cameraObject.AddComponent<Camera>();
    cameraObject.GetTransform().SetPosition({0, 9, -11});
    cameraObject.GetTransform().SetEulerAngles({28, 20, 0});
    GameObject& label = Create("Label");
    label.GetTransform().SetPosition({5, 4, 30});
    label.AddComponent<LookAtCamUIView>();
    Step();
    // Forward alone would leave the roll about that axis open; forward and up together fix the
    // whole rotation.
    const Vector3 forward = label.GetTransform().Forward(), up = label.GetTransform().Up();
    const Vector3 cameraForward = cameraObject.GetTransform().Forward();
    const Vector3 cameraUp = cameraObject.GetTransform().Up();
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(forward[axis], cameraForward[axis], 1e-4f);
        EXPECT_NEAR(up[axis], cameraUp[axis], 1e-4f);
    }
}

namespace {

// A floating joystick over the whole default screen and a walker that listens to it.
class Walker : public HudViews {
protected:
    void SetUp() override {
        HudViews::SetUp();
        Physics::Install(engine);
        events = &engine.AddSystem<EventSystem>(engine.GetScene());
        joystick = TestSupport::MakeScreenJoystick().joystick;
    }
    // Builds the walker with its model as a child, so tests read travel from the walker and
    // turning from the model. Without a body it lacks the CharacterController, while everything
    // else is wired the same.
    SimpleMovementController& MakeWalker(bool withBody = true) {
        GameObject& walker = Create("Walker");
        walker.SetActive(false);  // wired before it wakes, as a scene file does
        walker.GetTransform().SetPosition({0, 1, 0});
        if (withBody)
            walker.AddComponent<CharacterController>();
        model = &Create("Model", &walker.GetTransform()).GetTransform();
        animator = &walker.AddComponent<Animator>();
        AnimatorController controller;
        // The controller declares the running parameter that the tests later read back through
        // GetBool; a single idle state is enough for that.
        controller.parameters.push_back({SimpleAnimationController::RunningParameter});
        AnimatorState idle;
        idle.name = "Idle";
        controller.states.push_back(idle);
        animator->SetController(controller);
        auto& animation = walker.AddComponent<SimpleAnimationController>();
        TestSupport::Bind(animation, "_animator", animator);
        auto& movement = walker.AddComponent<SimpleMovementController>();
        TestSupport::Bind(movement, "joystick", joystick);
        TestSupport::Bind(movement, "_model", model);
        walker.SetActive(true);
        return movement;
    }
    // Holds the stick half-way to the right (the default screen scales the canvas by 2/3,
    // so the 200-unit background is 133 pixels wide) for `seconds`.
    void PushRight(float seconds) {
        const Vector2 centre(360, 640);
        // The press gets a frame of its own before the pointer moves, so the stick is set down at
        // the centre and the move then counts as a deflection.
        events->PointerDown(0, centre);
        Step();
        // Half of 133.3 pixels is a radius of 66.7, and half of that is 33.3, written as 100/3.
        // The pointer stays down when the method returns, so the stick remains pushed until
        // Release.
        events->PointerMove(0, centre + Vector2(100.0f / 3.0f, 0));
        Seconds(seconds);
    }
    void Release() {
        events->PointerUp(0, {393, 640});
        Step();
    }

    EventSystem* events = nullptr;
    FloatingJoystick* joystick = nullptr;
    Transform* model = nullptr;
    Animator* animator = nullptr;
};

}  // namespace

TEST_F(Walker, WalksWhereTheStickPointsTurnsThatWayAndRunsMeanwhile) {
    SimpleMovementController& walker = MakeWalker();
    Step();
    PushRight(1.0f);
    EXPECT_TRUE(walker.GetIsMoving());
    // Half of 5 units a second for one second is 2.5. A frame covers about 0.042, so the tolerance
    // of 0.15 forgives between three and four frames of starting delay.
    EXPECT_NEAR(walker.GetTransform().Position().x, 0.5f * 5.0f, 0.15f) << "half a stick of 5 u/s";
    EXPECT_NEAR(walker.GetTransform().Position().z, 0.0f, 1e-3f);
    EXPECT_GT(model->EulerAngles().y, 80.0f) << "turned toward +x";
    EXPECT_LE(model->EulerAngles().y, 90.5f);
    EXPECT_TRUE(animator->GetBool("IsRunning"));

    Release();
    const float x = walker.GetTransform().Position().x;
    Step(10);
    EXPECT_FALSE(walker.GetIsMoving());
    EXPECT_FALSE(animator->GetBool("IsRunning"));
    EXPECT_NEAR(walker.GetTransform().Position().x, x, 1e-4f);

    walker.SetCanMove(false);
    PushRight(0.5f);
    // GetIsMoving reports the stick, not real travel, so it stays true here while the position and
    // the running animation stay still.
    EXPECT_TRUE(walker.GetIsMoving()) << "the stick is pushed";
    EXPECT_NEAR(walker.GetTransform().Position().x, x, 1e-4f) << "but moving is not allowed";
    EXPECT_FALSE(animator->GetBool("IsRunning"));
}

TEST_F(Walker, WithoutACharacterControllerItSaysSoAndStandsStill) {
    SimpleMovementController& walker = MakeWalker(false);
    // Checked before any Step: the error must already be logged when MakeWalker activates the
    // object.
    EXPECT_TRUE(log.Contains(LogType::Error, "No CharacterController Found!!"));
    Step();
    PushRight(0.5f);
    EXPECT_EQ(walker.GetTransform().Position().x, 0.0f);
}

namespace {

// Stands in for a concrete bar by counting how often the base class calls its filled action.
class CountingBar : public ProgressBarViewBase {
public:
    void PlayBarFilledAction() override { ++filled; }
    int filled = 0;
};

}  // namespace

// In the volume the counter climbs one step each 0.1 s; full at 10 it plays the filled
// action, drops to 0 and rests 2 s; away from the volume it drains.
TEST_F(HudViews, TheBarFillsWhileThePlayerStandsInItAndDrainsWhileAway) {
    GameObject& bar = Create("Bar");
    CountingBar& counter = bar.AddComponent<CountingBar>();
    GameObject& player = Create("Player");
    player.SetTag("Player");
    Collider& body = player.AddComponent<BoxCollider>();
    GameObject& other = Create("Bullet");
    Collider& bullet = other.AddComponent<BoxCollider>();
    Step();

    counter.OnTriggerEnter(bullet);
    Seconds(0.5f);
    EXPECT_EQ(counter.EnteringCounter(), 0.0f) << "only the player fills it";

    counter.OnTriggerEnter(body);
    // 0.55 s holds five steps of 0.1 s, so the counter is near 5 of 10. The tolerance of 0.11
    // allows one step either way.
    Seconds(0.55f);
    EXPECT_NEAR(counter.GetEnteringCounterPercentage(), 0.5f, 0.11f);
    // Now 1.05 s after entering: the tenth step is past and the bar is already resting.
    Seconds(0.5f);
    EXPECT_EQ(counter.filled, 1);
    EXPECT_TRUE(counter.IsOnCooldown());
    EXPECT_EQ(counter.EnteringCounter(), 0.0f);
    Seconds(1.5f);
    EXPECT_EQ(counter.EnteringCounter(), 0.0f) << "resting";
    // About 2.15 s since the bar filled, which covers the 2 s rest and leaves time for a new step.
    // The player never left, so no second enter call is needed.
    Seconds(0.6f);
    EXPECT_FALSE(counter.IsOnCooldown());
    EXPECT_GT(counter.EnteringCounter(), 0.0f) << "filling again while the player stays";

    const float before = counter.EnteringCounter();
    counter.OnTriggerExit(body);
    Seconds(0.45f);
    EXPECT_LT(counter.EnteringCounter(), before) << "draining while away";
}
