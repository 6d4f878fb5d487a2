/*
 * Maps the records of an animation state machine to named data fields, looks states and parameters
 * up by name, and checks that the names they use agree. Each Reflect hands its members to the
 * visitor, and lists of records nest, so a controller reaches its states, their transitions and
 * those transitions' conditions. Links between records are plain names, so Problems resolves them
 * through StateIndex and ParameterIndex. It reports mistakes as text and changes nothing.
 */
#include "platform/animation/AnimatorController.h"

#include <set>

#include "platform/core/FieldVisitor.h"

namespace Platform {

// The quoted strings here and in the other Reflect methods are the keys used in template and scene
// files, so renaming one breaks existing data.
void AnimatorParameter::Reflect(FieldVisitor& visitor) {
    Field(visitor, "name", name);
    Field(visitor, "type", type);
    Field(visitor, "defaultValue", defaultValue);
}

void AnimatorCondition::Reflect(FieldVisitor& visitor) {
    Field(visitor, "parameter", parameter);
    Field(visitor, "mode", mode);
    Field(visitor, "threshold", threshold);
}

void AnimatorTransition::Reflect(FieldVisitor& visitor) {
    Field(visitor, "to", to);
    Field(visitor, "conditions", conditions);
    Field(visitor, "hasExitTime", hasExitTime);
    Field(visitor, "exitTime", exitTime);
    Field(visitor, "canTransitionToSelf", canTransitionToSelf);
}

void AnimationEventKey::Reflect(FieldVisitor& visitor) {
    Field(visitor, "name", name);
    Field(visitor, "time", time);
    Field(visitor, "normalized", normalized);
}

void AnimatorState::Reflect(FieldVisitor& visitor) {
    Field(visitor, "name", name);
    Field(visitor, "length", length);
    Field(visitor, "loop", loop);
    Field(visitor, "speed", speed);
    Field(visitor, "events", events);
    Field(visitor, "transitions", transitions);
}

void AnimatorController::Reflect(FieldVisitor& visitor) {
    Field(visitor, "defaultState", defaultState);
    Field(visitor, "parameters", parameters);
    Field(visitor, "states", states);
    Field(visitor, "anyStateTransitions", anyStateTransitions);
}

// A linear search that returns the first match: when two states share a name, the later one cannot
// be reached by name.
int AnimatorController::StateIndex(std::string_view name) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name)
            return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::ParameterIndex(std::string_view name) const {
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name == name)
            return static_cast<int>(i);
    }
    return -1;
}

std::vector<std::string> AnimatorController::Problems() const {
    std::vector<std::string> problems;
    std::set<std::string> seen;
    for (const AnimatorState& state : states) {
        // insert reports false for a name already seen, so three states named "Run" give two
        // lines.
        if (!seen.insert(state.name).second)
            problems.push_back("two states are named '" + state.name + "'");
    }
    for (const AnimatorParameter& parameter : parameters) {
        // Enumerations are stored as plain numbers, so data can hold a value with no enumerator. A
        // type of 7 is above Trigger (3) and is reported. The bound relies on Trigger staying the
        // last enumerator.
        int type = static_cast<int>(parameter.type);
        if (type < 0 || type > static_cast<int>(AnimatorParameterType::Trigger))
            problems.push_back("parameter '" + parameter.name + "' has unknown type " +
                               std::to_string(type));
    }
    // An empty name is valid and means the first state, so it is not looked up.
    if (!defaultState.empty() && StateIndex(defaultState) < 0)
        problems.push_back("default state '" + defaultState + "' is not a state");
    // Shared by both kinds of transition; `from` only words the message. One transition can add
    // several lines: one for its target and up to two for each condition.
    auto checkTransition = [&](const AnimatorTransition& transition, const std::string& from) {
        if (StateIndex(transition.to) < 0)
            problems.push_back("transition from " + from + " leads to unknown state '" +
                               transition.to + "'");
        for (const AnimatorCondition& condition : transition.conditions) {
            std::string where = "transition from " + from + " to '" + transition.to + "'";
            if (ParameterIndex(condition.parameter) < 0)
                problems.push_back(where + " tests unknown parameter '" + condition.parameter +
                                   "'");
            // The same range check as for parameter types, with NotEqual (5) as the highest mode.
            int mode = static_cast<int>(condition.mode);
            if (mode < 0 || mode > static_cast<int>(AnimatorConditionMode::NotEqual))
                problems.push_back(where + " has unknown condition mode " + std::to_string(mode));
        }
    };
    for (const AnimatorTransition& transition : anyStateTransitions)
        checkTransition(transition, "any state");
    for (const AnimatorState& state : states) {
        for (const AnimatorTransition& transition : state.transitions)
            checkTransition(transition, "'" + state.name + "'");
    }
    return problems;
}

const char* ToString(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float:
            return "Float";
        case AnimatorParameterType::Int:
            return "Int";
        case AnimatorParameterType::Bool:
            return "Bool";
        case AnimatorParameterType::Trigger:
            return "Trigger";
    }
    // Reached for a number outside the enumeration, so the result is never null.
    return "Unknown";
}

}  // namespace Platform
