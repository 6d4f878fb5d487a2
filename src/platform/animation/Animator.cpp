/*
 * Runs a state machine: each step moves the time in the current state, fires the events passed on
 * the way and then takes at most one transition. Parameter values sit in _values, in the same
 * order as the controller's declarations, with bools and triggers held as 0 or 1. Changing the
 * controller only clears _running; the next use that needs the machine rebinds it. _generation
 * goes up on each state entry, which lets a step notice that an event handler has switched the
 * state under it.
 */
#include "platform/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/animation/AnimationEventReceiver.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace Platform {
namespace {

// Frame steps are floats summed in double: an event or exit time that a step reaches
// "exactly" may be missed by a few ulps either way. Times within this are treated as equal.
constexpr double kTimeTolerance = 1e-6;
// Bounds the work of one step through a very short looping state.
constexpr long kMaxPassesPerStep = 1000;

// Tests the range from < at <= to, within the tolerance. The start is left out because the
// previous step has already covered it: an event at 0.6 fires in the step 0.5 to 0.6 and not in
// 0.6 to 0.7. includeFrom adds the start for the first step after entry, when no earlier step did.
bool Within(double at, double from, double to, bool includeFrom) {
    if (at > to + kTimeTolerance)
        return false;
    return includeFrom ? at >= from - kTimeTolerance : at > from + kTimeTolerance;
}

}  // namespace

void Animator::SetController(AnimatorController controller) {
    _controller = std::move(controller);
    ControllerChanged();
    Rebind();
}

void Animator::ControllerChanged() {
    // Only marks the work. Problems are reported by the next Rebind, once per controller change,
    // and until then const reads give the new controller's defaults.
    _problemsPending = true;
    _running = false;
}

void Animator::EnsureRunning() {
    if (!_running)
        Rebind();
}

void Animator::Rebind() {
    if (_problemsPending) {
        _problemsPending = false;
        for (const std::string& problem : _controller.Problems())
            Warn("controller: " + problem);
    }
    // Values set earlier are lost here; each parameter returns to its declared default.
    _values.clear();
    for (const AnimatorParameter& parameter : _controller.parameters) {
        // Flags are stored as exactly 0 or 1, so a Bool declared with a default of 3 becomes 1.
        bool flag = parameter.type == AnimatorParameterType::Bool ||
                    parameter.type == AnimatorParameterType::Trigger;
        _values.push_back(flag ? (parameter.defaultValue != 0 ? 1.0f : 0.0f)
                               : parameter.defaultValue);
    }
    _running = true;
    int index = _controller.StateIndex(_controller.defaultState);
    // An unknown default state falls back to the first one. With no states the index is -1,
    // CurrentState gives null and Advance does nothing.
    if (index < 0 && !_controller.states.empty())
        index = 0;
    if (index >= 0) {
        EnterState(index, 0);
    } else {
        _stateIndex = -1;
        _time = 0;
    }
}

float* Animator::Parameter(std::string_view name, AnimatorParameterType type, const char* use,
                           bool orTrigger) {
    // Without this the const lookup could return a pointer to the controller's declared default,
    // and a setter would overwrite the declaration instead of the live value.
    EnsureRunning();
    // Once running, the const lookup points into _values, which this object owns.
    return const_cast<float*>(std::as_const(*this).Parameter(name, type, use, orTrigger));
}

const float* Animator::Parameter(std::string_view name, AnimatorParameterType type, const char* use,
                                 bool orTrigger) const {
    int index = _controller.ParameterIndex(name);
    if (index < 0) {
        Warn(std::string(use) + "(\"" + std::string(name) + "\"): no parameter of that name");
        return nullptr;
    }
    AnimatorParameterType actual = _controller.parameters[index].type;
    // orTrigger lets GetBool read a trigger too; SetBool does not pass it, so triggers are set
    // only through SetTrigger.
    if (actual != type && !(orTrigger && actual == AnimatorParameterType::Trigger)) {
        Warn(std::string(use) + "(\"" + std::string(name) + "\"): the parameter is a " +
             ToString(actual));
        return nullptr;
    }
    // Before the machine first runs, reads see the declared defaults.
    if (!_running)
        return &_controller.parameters[index].defaultValue;
    // The pointer holds only until the next Rebind refills _values, so callers use it at once.
    return &_values[index];
}

