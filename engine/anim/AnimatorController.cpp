/*
 * Turns a controller definition into flat tables of parameters, layers, machines and states that
 * refer to each other by index, and looks them up by name, path or hash. Build runs the builder
 * once: parameters first, then machines and states, then transitions and defaults, and last the
 * hash tables. Mistakes in a definition are logged and the faulty part is dropped or adjusted, so
 * Build still returns a controller. Lookups answer -1 when nothing matches.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <deque>

namespace engine {

namespace {

// Bool and Trigger take If and IfNot, Int takes the four comparisons, and Float takes only Greater
// and Less. An equality test on a Float therefore makes AddTransition drop the whole transition.
bool ModeFits(AnimatorConditionMode mode, AnimatorParameterType type) {
    switch (mode) {
        case AnimatorConditionMode::If:
        case AnimatorConditionMode::IfNot:
            return type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
        case AnimatorConditionMode::Greater:
        case AnimatorConditionMode::Less:
            return type == AnimatorParameterType::Float || type == AnimatorParameterType::Int;
        case AnimatorConditionMode::Equals:
        case AnimatorConditionMode::NotEqual:
            return type == AnimatorParameterType::Int;
    }
    return false;
}

}  // namespace

// Builds in two passes: first every machine and state gets its index and path (outer machines
// first, so a short name finds the outermost state), then transitions are resolved against them.
class AnimatorControllerBuilder {
public:
    explicit AnimatorControllerBuilder(AnimatorController& out) : out_(out) {}

    // The order matters: AddState resolves speed parameters, so parameters must exist first, and
    // ResolveMachine needs the paths of every layer's machines and states, so a transition may
    // name a state declared after it.
    void Run(const AnimatorControllerDef& def) {
        out_.name_ = def.name;
        for (const AnimatorParameterDef& p : def.parameters) AddParameter(p);
        out_.stateByHash_.resize(def.layers.size());
        // Sized before any layer is added, because AddState indexes it by layer.
        shortNames_.resize(def.layers.size());
        for (std::size_t l = 0; l < def.layers.size(); ++l) AddLayer(def.layers[l], static_cast<int>(l));
        for (const Pending& pending : pending_) ResolveMachine(pending);
        for (std::size_t l = 0; l < def.layers.size(); ++l) IndexHashes(static_cast<int>(l));
    }

private:
    // What the second pass needs to know about one machine. The def pointer refers into the
    // caller's definition, which must stay alive and unchanged until Run returns.
    struct Pending {
        const AnimatorStateMachineDef* def;
        int machine;
        int firstState;  // states of this machine are [firstState, firstState + def->states.size())
    };

    // The first declaration of a name wins. Parameters that are left out take no index, so later
    // ones move up.
    void AddParameter(const AnimatorParameterDef& p) {
        if (p.name.empty()) {
            LOG_ERROR("Animator controller '", out_.name_, "': a parameter without a name is left out");
            return;
        }
        int hash = AnimatorController::StringToHash(p.name);
        if (out_.parameterByHash_.count(hash)) {
            LOG_ERROR("Animator controller '", out_.name_, "': parameter '", p.name,
                      "' is declared twice (or its hash collides); the later one is left out");
            return;
        }
        // The size is read before the push_back, which makes it the index of the new element.
        out_.parameterByHash_.emplace(hash, static_cast<int>(out_.parameters_.size()));
        out_.parameters_.push_back(p);
    }

    // Paths grow from the layer's name; the root machine's own name is not used. In a layer
    // "Base", the root is "Base", its sub-machine "Move" is "Base.Move", and a state "Run" in that
    // is "Base.Move.Run".
    void AddLayer(const AnimatorLayerDef& layer, int layerIndex) {
        AnimatorLayerData data;
        data.name = layer.name;
        // Breadth first: a machine's own states get lower indices than those of its sub-machines.
        std::deque<std::pair<const AnimatorStateMachineDef*, int>> queue;  // def, parent machine
        queue.emplace_back(&layer.stateMachine, -1);
        while (!queue.empty()) {
            auto [def, parent] = queue.front();
            queue.pop_front();
            AnimatorMachineData machine;
            machine.index = static_cast<int>(out_.machines_.size());
            machine.layer = layerIndex;
            machine.parent = parent;
            // A machine is queued only by its parent, after the parent was stored, so the parent's
            // path can be read here.
            machine.fullPath = parent < 0 ? layer.name : out_.machines_[parent].fullPath + "." + def->name;
            if (parent >= 0 && def->name.empty())
                LOG_ERROR("Animator controller '", out_.name_, "': a sub-machine of '",
                          out_.machines_[parent].fullPath, "' has no name");
            if (!out_.machineByPath_.emplace(machine.fullPath, machine.index).second)
                LOG_ERROR("Animator controller '", out_.name_, "': machine path '", machine.fullPath,
                          "' is used twice");
            if (parent < 0) data.rootMachine = machine.index;
            // Taken before the machine's states are added. They all go in before the next
            // machine's, so they form one unbroken range starting here.
            Pending pending{def, machine.index, static_cast<int>(out_.states_.size())};
            for (const AnimatorStateDef& s : def->states) AddState(s, machine, layerIndex);
            out_.machines_.push_back(std::move(machine));
            pending_.push_back(pending);
            for (const AnimatorStateMachineDef& sub : def->subMachines)
                queue.emplace_back(&sub, pending.machine);
        }
        out_.layers_.push_back(std::move(data));
    }

    // Must append exactly one state per call, even for a faulty definition: ResolveMachine pairs
    // the i-th state definition with index firstState + i, and a skipped state would shift
    // transitions onto the wrong states.
    void AddState(const AnimatorStateDef& def, const AnimatorMachineData& machine, int layerIndex) {
        AnimatorStateData state;
        state.index = static_cast<int>(out_.states_.size());
        state.layer = layerIndex;
        state.machine = machine.index;
        state.name = def.name;
        state.fullPath = machine.fullPath + "." + def.name;
        state.tag = def.tag;
        state.fullPathHash = AnimatorController::StringToHash(state.fullPath);
        state.shortNameHash = AnimatorController::StringToHash(state.name);
        state.tagHash = AnimatorController::StringToHash(state.tag);
        if (def.length < 0.f)
            LOG_ERROR("Animator state '", state.fullPath, "': negative length ", def.length, " taken as none");
        // A length of zero or less becomes 1 second, so the stored length is positive.
        state.length = def.length > 0.f ? def.length : 1.f;
        state.loop = def.loop;
        state.speed = def.speed;
        if (!def.speedParameter.empty()) {
            int p = out_.FindParameter(def.speedParameter);
            if (p < 0 || out_.parameters_[p].type != AnimatorParameterType::Float)
                LOG_ERROR("Animator state '", state.fullPath, "': speed parameter '", def.speedParameter,
                          "' is not a float parameter; ignored");
            else
                state.speedParameter = p;
        }
        state.events = def.events;
        for (AnimationEventDef& e : state.events) {
            if (e.time < 0.f || e.time > state.length) {
                LOG_WARN("Animator state '", state.fullPath, "': event '", e.functionName, "' at ", e.time,
                         " s lies outside the clip (", state.length, " s); moved to its edge");
                // Clamping comes before the sort. In a 2 s clip, events at 2.7 s and 2.5 s both
                // move to 2 s, and the stable sort then keeps their declared order.
                e.time = std::clamp(e.time, 0.f, state.length);
            }
        }
        std::stable_sort(state.events.begin(), state.events.end(),
                         [](const AnimationEventDef& a, const AnimationEventDef& b) { return a.time < b.time; });
        state.behaviours = def.behaviours;
        if (def.name.empty() || def.name.find('.') != std::string::npos)
            LOG_ERROR("Animator state '", state.fullPath, "': a state name must be non-empty and without '.'");
        if (!out_.stateByPath_.emplace(state.fullPath, state.index).second)
            LOG_ERROR("Animator controller '", out_.name_, "': state path '", state.fullPath, "' is used twice");
        // emplace leaves an existing name alone, so of two states called "Run" in one layer, the
        // one added first keeps the short name.
        shortNames_[layerIndex].emplace(state.name, state.index);
        out_.states_.push_back(std::move(state));
    }

    // Fills in one machine's transitions and default. The references into machines_ and states_
    // stay valid because this pass appends to neither.
    void ResolveMachine(const Pending& pending) {
        const AnimatorStateMachineDef& def = *pending.def;
        AnimatorMachineData& machine = out_.machines_[pending.machine];
        std::string where = machine.fullPath;
        for (std::size_t i = 0; i < def.states.size(); ++i) {
            AnimatorStateData& state = out_.states_[pending.firstState + static_cast<int>(i)];
            for (const AnimatorTransitionDef& t : def.states[i].transitions)
                AddTransition(state.transitions, t, pending.machine, state.fullPath, Source::State);
        }
        // Default: a named state or sub-machine, else the first state, else the first sub-machine.
        if (!def.defaultState.empty()) {
            // A scratch result, so that a failed lookup or an Exit, which cannot be a default,
            // leaves the machine untouched for the fallback below.
            AnimatorTransitionData target;
            if (ResolveTarget(def.defaultState, pending.machine, target) && target.kind != AnimatorTargetKind::Exit) {
                machine.defaultKind = target.kind;
                machine.defaultTarget = target.target;
            } else {
                LOG_ERROR("Animator machine '", where, "': default state '", def.defaultState, "' not found");
            }
        }
        if (machine.defaultTarget < 0) {
            if (!def.states.empty()) {
                machine.defaultKind = AnimatorTargetKind::State;
                machine.defaultTarget = pending.firstState;
            } else {
                // pending_ follows the order in which machines were created, so the first match is
                // the first declared sub-machine. A machine with no states and no sub-machines
                // gets no default.
                for (const Pending& p : pending_) {
                    if (out_.machines_[p.machine].parent == pending.machine) {
                        machine.defaultKind = AnimatorTargetKind::Machine;
                        machine.defaultTarget = p.machine;
                        break;
                    }
                }
            }
        }
        for (const AnimatorTransitionDef& t : def.entryTransitions)
            AddTransition(machine.entryTransitions, t, pending.machine, where + " (entry)", Source::Entry);
        if (machine.parent >= 0) {
            // Exit destinations are looked up from the parent, since they lie outside this
            // machine: for "Base.Move", the destination "Idle" is tried as "Base.Idle" first.
            for (const AnimatorTransitionDef& t : def.exitTransitions)
                AddTransition(machine.exitTransitions, t, machine.parent, where + " (exit)", Source::Exit);
            if (!def.anyStateTransitions.empty())
                LOG_ERROR("Animator machine '", where, "': any-state transitions belong to the layer's root machine; ignored");
        } else {
            if (!def.exitTransitions.empty())
                LOG_ERROR("Animator machine '", where, "': a root machine has no exit transitions; ignored");
            for (const AnimatorTransitionDef& t : def.anyStateTransitions)
                AddTransition(machine.anyStateTransitions, t, pending.machine, where + " (any state)", Source::AnyState);
        }
    }

    // Tries the destination relative to the machine, then as a full path, and at each path a state
    // before a machine. From "Base.Move", "Run" means "Base.Move.Run", while "Base.Idle" fails as
    // "Base.Move.Base.Idle" and is then found as written. The word "Exit" is taken first, so a
    // state of that name needs a longer path such as "Base.Exit". On failure, out is unchanged.
    bool ResolveTarget(const std::string& destination, int machine, AnimatorTransitionData& out) {
        if (destination == "Exit") {
            out.kind = AnimatorTargetKind::Exit;
            return true;
        }
        const std::string relative = out_.machines_[machine].fullPath + "." + destination;
        for (const std::string* path : {&relative, &destination}) {
            // Paths of all layers share one map; the layer check keeps a transition from leading
            // into another layer.
            if (auto it = out_.stateByPath_.find(*path); it != out_.stateByPath_.end() &&
                                                         out_.states_[it->second].layer == out_.machines_[machine].layer) {
                out.kind = AnimatorTargetKind::State;
                out.target = it->second;
                return true;
            }
            if (auto it = out_.machineByPath_.find(*path); it != out_.machineByPath_.end() &&
                                                           out_.machines_[it->second].layer == out_.machines_[machine].layer) {
                out.kind = AnimatorTargetKind::Machine;
                out.target = it->second;
                return true;
            }
        }
        return false;
    }

    // A state's transitions may wait for an exit time; entry, exit and any-state transitions are
    // decided by their conditions alone. Only state and exit transitions may go to "Exit".
    enum class Source { State, Entry, Exit, AnyState };

    // Builds the transition in a local and appends it only at the end, so each early return leaves
    // the list as it was. The machine argument is the one destinations are resolved from, which
    // for exit transitions is the parent.
    void AddTransition(std::vector<AnimatorTransitionData>& into, const AnimatorTransitionDef& def, int machine,
                       const std::string& where, Source source) {
        const bool withExitTime = source == Source::State;
        AnimatorTransitionData t;
        if (!ResolveTarget(def.destination, machine, t)) {
            LOG_ERROR("Animator '", where, "': transition destination '", def.destination, "' not found; left out");
            return;
        }
        if (t.kind == AnimatorTargetKind::Exit && (source == Source::Entry || source == Source::AnyState)) {
            LOG_ERROR("Animator '", where, "': an entry or any-state transition cannot go to Exit; left out");
            return;
        }
        for (const AnimatorCondition& c : def.conditions) {
            int p = out_.FindParameter(c.parameter);
            // One bad condition drops the whole transition; dropping the condition alone would let
            // the transition pass with fewer checks than declared.
            if (p < 0) {
                LOG_ERROR("Animator '", where, "': condition on unknown parameter '", c.parameter,
                          "'; transition left out");
                return;
            }
            AnimatorParameterType type = out_.parameters_[p].type;
            if (!ModeFits(c.mode, type)) {
                LOG_ERROR("Animator '", where, "': condition kind does not fit ", AnimatorParameterTypeName(type), " parameter '",
                          c.parameter, "'; transition left out");
                return;
            }
            t.conditions.push_back({c.mode, p, type, c.threshold});
            // Lists each trigger once, however many conditions test it, and includes those tested
            // with IfNot.
            if (type == AnimatorParameterType::Trigger && std::find(t.triggers.begin(), t.triggers.end(), p) == t.triggers.end())
                t.triggers.push_back(p);
        }
        t.hasExitTime = withExitTime && def.hasExitTime;
        if (!withExitTime && def.hasExitTime)
            LOG_WARN("Animator '", where, "': exit time ignored (entry, exit and any-state transitions use conditions only)");
        if (t.hasExitTime && def.exitTime < 0.f)
            LOG_WARN("Animator '", where, "': negative exit time taken as 0");
        t.exitTime = std::max(0.f, def.exitTime);
        // Applies to state transitions only; an entry, exit or any-state transition without
        // conditions is kept.
        if (!t.hasExitTime && t.conditions.empty() && withExitTime) {
            // It would leave the state at once, at every evaluation.
            LOG_ERROR("Animator '", where, "': a transition needs an exit time or a condition; left out");
            return;
        }
        t.duration = std::max(0.f, def.duration);
        t.fixedDuration = def.fixedDuration;
        t.offset = def.offset;
        t.canTransitionToSelf = def.canTransitionToSelf;
        into.push_back(std::move(t));
    }

    // Needs two passes over the states: with every full path stored first, no short name can take
    // a hash that belongs to a full path. Among equal short names the lowest state index wins, as
    // in the name lookup.
    void IndexHashes(int layer) {
        auto& byHash = out_.stateByHash_[layer];
        for (const AnimatorStateData& s : out_.states_)
            if (s.layer == layer) byHash.emplace(s.fullPathHash, s.index);
        for (const AnimatorStateData& s : out_.states_)
            if (s.layer == layer) byHash.emplace(s.shortNameHash, s.index);  // keeps full-path entries
        // Appended rather than assigned by index, so Run must call this once per layer in
        // ascending order for the positions to match the layers.
        out_.shortNameByLayer_.push_back(std::move(shortNames_[layer]));
    }

    AnimatorController& out_;
    // One entry per machine, layer by layer and breadth first within a layer.
    std::vector<Pending> pending_;
    std::vector<std::unordered_map<std::string, int>> shortNames_;
};

std::shared_ptr<const AnimatorController> AnimatorController::Build(const AnimatorControllerDef& def) {
    auto controller = std::shared_ptr<AnimatorController>(new AnimatorController());
    // The builder is a temporary, so its pointers into def are gone once this statement ends.
    AnimatorControllerBuilder(*controller).Run(def);
    return controller;
}

// 32-bit FNV-1a over the bytes of the text, case-sensitive. The arithmetic is unsigned so that
// overflow wraps, and bytes are read as unsigned char so that values above 127 do not sign-extend.
// The result may be negative: "a" gives -468965076. A hash must therefore not be tested for being
// below zero, as an index can be.
int AnimatorController::StringToHash(std::string_view text) {
    uint32_t h = 2166136261u;
    for (unsigned char c : text) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

int AnimatorController::FindParameter(std::string_view name) const {
    int index = FindParameter(StringToHash(name));
    // Compares the name as well, so an unknown name whose hash collides with a declared parameter
    // is not mistaken for it. The overload taking a hash cannot make this check.
    return index >= 0 && parameters_[index].name == name ? index : -1;
}

int AnimatorController::FindParameter(int hash) const {
    auto it = parameterByHash_.find(hash);
    return it == parameterByHash_.end() ? -1 : it->second;
}

int AnimatorController::FindLayer(std::string_view name) const {
    for (std::size_t i = 0; i < layers_.size(); ++i)
        if (layers_[i].name == name) return static_cast<int>(i);
    return -1;
}

// Tries the text as a full path, then with the layer's name in front, then as a short name. In
// layer "Base", "Base.Move.Run" matches at the first step and "Move.Run" at the second; "Run"
// matches at the second if the root machine has such a state, otherwise at the third.
int AnimatorController::FindState(int layer, std::string_view nameOrPath) const {
    if (layer < 0 || layer >= LayerCount()) return -1;
    std::string key(nameOrPath);
    if (auto it = stateByPath_.find(key); it != stateByPath_.end() && states_[it->second].layer == layer)
        return it->second;
    if (auto it = stateByPath_.find(layers_[layer].name + "." + key);
        it != stateByPath_.end() && states_[it->second].layer == layer)
        return it->second;
    const auto& shortNames = shortNameByLayer_[layer];
    if (auto it = shortNames.find(key); it != shortNames.end()) return it->second;
    return -1;
}

// Knows only the hashes of full paths and short names. The hash of a partial path such as
// "Move.Run" is not indexed, although the overload taking text accepts that form.
int AnimatorController::FindState(int layer, int hash) const {
    if (layer < 0 || layer >= LayerCount()) return -1;
    auto it = stateByHash_[layer].find(hash);
    return it == stateByHash_[layer].end() ? -1 : it->second;
}

}  // namespace engine
