#pragma once
// The data form of an Animator's state machine: plain records with Reflect, so a
// controller is written inline in a template or scene file under the Animator's
// "controller" field. Enumerations are stored as their numbers (see each enum).
//
//   "controller": {
//     "defaultState": "Idle",
//     "parameters": [{"name": "Shoot", "type": 3}, {"name": "Moving", "type": 2}],
//     "states": [
//       {"name": "Idle", "length": 1, "loop": true,
//        "transitions": [{"to": "Run", "conditions": [{"parameter": "Moving", "mode": 0}]}]},
//       {"name": "Run", "length": 0.5, "loop": true, "transitions": [...]},
//       {"name": "Shoot", "length": 0.6, "events": [{"name": "Shoot", "time": 0.3}],
//        "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1}]}],
//     "anyStateTransitions": [{"to": "Shoot", "conditions": [{"parameter": "Shoot", "mode": 0}]}]
//   }
//
// How the Animator runs it is described in Animator.h.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/EnumNames.h"

namespace Platform {

class FieldVisitor;

enum class AnimatorParameterType { Float = 0, Int = 1, Bool = 2, Trigger = 3 };
inline constexpr EnumName kAnimatorParameterTypeNames[] = {
    {"Float", AnimatorParameterType::Float},
    {"Int", AnimatorParameterType::Int},
    {"Bool", AnimatorParameterType::Bool},
    {"Trigger", AnimatorParameterType::Trigger}};
constexpr EnumNames EnumFieldNames(AnimatorParameterType) {
    return kAnimatorParameterTypeNames;
}

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    // The value at start and after Rebind; bools and triggers: non-zero is set.
    float defaultValue = 0;

    void Reflect(FieldVisitor& visitor);
    bool operator==(const AnimatorParameter&) const = default;
};

enum class AnimatorConditionMode {
    If = 0,     // a bool or trigger is set (a number is non-zero)
    IfNot = 1,  // a bool or trigger is clear (a number is zero)
    Greater = 2,
    Less = 3,
    Equals = 4,
    NotEqual = 5,
};
inline constexpr EnumName kAnimatorConditionModeNames[] = {
    {"If", AnimatorConditionMode::If},           {"IfNot", AnimatorConditionMode::IfNot},
    {"Greater", AnimatorConditionMode::Greater}, {"Less", AnimatorConditionMode::Less},
    {"Equals", AnimatorConditionMode::Equals},   {"NotEqual", AnimatorConditionMode::NotEqual}};
constexpr EnumNames EnumFieldNames(AnimatorConditionMode) {
    return kAnimatorConditionModeNames;
}

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;  // for the comparisons

    void Reflect(FieldVisitor& visitor);
    bool operator==(const AnimatorCondition&) const = default;
};

struct AnimatorTransition {
    std::string to;
    // All must hold. Triggers they test are consumed when the transition is taken.
    std::vector<AnimatorCondition> conditions;
    // When set, the transition also waits for the source state's normalised time to
    // reach exitTime (in a looping state: to pass it, in any pass).
    bool hasExitTime = false;
    float exitTime = 1;
    // Any-state transitions only: whether it may restart the state it leads to.
    bool canTransitionToSelf = false;

    void Reflect(FieldVisitor& visitor);
    bool operator==(const AnimatorTransition&) const = default;
};

// An event at `time` seconds into a pass of its state, or at that fraction of the
// state's length when `normalized`.
struct AnimationEventKey {
    std::string name;
    float time = 0;
    bool normalized = false;

    void Reflect(FieldVisitor& visitor);
    bool operator==(const AnimationEventKey&) const = default;
};

struct AnimatorState {
    std::string name;
    float length = 1;  // seconds of one pass at speed 1
    bool loop = false;
    float speed = 1;  // multiplies the Animator's speed while in this state
    std::vector<AnimationEventKey> events;
    std::vector<AnimatorTransition> transitions;  // leaving this state, tried in order

    void Reflect(FieldVisitor& visitor);
    bool operator==(const AnimatorState&) const = default;
};

struct AnimatorController {
    std::string defaultState;  // empty: the first state
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    // Tried before the current state's own transitions, from whatever state.
    std::vector<AnimatorTransition> anyStateTransitions;

    void Reflect(FieldVisitor& visitor);
    bool operator==(const AnimatorController&) const = default;

    // -1 when there is no such state / parameter.
    int StateIndex(std::string_view name) const;
    int ParameterIndex(std::string_view name) const;
    // Every problem in the data (unknown names, a missing default state), one line each.
    std::vector<std::string> Problems() const;
};

const char* ToString(AnimatorParameterType type);

}  // namespace Platform