void Animator::SetTrigger(std::string_view name) {
    // The trigger stays set over any number of steps until a transition that tests it is taken,
    // ResetTrigger clears it or the machine is rebound.
    if (float* value = Parameter(name, AnimatorParameterType::Trigger, "SetTrigger"))
        *value = 1;
}

void Animator::ResetTrigger(std::string_view name) {
    if (float* value = Parameter(name, AnimatorParameterType::Trigger, "ResetTrigger"))
        *value = 0;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (float* stored = Parameter(name, AnimatorParameterType::Bool, "SetBool"))
        *stored = value ? 1.0f : 0.0f;
}

bool Animator::GetBool(std::string_view name) const {
    const float* value = Parameter(name, AnimatorParameterType::Bool, "GetBool", true);
    return value && *value != 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (float* stored = Parameter(name, AnimatorParameterType::Float, "SetFloat"))
        *stored = value;
}

float Animator::GetFloat(std::string_view name) const {
    const float* value = Parameter(name, AnimatorParameterType::Float, "GetFloat");
    return value ? *value : 0.0f;
}

void Animator::SetInteger(std::string_view name, int value) {
    // Integers share the float storage, which holds whole numbers exactly up to 16777216.
    if (float* stored = Parameter(name, AnimatorParameterType::Int, "SetInteger"))
        *stored = static_cast<float>(value);
}

int Animator::GetInteger(std::string_view name) const {
    const float* value = Parameter(name, AnimatorParameterType::Int, "GetInteger");
    return value ? static_cast<int>(std::lround(*value)) : 0;
}

bool Animator::HasParameter(std::string_view name) const {
    return _controller.ParameterIndex(name) >= 0;
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
    EnsureRunning();
    int index = _controller.StateIndex(stateName);
    if (index < 0) {
        Warn("Play(\"" + std::string(stateName) + "\"): no state of that name");
        return;
    }
    // Playing the current state again restarts it and counts as a new entry.
    EnterState(index, normalizedTime);
}

const std::string& Animator::GetCurrentStateName() const {
    // The function returns a reference, so the answer for no state needs a string that outlives
    // the call.
    static const std::string none;
    const AnimatorState* state = CurrentState();
    return state ? state->name : none;
}

bool Animator::IsInState(std::string_view stateName) const {
    const AnimatorState* state = CurrentState();
    return state && state->name == stateName;
}

float Animator::NormalizedTime() const {
    const AnimatorState* state = CurrentState();
    if (!state)
        return 0;
    // Time is not wrapped in a looping state, so this can pass 1: at 5 s in a 2 s state it gives
    // 2.5. A state without length counts as finished.
    return state->length > 0 ? static_cast<float>(_time / state->length) : 1.0f;
}

void Animator::SetSpeed(float speed) {
    // Negative speeds become 0; state time never runs backwards.
    _speed = std::max(0.0f, speed);
}

const AnimatorState* Animator::CurrentState() const {
    if (!_running || _stateIndex < 0 || _stateIndex >= static_cast<int>(_controller.states.size()))
        return nullptr;
    return &_controller.states[_stateIndex];
}

void Animator::EnterState(int index, float normalizedTime) {
    _stateIndex = index;
    // A start of 0.5 in a 2 s state sets the time to 1 s. Negative starts become 0.
    _time = std::max(0.0f, normalizedTime) * std::max(0.0f, _controller.states[index].length);
    // Tells the next step to include events that lie exactly at the entry time.
    _entered = true;
    ++_generation;
}

void Animator::LateUpdate() {
    // Unscaled time keeps the machine running while the game's time scale is 0.
    Advance(_updateMode == AnimatorUpdateMode::UnscaledTime ? Time::UnscaledDeltaTime()
                                                            : Time::DeltaTime());
}

