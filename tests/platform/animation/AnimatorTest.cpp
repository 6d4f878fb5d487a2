/*
 * Checks the animator's state machine by building small controllers in code and stepping the
 * engine at 60 frames per second. When, AtExit and State assemble the data, Shooter combines them
 * into a turret-like controller, and the fixture's Make puts it on an object beside an EventLog
 * that notes the frame of each fired event. Parameters set by a test take effect in the next Step,
 * and the frame that enters a state adds no time to it. The exact frame counts in the tests depend
 * on both rules.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "helpers/EngineFixture.h"
#include "platform/animation/AnimationEventReceiver.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"

using namespace Platform;

namespace {

using Mode = AnimatorConditionMode;
using Type = AnimatorParameterType;

// Records each event with the frame it fired in.
class EventLog : public Behaviour, public IAnimationEventReceiver {
public:
    // A string_view does not own its characters, so the name is copied to outlive the call.
    void OnAnimationEvent(std::string_view name) override {
        fired.emplace_back(Time::FrameCount(), std::string(name));
    }
    std::vector<std::pair<int, std::string>> fired;
};

// Sets no exit time, so the transition can be taken in the first update where its condition holds.
AnimatorTransition When(std::string to, std::string parameter, Mode mode = Mode::If,
                        float threshold = 0) {
    AnimatorTransition transition;
    transition.to = std::move(to);
    transition.conditions.push_back({std::move(parameter), mode, threshold});
    return transition;
}

// The exit time is a fraction of the state's length: 1 is the end and 0.5 is halfway. There is no
// condition yet; a caller may add one, and then both must be met.
AnimatorTransition AtExit(std::string to, float exitTime = 1) {
    AnimatorTransition transition;
    transition.to = std::move(to);
    transition.hasExitTime = true;
    transition.exitTime = exitTime;
    return transition;
}

AnimatorState State(std::string name, float length, bool loop,
                    std::vector<AnimatorTransition> transitions = {},
                    std::vector<AnimationEventKey> events = {}) {
    AnimatorState state;
    state.name = std::move(name);
    state.length = length;
    state.loop = loop;
    state.transitions = std::move(transitions);
    state.events = std::move(events);
    return state;
}

// Idle <-> Run on the "Moving" bool; any state -> Shoot on the "Shoot" trigger, whose
// "Shoot" event comes 0.3 s in; Shoot returns to Idle when its 0.6 s are over.
AnimatorController Shooter() {
    AnimatorController controller;
    controller.defaultState = "Idle";
    controller.parameters = {{"Shoot", Type::Trigger, 0}, {"Moving", Type::Bool, 0}};
    // An event holds a name, a time and a flag that tells how to read the time. With false it is
    // in seconds, so "Shoot" fires 0.3 s into the 0.6 s state.
    controller.states = {
        State("Idle", 1, true, {When("Run", "Moving")}),
        State("Run", 0.5f, true, {When("Idle", "Moving", Mode::IfNot)}),
        State("Shoot", 0.6f, false, {AtExit("Idle")}, {{"Shoot", 0.3f, false}}),
    };
    // Applies from Idle and Run alike, but does not restart Shoot while Shoot is already playing.
    controller.anyStateTransitions = {When("Shoot", "Shoot")};
    return controller;
}

class AnimatorTest : public TestSupport::EngineTest {
protected:
    // Calling this again creates another turret and points events at the newest log, so Fired then
    // counts for that one alone.
    Animator& Make(AnimatorController controller) {
        GameObject& object = Create("Turret");
        events = &object.AddComponent<EventLog>();
        Animator& animator = object.AddComponent<Animator>();
        animator.SetController(std::move(controller));
        return animator;
    }
    // Adds the comparison result as 0 or 1. Make must have run first, because events is null until
    // then.
    int Fired(const std::string& name) const {
        int count = 0;
        for (const auto& event : events->fired)
            count += event.second == name;
        return count;
    }
    EventLog* events = nullptr;
};

}  // namespace

TEST_F(AnimatorTest, TriggerMovesToItsStateAndIsConsumed) {
    Animator& animator = Make(Shooter());
    EXPECT_EQ(animator.GetCurrentStateName(), "Idle");
    animator.SetTrigger("Shoot");
    // A trigger reads as a bool: true while it waits, false once a transition has used it.
    EXPECT_TRUE(animator.GetBool("Shoot"));
    Step();
    EXPECT_EQ(animator.GetCurrentStateName(), "Shoot");
    EXPECT_FALSE(animator.GetBool("Shoot")) << "taking the transition consumed the trigger";
    EXPECT_EQ(animator.StateTime(), 0);

    animator.SetTrigger("Shoot");
    Step();
    EXPECT_TRUE(animator.GetBool("Shoot")) << "no self-transition, so the trigger waits";
    EXPECT_GT(animator.StateTime(), 0);
    // Left set, the trigger would send the animator back into Shoot as soon as it returned to
    // Idle.
    animator.ResetTrigger("Shoot");
    // Shoot lasts 0.6 s, or 36 frames, and one has already passed, so these steps are enough to
    // reach its end.
    Step(36);
    EXPECT_EQ(animator.GetCurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, BoolsDriveTransitionsBothWays) {
    Animator& animator = Make(Shooter());
    animator.SetBool("Moving", true);
    Step();
    EXPECT_EQ(animator.GetCurrentStateName(), "Run");
    Step(10);
    EXPECT_EQ(animator.GetCurrentStateName(), "Run") << "a bool is not consumed";
    animator.SetBool("Moving", false);
    Step();
    EXPECT_EQ(animator.GetCurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, ConditionModesCompareParametersWithTheirThresholds) {
    struct Case {
        Type type;
        Mode mode;
        float threshold, value;
        bool moves;
    };
    // The cases where value equals threshold show that Greater and Less are strict. IfNot looks at
    // the bool alone.
    const Case cases[] = {
        {Type::Float, Mode::Greater, 0.5f, 0.6f, true},
        {Type::Float, Mode::Greater, 0.5f, 0.5f, false},
        {Type::Float, Mode::Less, 0.5f, 0.4f, true},
        {Type::Float, Mode::Less, 0.5f, 0.5f, false},
        {Type::Int, Mode::Equals, 3, 3, true},
        {Type::Int, Mode::Equals, 3, 2, false},
        {Type::Int, Mode::NotEqual, 3, 2, true},
        {Type::Int, Mode::NotEqual, 3, 3, false},
        {Type::Bool, Mode::IfNot, 0, 0, true},
        {Type::Bool, Mode::IfNot, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << ToString(c.type) << " mode " << static_cast<int>(c.mode)
                                        << " threshold " << c.threshold << " value " << c.value);
        AnimatorController controller;
        controller.parameters = {{"p", c.type, 0}};
        // B has no way out, so once the transition is taken the final check cannot miss it.
        controller.states = {State("A", 1, true, {When("B", "p", c.mode, c.threshold)}),
                             State("B", 1, true)};
        Animator& animator = Make(controller);
        // The value must be set before the step. The parameter starts at 0, which would already
        // satisfy some of the conditions, such as Less than 0.5.
        if (c.type == Type::Float)
            animator.SetFloat("p", c.value);
        else if (c.type == Type::Int)
            animator.SetInteger("p", static_cast<int>(c.value));
        else
            animator.SetBool("p", c.value != 0);
        Step();
        EXPECT_EQ(animator.IsInState("B"), c.moves);
    }
}

TEST_F(AnimatorTest, ExitTimeTransitionsWaitForTheirMoment) {
    AnimatorTransition leaveHalfway = AtExit("Done", 0.5f);
    leaveHalfway.conditions.push_back({"Ready", Mode::If, 0});
    // No default state is named here, so the animator starts in the first one listed, Intro.
    AnimatorController controller;
    controller.parameters = {{"Ready", Type::Bool, 0}};
    controller.states = {State("Intro", 0.5f, false, {AtExit("Loop")}),
                         State("Loop", 1, true, {leaveHalfway}), State("Done", 1, false)};
    Animator& animator = Make(controller);

    // Intro lasts 0.5 s, or 30 frames, so 29 steps stop one frame before its exit.
    Step(29);
    EXPECT_EQ(animator.GetCurrentStateName(), "Intro");
    EXPECT_NEAR(animator.NormalizedTime(), 29.0f / 30, 1e-4);
    Step();
    EXPECT_EQ(animator.GetCurrentStateName(), "Loop") << "leaves when its 0.5 s are over";

    Step(10);
    // Ready becomes true ten frames into Loop, yet the exit time is 0.5 of 1 s, or 30 frames.
    // Nineteen more frames make 29, and the next one leaves.
    animator.SetBool("Ready", true);
    Step(19);
    EXPECT_EQ(animator.GetCurrentStateName(), "Loop") << "a looping state waits for the exit time";
    Step();
    EXPECT_EQ(animator.GetCurrentStateName(), "Done") << "30 frames in: half of the 1 s pass";
}

TEST_F(AnimatorTest, ShootEventFiresOnceAtItsFrame) {
    Animator& animator = Make(Shooter());
    Step(5);
    animator.SetTrigger("Shoot");
    int triggeredAt = Time::FrameCount() + 1;  // the frame of the next Step
    // The first of these frames only enters Shoot and the other 17 add 17 / 60 = 0.283 s, just
    // short of the event. The next frame reaches 0.3 s.
    Step(18);
    EXPECT_EQ(Fired("Shoot"), 0);
    Step();
    ASSERT_EQ(events->fired.size(), 1u);
    EXPECT_EQ(events->fired[0].first, triggeredAt + 18) << "0.3 s after the trigger's frame";
    Step(60);
    EXPECT_EQ(Fired("Shoot"), 1) << "a non-looping state fires once";
    EXPECT_EQ(animator.GetCurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, LoopingStateFiresItsEventsEveryPass) {
    AnimatorController controller;
    // With the flag true the time is a fraction of the length. In this 0.5 s state "Step" comes at
    // 0.25 s and "Late" at 0.375 s of a pass.
    controller.states = {State("Walk", 0.5f, true, {},
                               {{"Start", 0, false}, {"Step", 0.5f, true}, {"Late", 0.75f, true}})};
    Animator& animator = Make(controller);
    Step();
    EXPECT_EQ(Fired("Start"), 1) << "an event at time 0 fires in the state's first update";
    Step(89);  // 1.5 s: three passes, and the start of the fourth
    // At 0, 0.5, 1.0 and 1.5 s; the last one belongs to the fourth pass, which has just begun.
    EXPECT_EQ(Fired("Start"), 4);
    EXPECT_EQ(Fired("Step"), 3);
    EXPECT_EQ(Fired("Late"), 3);
    // Normalized time keeps counting whole passes and does not wrap back to 0 in a looping state.
    EXPECT_NEAR(animator.NormalizedTime(), 3, 1e-4);

    events->fired.clear();
    // Goes from 1.5 s to 3.5 s. The "Start" at 1.5 s has already fired and must not repeat, so the
    // first event of this step is "Step" at 1.75 s.
    animator.Advance(2.0f);  // one long step crosses four passes
    EXPECT_EQ(Fired("Step"), 4);
    EXPECT_EQ(events->fired.front().second, "Step") << "events fire in time order";
}

TEST_F(AnimatorTest, SpeedZeroFreezesAndUnscaledModeIgnoresTheTimeScale) {
    Animator& animator = Make(Shooter());
    animator.SetSpeed(0);
    animator.SetTrigger("Shoot");
    // At speed 0 even a waiting trigger is not acted on, so it is still set afterwards.
    Step(60);
    EXPECT_EQ(animator.GetCurrentStateName(), "Idle");
    EXPECT_EQ(animator.StateTime(), 0);
    EXPECT_TRUE(animator.GetBool("Shoot"));
    animator.SetSpeed(2);
    // One frame enters Shoot and eight at double speed add 16 / 60 = 0.267 s. The tenth frame
    // brings it to 18 / 60 = 0.3 s.
    Step(9);
    EXPECT_EQ(animator.GetCurrentStateName(), "Shoot");
    EXPECT_EQ(Fired("Shoot"), 0);
    Step();
    EXPECT_EQ(Fired("Shoot"), 1) << "a frame to take the trigger, then 0.3 s at double speed";

    Time::SetTimeScale(0);
    float frozenAt = animator.StateTime();
    Step(5);
    EXPECT_EQ(animator.StateTime(), frozenAt);
    animator.SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    Step(3);
    // Three real frames at speed 2 add six frames of state time: unscaled mode ignores the time
    // scale but still applies the animator's own speed.
    EXPECT_NEAR(animator.StateTime(), frozenAt + 6 * kFrame, 1e-5);
}

TEST_F(AnimatorTest, PlayJumpsAndReEnablingStartsOver) {
    Animator& animator = Make(Shooter());
    // Play switches at once, without a step. Its second argument is a fraction of the length, so
    // 0.5 of the 0.5 s Run state is 0.25 s.
    animator.Play("Run", 0.5f);
    EXPECT_EQ(animator.GetCurrentStateName(), "Run");
    EXPECT_FLOAT_EQ(animator.StateTime(), 0.25f);
    animator.SetBool("Moving", true);

    // Deactivating and reactivating the object drops both the current state and the parameter
    // values, so Moving is false again.
    animator.GetGameObject().SetActive(false);
    animator.GetGameObject().SetActive(true);
    EXPECT_EQ(animator.GetCurrentStateName(), "Idle");
    EXPECT_FALSE(animator.GetBool("Moving"));
}

TEST_F(AnimatorTest, UnknownNamesAndBadDataLogWarningsNamingTheObject) {
    AnimatorController controller = Shooter();
    // Adds a transition to Idle whose target state and parameter both do not exist. The controller
    // is checked when it is assigned in Make, so the warnings are there before any frame runs.
    controller.states[0].transitions.push_back(When("Fly", "Wings"));
    Animator& animator = Make(controller);
    EXPECT_TRUE(log.Contains(LogType::Warning,
                             "Animator on 'Turret': controller: transition from 'Idle' leads to "
                             "unknown state 'Fly'"));
    EXPECT_TRUE(log.Contains(LogType::Warning, "tests unknown parameter 'Wings'"));

    log.Clear();
    animator.Play("Dance");
    animator.SetTrigger("Jump");
    // A parameter of another type is refused with a warning, so the trigger stays unset and Shoot
    // is not entered.
    animator.SetBool("Shoot", true);
    EXPECT_EQ(animator.GetCurrentStateName(), "Idle");
    EXPECT_FALSE(animator.GetBool("Shoot"));
    EXPECT_TRUE(log.Contains(LogType::Warning,
                             "Animator on 'Turret': Play(\"Dance\"): no state of that name"));
    EXPECT_TRUE(log.Contains(LogType::Warning, "SetTrigger(\"Jump\"): no parameter of that name"));
    EXPECT_TRUE(log.Contains(LogType::Warning, "SetBool(\"Shoot\"): the parameter is a Trigger"));
    Step(5);
    EXPECT_EQ(animator.GetCurrentStateName(), "Idle") << "the broken transition is never taken";
}
