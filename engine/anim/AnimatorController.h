#pragma once
// [SECTION] Compiled animator controller
// AnimatorController::Build checks an AnimatorControllerDef and resolves every name once
// (parameters to indices, destinations to states or machines), so stepping never looks up text.
// Broken parts (an unknown parameter or destination, a condition of the wrong kind) are logged
// and left out; the rest of the controller still works. A built controller is immutable and
// shared by every animator that plays it.

#include "engine/anim/AnimatorTypes.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

struct AnimatorConditionData {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    int parameter = -1;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float threshold = 0.f;
};

enum class AnimatorTargetKind { State, Machine, Exit };

struct AnimatorTransitionData {
    AnimatorTargetKind kind = AnimatorTargetKind::State;
    int target = -1;  // state or machine index; unused for Exit
    std::vector<AnimatorConditionData> conditions;
    std::vector<int> triggers;  // trigger parameters consumed when the transition is taken
    bool hasExitTime = false;
    float exitTime = 1.f;
    float duration = 0.f;
    bool fixedDuration = false;
    float offset = 0.f;
    bool canTransitionToSelf = true;
};

struct AnimatorStateData {
    int index = -1;
    int layer = 0;
    int machine = -1;
    std::string name;
    std::string fullPath;
    std::string tag;
    int fullPathHash = 0;
    int shortNameHash = 0;
    int tagHash = 0;
    float length = 1.f;  // always > 0
    bool loop = false;
    float speed = 1.f;
    int speedParameter = -1;  // float parameter index, or -1
    std::vector<AnimationEventDef> events;  // sorted by time, within [0, length]
    std::vector<AnimatorTransitionData> transitions;
    std::vector<StateMachineBehaviourFactory> behaviours;
};

struct AnimatorMachineData {
    int index = -1;
    int layer = 0;
    int parent = -1;  // -1 for a layer's root machine
    std::string fullPath;
    AnimatorTargetKind defaultKind = AnimatorTargetKind::State;
    int defaultTarget = -1;  // -1: the machine holds no state
    std::vector<AnimatorTransitionData> entryTransitions;
    std::vector<AnimatorTransitionData> exitTransitions;
    std::vector<AnimatorTransitionData> anyStateTransitions;
};

struct AnimatorLayerData {
    std::string name;
    int rootMachine = -1;
};

class AnimatorController {
public:
    static std::shared_ptr<const AnimatorController> Build(const AnimatorControllerDef& def);

    // Stable 32-bit hash of a name (FNV-1a), the id form of parameter and state names.
    static int StringToHash(std::string_view text);

    const std::string& Name() const { return name_; }

    // [SECTION] Parameters
    int ParameterCount() const { return static_cast<int>(parameters_.size()); }
    const AnimatorParameterDef& Parameter(int index) const { return parameters_[index]; }
    int FindParameter(std::string_view name) const;  // -1 when absent
    int FindParameter(int hash) const;               // -1 when absent

    // [SECTION] Layers, machines, states
    int LayerCount() const { return static_cast<int>(layers_.size()); }
    const AnimatorLayerData& Layer(int index) const { return layers_[index]; }
    int FindLayer(std::string_view name) const;  // -1 when absent
    const AnimatorMachineData& Machine(int index) const { return machines_[index]; }
    int StateCount() const { return static_cast<int>(states_.size()); }
    const AnimatorStateData& State(int index) const { return states_[index]; }
    // A state of `layer` by full path ("Base Layer.Skill.EntryState"), path within the layer
    // ("Skill.EntryState") or short name (the first such state, outer machines first). -1 if none.
    int FindState(int layer, std::string_view nameOrPath) const;
    int FindState(int layer, int hash) const;  // full-path hash, else short-name hash

private:
    std::string name_;
    std::vector<AnimatorParameterDef> parameters_;
    std::unordered_map<int, int> parameterByHash_;
    std::vector<AnimatorLayerData> layers_;
    std::vector<AnimatorMachineData> machines_;
    std::vector<AnimatorStateData> states_;
    std::unordered_map<std::string, int> stateByPath_;
    std::unordered_map<std::string, int> machineByPath_;
    std::vector<std::unordered_map<int, int>> stateByHash_;  // per layer: full-path and short hashes
    std::vector<std::unordered_map<std::string, int>> shortNameByLayer_;  // first state of each name

    friend class AnimatorControllerBuilder;
};

}  // namespace engine