void Animator::Advance(float deltaTime) {
    EnsureRunning();
    const AnimatorState* state = CurrentState();
    double step = static_cast<double>(deltaTime) * _speed;
    // A zero frame step or animator speed freezes everything, transitions included. The state's
    // own speed is applied only afterwards, so a state with speed 0 holds its time but can still
    // be left through its conditions.
    if (!state || step <= 0)
        return;
    step *= std::max(0.0f, state->speed);
    double from = _time;
    unsigned generation = _generation;
    AdvanceStateTime(step);
    // If a handler entered another state, the start time belongs to the old one and must not be
    // used for exit times. CurrentState is tested as well because a handler may have installed a
    // controller without states, which does not raise _generation.
    if (_generation == generation && CurrentState())
        TryTransition(from, _time);
}

void Animator::AdvanceStateTime(double step) {
    const AnimatorState& state = *CurrentState();
    double from = _time;
    double to = _time + step;
    bool includeFrom = std::exchange(_entered, false);
    // Time moves before the events fire, so handlers see the end of the step. The state reference
    // is not used once handlers run, since one of them may replace the controller.
    _time = to;

    // The list's storage is kept between frames; an event handler that updates this
    // animator again gets a fresh one, so the list being fired is never changed under it.
    std::vector<DueEvent> due;
    std::swap(due, _dueEvents);
    due.clear();
    double length = std::max(0.0f, state.length);
    // A looping state without length is treated as a single pass, which avoids dividing by zero
    // below.
    bool repeats = state.loop && length > 0;
    for (const AnimationEventKey& event : state.events) {
        // A normalized 0.5 in a 2 s state falls at 1 s. Times beyond the end are moved to the end,
        // so they still fire.
        double at =
            std::clamp<double>(event.normalized ? event.time * length : event.time, 0, length);
        if (!repeats) {
            if (Within(at, from, to, includeFrom))
                due.push_back({at, event.name});
            continue;
        }
        // Each loop pass the step touches is tried. With length 1, an event at 0.5 and a step from
        // 0.9 to 2.1, passes 0 to 2 give 0.5, 1.5 and 2.5, and only 1.5 is due. The tolerance on
        // the last pass admits an event at the very start of a pass that the step just reaches.
        long firstPass = static_cast<long>(std::floor(from / length));
        long lastPass = std::min(static_cast<long>(std::floor((to + kTimeTolerance) / length)),
                                 firstPass + kMaxPassesPerStep);
        for (long pass = firstPass; pass <= lastPass; ++pass) {
            double passAt = pass * length + at;
            if (Within(passAt, from, to, includeFrom && pass == firstPass))
                due.push_back({passAt, event.name});
        }
    }
    // Events were gathered key by key: keys at 0.2 and 0.8 over two 1 s passes arrive as 0.2, 1.2,
    // 0.8, 1.8.
    SortByTime(due);
    unsigned generation = _generation;
    for (const DueEvent& event : due) {
        FireEvent(event.name);
        // The remaining events belong to a state that has been left or restarted, so they are
        // dropped.
        if (_generation != generation)
            break;
    }
    due.clear();
    // A handler that advanced this animator may have left a list of its own here; the one with the
    // larger storage is kept.
    if (_dueEvents.capacity() < due.capacity())
        std::swap(due, _dueEvents);
}

// Stable, in place and without a buffer: a step rarely has more than a few events.
void Animator::SortByTime(std::vector<DueEvent>& due) {
    for (std::size_t i = 1; i < due.size(); ++i) {
        for (std::size_t j = i; j > 0 && due[j].at < due[j - 1].at; --j)
            std::swap(due[j], due[j - 1]);
    }
}

void Animator::FireEvent(const std::string& name) {
    // The receivers present now: one added by a receiver hears the next event. By index,
    // since an addition may move the list.
    const auto& components = GetGameObject().Components();
    const std::size_t count = components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = components[i].get();
        auto* receiver = ComponentCast<IAnimationEventReceiver>(component);
        if (!receiver)
            continue;
        auto* behaviour = ComponentCast<Behaviour>(component);
        // This is tested just before each call, so a receiver that disables a later one keeps the
        // event from it.
        if (behaviour && !behaviour->IsActiveAndEnabled())
            continue;
        receiver->OnAnimationEvent(name);
    }
}

