#pragma once
// [SECTION] Animator data
// An animator controller is written as plain data (these structs) and compiled once by
// AnimatorController::Build into the form the runtime steps. Content code fills the structs with
// aggregate initialisers; nothing here is retained by reference after Build.
//
// Times: clip lengths and event times are in clip seconds; exit times and normalized transition
// durations are fractions of the state's length (1 = one pass of the clip).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class StateMachineBehaviour;
class AnimatorRuntime;

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

// The type as messages name it: "float", "int", "bool" or "trigger".
inline const char* AnimatorParameterTypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float: return "float";
        case AnimatorParameterType::Int: return "int";
        case AnimatorParameterType::Bool: return "bool";
        case AnimatorParameterType::Trigger: return "trigger";
    }
    return "?";
}

struct AnimatorParameterDef {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.f;
    int defaultInt = 0;
    bool defaultBool = false;  // also the initial value of a trigger
};

// If/IfNot test a bool or a trigger; Greater/Less test a float or an int; Equals/NotEqual an int.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.f;  // compared as an int (rounded) for int parameters
};

// A transition out of a state (or out of the any-state, an entry or an exit node).
// `destination` is a state or sub-machine path relative to the machine that holds the source
// ("Attack", "Skill.Cast"), a full path ("Base Layer.Skill.EntryState") or "Exit" (leave the
// machine: see AnimatorStateMachineDef::exitTransitions). A sub-machine as destination enters it
// through its entry transitions, else its default state.
struct AnimatorTransitionDef {
    std::string destination;
    std::vector<AnimatorCondition> conditions;  // all must hold
    bool hasExitTime = false;
    // Normalized. Below 1 on a looping state: checked once per pass at that fraction; otherwise
    // checked once, when the state's normalized time crosses it.
    float exitTime = 1.f;
    float duration = 0.f;        // cross-fade length: normalized to the source, or seconds when fixed
    bool fixedDuration = false;
    float offset = 0.f;          // normalized start time in the destination
    bool canTransitionToSelf = true;  // any-state transitions only
};

enum class AnimationEventArg { None, String, Int, Float };

// A timed clip event: at `time` (clip seconds) of every pass, the receivers registered under
// `functionName` are called with the argument.
struct AnimationEventDef {
    float time = 0.f;
    std::string functionName;
    AnimationEventArg arg = AnimationEventArg::None;
    std::string stringParameter;
    int intParameter = 0;
    float floatParameter = 0.f;
};

using StateMachineBehaviourFactory = std::function<std::unique_ptr<StateMachineBehaviour>()>;

struct AnimatorStateDef {
    std::string name;
    std::string tag;
    float length = 0.f;  // clip length in seconds; 0 is a state without a clip, which lasts 1 s
    bool loop = false;
    float speed = 1.f;           // a speed below 0 plays as 0 (clips do not play backwards)
    std::string speedParameter;  // float parameter multiplying `speed`; empty for none
    std::vector<AnimationEventDef> events;
    std::vector<AnimatorTransitionDef> transitions;  // checked in order; the first that holds is taken
    // One behaviour instance per animator is made from each factory (behaviours may keep state).
    std::vector<StateMachineBehaviourFactory> behaviours;
};

struct AnimatorStateMachineDef {
    std::string name;  // for the layer's root machine this is ignored (the layer's name is used)
    std::vector<AnimatorStateDef> states;
    std::vector<AnimatorStateMachineDef> subMachines;
    std::string defaultState;  // a state or sub-machine of this machine; empty = the first state
    std::vector<AnimatorTransitionDef> entryTransitions;  // conditions only, checked when entered
    std::vector<AnimatorTransitionDef> anyStateTransitions;  // root machine of a layer only
    // Taken when a state inside this machine goes to "Exit": checked in order (conditions only,
    // destinations relative to the parent machine); when none holds, the parent machine is
    // entered anew. Going to "Exit" from a layer's root machine re-enters the root.
    std::vector<AnimatorTransitionDef> exitTransitions;
};

struct AnimatorLayerDef {
    std::string name;
    AnimatorStateMachineDef stateMachine;
};

struct AnimatorControllerDef {
    std::string name;
    std::vector<AnimatorParameterDef> parameters;
    std::vector<AnimatorLayerDef> layers;
};

// [SECTION] Runtime values

struct AnimatorStateData;  // compiled state, see AnimatorController.h

// A snapshot of one playing state. The pointer into the controller stays valid while the
// controller lives (the animator holds it).
struct AnimatorStateInfo {
    const AnimatorStateData* state = nullptr;  // null when the layer has no state
    float normalizedTime = 0.f;  // passes played: 2.25 = a quarter into the third pass
    float length = 0.f;          // seconds of one pass at speed 1
    float speed = 1.f;           // the state's own speed
    float speedMultiplier = 1.f; // the speed parameter's value (1 without one)
    bool loop = false;
    int fullPathHash = 0;
    int shortNameHash = 0;
    int tagHash = 0;

    bool IsValid() const { return state != nullptr; }
    bool IsName(std::string_view nameOrFullPath) const;  // short name or full path
    bool IsTag(std::string_view tag) const;
    const std::string& Name() const;      // empty when invalid
    const std::string& FullPath() const;  // "Base Layer.Skill.EntryState"
    const std::string& Tag() const;
};

// What a receiver gets for a clip event. Valid during the call only.
struct AnimationEvent {
    const AnimationEventDef* def = nullptr;
    AnimatorRuntime* animator = nullptr;
    AnimatorStateInfo stateInfo;
    int layer = 0;

    const std::string& FunctionName() const { return def->functionName; }
    AnimationEventArg Arg() const { return def->arg; }
    const std::string& StringParameter() const { return def->stringParameter; }
    int IntParameter() const { return def->intParameter; }
    float FloatParameter() const { return def->floatParameter; }
    float Time() const { return def->time; }
};

enum class AnimatorUpdateMode { Normal, UnscaledTime };

}  // namespace engine
