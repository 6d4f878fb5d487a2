#pragma once
// A state machine driven by named parameters, defined in data (AnimatorController.h).
//
// Each LateUpdate (after every Update and routine of the frame) the Animator advances by
// the frame's scaled time (unscaled with updateMode UnscaledTime) × speed × the state's
// speed, in two steps:
//   1. the current state's time moves on, and the events it passes fire (see below);
//   2. one transition at most is taken: any-state transitions first, then the state's
//      own, each in data order; the first whose conditions all hold (and whose exit time
//      has come, when it has one) wins. Triggers it tests are consumed, and the new state
//      starts at time 0 (time beyond an exit time is not carried over).
// So a trigger set during a frame's Update moves the state in that frame, and an event 0.3 s
// into the new state fires 0.3 s of frames later.
//
// Events fire once per pass of a state, in the frame whose step reaches their time; events
// at a state's start fire in its first update. A looping state fires its events again
// each pass; a non-looping one only in its first. Speed 0 freezes the whole machine
// (time, events, transitions; triggers stay set). normalizedTime is time / length and
// keeps growing past 1 (its whole part counts the passes).
//
// Parameters must be declared in the controller; using an unknown name, or one of another
// type, logs a warning naming the object and changes nothing. Triggers stay set until a
// transition consumes them or ResetTrigger clears them. Each time the Animator is enabled
// it starts over (Rebind): default state, parameters at their defaults. Problems in the
// controller data are logged once, as a warning each, when it is set or loaded.
//
// Events go to IAnimationEventReceiver components on the same object
// (AnimationEventReceiver.h). A receiver may change the state or the parameters; events
// of a state that was left during dispatch are not fired.

#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimatorController.h"
#include "platform/core/Component.h"
#include "platform/core/EnumNames.h"
#include "platform/resources/ComponentRegistry.h"

namespace Platform {

enum class AnimatorUpdateMode { Normal = 0, UnscaledTime = 1 };
inline constexpr EnumName kAnimatorUpdateModeNames[] = {
    {"Normal", AnimatorUpdateMode::Normal}, {"UnscaledTime", AnimatorUpdateMode::UnscaledTime}};
constexpr EnumNames EnumFieldNames(AnimatorUpdateMode) {
    return kAnimatorUpdateModeNames;
}

class Animator : public Behaviour {
public:
    const AnimatorController& GetController() const { return _controller; }
    // Replaces the machine and starts it over.
    void SetController(AnimatorController controller);

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    // Also reads whether a trigger is set.
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    // Jumps to the state at once, at `normalizedTime` into it; an unknown name logs a warning
    // and changes nothing.
    void Play(std::string_view stateName, float normalizedTime = 0);
    // Empty when the controller has no states.
    const std::string& GetCurrentStateName() const;
    bool IsInState(std::string_view stateName) const;
    float NormalizedTime() const;
    // Seconds since the current state began (at its own speed).
    float StateTime() const { return static_cast<float>(_time); }

    float Speed() const { return _speed; }
    // Clamped to 0 and above.
    void SetSpeed(float speed);
    AnimatorUpdateMode UpdateMode() const { return _updateMode; }
    void SetUpdateMode(AnimatorUpdateMode mode) { _updateMode = mode; }

    // What LateUpdate does with the frame's time; for driving an Animator by hand.
    void Advance(float deltaTime);
    // Back to the default state, at time 0, with every parameter at its default.
    void Rebind();

    void OnEnable() override { Rebind(); }
    void LateUpdate() override;
    void Reflect(FieldVisitor& visitor) override;

private:
    // The parameter of that name and type (a trigger passes for a bool when `orTrigger`);
    // null with a warning otherwise.
    float* Parameter(std::string_view name, AnimatorParameterType type, const char* use,
                     bool orTrigger = false);
    const float* Parameter(std::string_view name, AnimatorParameterType type, const char* use,
                           bool orTrigger = false) const;
    void ControllerChanged();
    void EnsureRunning();
    const AnimatorState* CurrentState() const;
    void EnterState(int index, float normalizedTime);
    struct DueEvent {
        double at;
        std::string name;
    };
    void AdvanceStateTime(double step);
    static void SortByTime(std::vector<DueEvent>& due);
    void FireEvent(const std::string& name);
    void TryTransition(double fromTime, double toTime);
    bool CanTake(const AnimatorTransition& transition, bool fromAnyState, double fromTime,
                 double toTime) const;
    bool Holds(const AnimatorCondition& condition) const;
    void Warn(const std::string& message) const;

    AnimatorController _controller;
    float _speed = 1;
    AnimatorUpdateMode _updateMode = AnimatorUpdateMode::Normal;

    std::vector<float> _values;  // one per controller parameter
    int _stateIndex = -1;        // -1 until running, or when there are no states
    double _time = 0;
    bool _entered = false;     // the current state has not had its first update yet
    unsigned _generation = 0;  // bumped at every state change
    bool _running = false;
    bool _problemsPending = false;     // controller problems to log at the next Rebind
    std::vector<DueEvent> _dueEvents;  // storage for the events of a step
};

inline const Platform::ComponentType<Animator> kAnimatorComponentType{"Animator"};

}  // namespace Platform