void Animator::TryTransition(double fromTime, double toTime) {
    const AnimatorTransition* chosen = nullptr;
    // Any-state transitions come before the state's own, and within each list the first that can
    // be taken wins.
    for (const AnimatorTransition& transition : _controller.anyStateTransitions) {
        if (CanTake(transition, true, fromTime, toTime)) {
            chosen = &transition;
            break;
        }
    }
    if (!chosen) {
        for (const AnimatorTransition& transition : CurrentState()->transitions) {
            if (CanTake(transition, false, fromTime, toTime)) {
                chosen = &transition;
                break;
            }
        }
    }
    if (!chosen)
        return;
    // Only the triggers tested by the chosen transition are used up; others stay set for later
    // steps. The index needs no check, because Holds has already refused unknown parameters.
    for (const AnimatorCondition& condition : chosen->conditions) {
        int index = _controller.ParameterIndex(condition.parameter);
        if (_controller.parameters[index].type == AnimatorParameterType::Trigger)
            _values[index] = 0;
    }
    // The new state starts at 0; time by which the step overran the exit point is not carried
    // over.
    EnterState(_controller.StateIndex(chosen->to), 0);
}

bool Animator::CanTake(const AnimatorTransition& transition, bool fromAnyState, double fromTime,
                       double toTime) const {
    int target = _controller.StateIndex(transition.to);
    if (target < 0)
        return false;
    // Without this, a condition that stays true would restart the same state on each step. A
    // state's own transition to itself is not limited this way.
    if (fromAnyState && target == _stateIndex && !transition.canTransitionToSelf)
        return false;
    if (transition.hasExitTime) {
        const AnimatorState& state = *CurrentState();
        if (state.length > 0) {
            double exit = transition.exitTime;
            double fromPasses = fromTime / state.length;
            double toPasses = toTime / state.length;
            // A looping state reaches the exit point once per pass, in the step that crosses it.
            // With exit 0.75, going from 0.7 to 0.8 passes takes the floor from -1 to 0, while 0.8
            // to 0.9 leaves it at 0, so conditions that come true later wait for the next pass. A
            // state that does not loop stays past its exit point once there.
            bool reached = state.loop ? std::floor(toPasses - exit + kTimeTolerance) >
                                            std::floor(fromPasses - exit + kTimeTolerance)
                                      : toPasses + kTimeTolerance >= exit;
            if (!reached)
                return false;
        }
    }
    // An empty condition list holds, so a transition with neither conditions nor exit time is
    // taken on the first step.
    return std::all_of(transition.conditions.begin(), transition.conditions.end(),
                       [this](const AnimatorCondition& condition) { return Holds(condition); });
}

bool Animator::Holds(const AnimatorCondition& condition) const {
    int index = _controller.ParameterIndex(condition.parameter);
    if (index < 0)
        return false;
    // Both sides are floats and Equals compares them exactly, which suits Int parameters better
    // than computed Float values.
    float value = _values[index];
    switch (condition.mode) {
        case AnimatorConditionMode::If:
            return value != 0;
        case AnimatorConditionMode::IfNot:
            return value == 0;
        case AnimatorConditionMode::Greater:
            return value > condition.threshold;
        case AnimatorConditionMode::Less:
            return value < condition.threshold;
        case AnimatorConditionMode::Equals:
            return value == condition.threshold;
        case AnimatorConditionMode::NotEqual:
            return value != condition.threshold;
    }
    return false;
}

void Animator::Warn(const std::string& message) const {
    Debug::LogWarning("Animator on '" + name() + "': " + message);
}

void Animator::Reflect(FieldVisitor& visitor) {
    // The copy shows whether the visitor changed the controller. Editing only speed or update mode
    // leaves the running state alone, while a changed controller restarts the machine at its next
    // use.
    AnimatorController before = _controller;
    Field(visitor, "controller", _controller);
    Field(visitor, "speed", _speed);
    Field(visitor, "updateMode", _updateMode);
    _speed = std::max(0.0f, _speed);
    if (!(before == _controller))
        ControllerChanged();
}

}  // namespace Platform
