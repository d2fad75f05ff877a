/*
 * Steps an animator through the state graph of a shared, immutable controller. Setters change
 * parameters at once, while Play and CrossFade leave one pending request per layer, which the
 * layer takes up when Step next reaches it. Each layer holds a current state and, during a blend,
 * a next one; a step spends its time in slices, stopping at exit points and blend ends so that a
 * transition happens at its exact moment and the leftover time goes on in the new state.
 * Behaviours and event receivers are called in the middle of a step, so calls that would rebuild
 * the layers are refused until it ends.
 */
#include "engine/anim/AnimatorRuntime.h"

#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

constexpr int MAX_TRANSITIONS_PER_STEP = 16;  // guards against a ring of instant transitions
constexpr int MAX_MACHINE_DEPTH = 16;         // guards entry/exit chains between machines
constexpr double INF = std::numeric_limits<double>::infinity();

// The first layer (all layers when layer < 0, else just that one) holding a state of that name or hash.
template <class Key>
bool FindStateIn(const AnimatorController& controller, Key key, int layer, int& outLayer, int& outState) {
    int first = layer < 0 ? 0 : layer;
    int last = layer < 0 ? controller.LayerCount() - 1 : layer;
    for (int l = first; l <= last; ++l) {
        int s = controller.FindState(l, key);
        if (s >= 0) {
            outLayer = l;
            outState = s;
            return true;
        }
    }
    return false;
}

}  // namespace

AnimatorRuntime::AnimatorRuntime(std::shared_ptr<const AnimatorController> controller) {
    // Goes through SetController so that behaviours, parameters and layers are built the same way
    // as on a later change of controller.
    SetController(std::move(controller));
}

// Defined here, where StateMachineBehaviour.h is included, because deleting the owned behaviours
// needs their complete type.
AnimatorRuntime::~AnimatorRuntime() = default;

// [SECTION] Controller

void AnimatorRuntime::SetController(std::shared_ptr<const AnimatorController> controller) {
    // A step holds references into the layers and behaviour lists and may be inside a behaviour's
    // own callback, so replacing them now would leave it with dangling references.
    if (stepping_) {
        LOG_ERROR("Animator: the controller cannot change while the animator steps; change it outside the step");
        return;
    }
    controller_ = std::move(controller);
    behaviours_.clear();
    if (controller_) {
        // One list per state, indexed by state index. The controller is shared, so each animator
        // makes its own behaviour instances from the factories.
        behaviours_.resize(controller_->StateCount());
        for (int s = 0; s < controller_->StateCount(); ++s) {
            for (const StateMachineBehaviourFactory& make : controller_->State(s).behaviours) {
                // An empty factory, or one that returns null, adds nothing, so the lists hold no
                // null entries and the callback loops need no check.
                std::unique_ptr<StateMachineBehaviour> b = make ? make() : nullptr;
                if (b) behaviours_[s].push_back(std::move(b));
            }
        }
    }
    Reset();
}

void AnimatorRuntime::Rebind() {
    // Reset clears the layers, and a running step still refers to them.
    if (stepping_) {
        LOG_ERROR("Animator: Rebind is refused while the animator steps");
        return;
    }
    Reset();
}

// Puts parameters and layers back to their starting values. Pending requests go with the layers,
// while behaviour instances, event receivers and the step counter stay. No OnStateExit is sent for
// the states that were playing.
void AnimatorRuntime::Reset() {
    layers_.clear();
    params_.clear();
    if (!controller_) return;
    // Parameters must be filled before the layers are set up, because EnterMachine below tests
    // entry conditions against them.
    params_.resize(controller_->ParameterCount());
    for (int p = 0; p < controller_->ParameterCount(); ++p) {
        const AnimatorParameterDef& def = controller_->Parameter(p);
        params_[p].f = def.defaultFloat;
        params_[p].i = def.defaultInt;
        params_[p].b = def.defaultBool;
    }
    layers_.resize(controller_->LayerCount());
    for (int l = 0; l < controller_->LayerCount(); ++l) {
        layers_[l].current = Playing{};
        // Only picks the starting state; OnStateEnter waits for the layer's first step. Entry
        // transitions taken here already consume their triggers. A machine that leads to no state
        // gives -1, and StepLayer then skips the layer until a request names a state.
        layers_[l].current.state = EnterMachine(controller_->Layer(l).rootMachine, 0);
    }
}

// [SECTION] Parameters

int AnimatorRuntime::ResolveParam(std::string_view name, AnimatorParameterType type, const char* op) const {
    if (!controller_) {
        LOG_WARN("Animator: ", op, "('", name, "') without a controller");
        return -1;
    }
    int index = controller_->FindParameter(name);
    if (index < 0) {
        LOG_WARN("Animator '", controller_->Name(), "': ", op, ": parameter '", name, "' does not exist");
        return -1;
    }
    return CheckParam(index, type, op);
}

int AnimatorRuntime::ResolveParam(int id, AnimatorParameterType type, const char* op) const {
    if (!controller_) {
        LOG_WARN("Animator: ", op, "(", id, ") without a controller");
        return -1;
    }
    int index = controller_->FindParameter(id);
    if (index < 0) {
        LOG_WARN("Animator '", controller_->Name(), "': ", op, ": no parameter with hash ", id);
        return -1;
    }
    return CheckParam(index, type, op);
}

// GetBool also reads a trigger; every other operation needs the parameter's own kind.
int AnimatorRuntime::CheckParam(int index, AnimatorParameterType type, const char* op) const {
    AnimatorParameterType actual = controller_->Parameter(index).type;
    // The operation name matters, not just the type: SetBool also asks for Bool, but on a trigger
    // it fails here where GetBool passes.
    bool fits = actual == type || (type == AnimatorParameterType::Bool && actual == AnimatorParameterType::Trigger &&
                                   std::string_view(op) == "GetBool");
    if (!fits) {
        LOG_WARN("Animator '", controller_->Name(), "': ", op, " on ", AnimatorParameterTypeName(actual),
                 " parameter '", controller_->Parameter(index).name, "'");
        return -1;
    }
    return index;
}

// In all the setters below, a failed lookup has already been logged by ResolveParam and nothing is
// written. The getters return 0 or false in that case.
void AnimatorRuntime::SetFloat(std::string_view name, float value) {
    if (int p = ResolveParam(name, AnimatorParameterType::Float, "SetFloat"); p >= 0) params_[p].f = value;
}
void AnimatorRuntime::SetFloat(int id, float value) {
    if (int p = ResolveParam(id, AnimatorParameterType::Float, "SetFloat"); p >= 0) params_[p].f = value;
}
void AnimatorRuntime::SetInteger(std::string_view name, int value) {
    if (int p = ResolveParam(name, AnimatorParameterType::Int, "SetInteger"); p >= 0) params_[p].i = value;
}
void AnimatorRuntime::SetInteger(int id, int value) {
    if (int p = ResolveParam(id, AnimatorParameterType::Int, "SetInteger"); p >= 0) params_[p].i = value;
}
void AnimatorRuntime::SetBool(std::string_view name, bool value) {
    if (int p = ResolveParam(name, AnimatorParameterType::Bool, "SetBool"); p >= 0) params_[p].b = value;
}
void AnimatorRuntime::SetBool(int id, bool value) {
    if (int p = ResolveParam(id, AnimatorParameterType::Bool, "SetBool"); p >= 0) params_[p].b = value;
}
void AnimatorRuntime::SetTrigger(std::string_view name) {
    if (int p = ResolveParam(name, AnimatorParameterType::Trigger, "SetTrigger"); p >= 0) params_[p].b = true;
}
void AnimatorRuntime::SetTrigger(int id) {
    if (int p = ResolveParam(id, AnimatorParameterType::Trigger, "SetTrigger"); p >= 0) params_[p].b = true;
}
void AnimatorRuntime::ResetTrigger(std::string_view name) {
    if (int p = ResolveParam(name, AnimatorParameterType::Trigger, "ResetTrigger"); p >= 0) params_[p].b = false;
}
void AnimatorRuntime::ResetTrigger(int id) {
    if (int p = ResolveParam(id, AnimatorParameterType::Trigger, "ResetTrigger"); p >= 0) params_[p].b = false;
}
float AnimatorRuntime::GetFloat(std::string_view name) const {
    int p = ResolveParam(name, AnimatorParameterType::Float, "GetFloat");
    return p >= 0 ? params_[p].f : 0.f;
}
float AnimatorRuntime::GetFloat(int id) const {
    int p = ResolveParam(id, AnimatorParameterType::Float, "GetFloat");
    return p >= 0 ? params_[p].f : 0.f;
}
int AnimatorRuntime::GetInteger(std::string_view name) const {
    int p = ResolveParam(name, AnimatorParameterType::Int, "GetInteger");
    return p >= 0 ? params_[p].i : 0;
}
int AnimatorRuntime::GetInteger(int id) const {
    int p = ResolveParam(id, AnimatorParameterType::Int, "GetInteger");
    return p >= 0 ? params_[p].i : 0;
}
bool AnimatorRuntime::GetBool(std::string_view name) const {
    int p = ResolveParam(name, AnimatorParameterType::Bool, "GetBool");
    return p >= 0 && params_[p].b;
}
bool AnimatorRuntime::GetBool(int id) const {
    int p = ResolveParam(id, AnimatorParameterType::Bool, "GetBool");
    return p >= 0 && params_[p].b;
}
bool AnimatorRuntime::HasParameter(std::string_view name) const {
    // A silent probe: unlike the getters it logs nothing when the name is absent, and it accepts a
    // parameter of any type.
    return controller_ && controller_->FindParameter(name) >= 0;
}

// [SECTION] Playback requests

// Queues the request for the state on the first layer holding it (any layer when layer < 0); logs and
// drops it when none does.
void AnimatorRuntime::Enqueue(std::string_view state, int layer, const char* op, Request request) {
    int l = 0;
    if (!controller_ || !FindStateIn(*controller_, state, layer, l, request.state)) {
        LOG_WARN("Animator", controller_ ? " '" + controller_->Name() + "'" : std::string(), ": ", op, ": state '",
                 state, "' not found");
        return;
    }
    // There is one slot per layer, so a later request replaces one not yet taken up. A request
    // made during a step waits for the next step, unless its layer has not been reached yet in
    // this one.
    layers_[l].request = request;
}

void AnimatorRuntime::Enqueue(int stateHash, int layer, const char* op, Request request) {
    int l = 0;
    if (!controller_ || !FindStateIn(*controller_, stateHash, layer, l, request.state)) {
        LOG_WARN("Animator: ", op, ": no state with hash ", stateHash);
        return;
    }
    layers_[l].request = request;
}

void AnimatorRuntime::Play(std::string_view state, int layer, float normalizedTime) {
    // The -1 is a placeholder for the state index, which Enqueue fills in from the lookup before
    // it stores the request.
    Enqueue(state, layer, "Play", {RequestKind::Play, -1, normalizedTime, 0.f, false});
}

void AnimatorRuntime::Play(int stateHash, int layer, float normalizedTime) {
    Enqueue(stateHash, layer, "Play", {RequestKind::Play, -1, normalizedTime, 0.f, false});
}

void AnimatorRuntime::CrossFade(std::string_view state, float normalizedDuration, int layer, float normalizedOffset) {
    // The duration here is a fraction of the source state's length. It stays unconverted until
    // ApplyRequest, since the source is only known when the request is taken up.
    Enqueue(state, layer, "CrossFade", {RequestKind::CrossFade, -1, normalizedOffset, normalizedDuration, false});
}

void AnimatorRuntime::CrossFade(int stateHash, float normalizedDuration, int layer, float normalizedOffset) {
    Enqueue(stateHash, layer, "CrossFade", {RequestKind::CrossFade, -1, normalizedOffset, normalizedDuration, false});
}

void AnimatorRuntime::CrossFadeInFixedTime(std::string_view state, float seconds, int layer, float normalizedOffset) {
    // The final true marks the duration as seconds, so ApplyRequest uses it without scaling.
    Enqueue(state, layer, "CrossFadeInFixedTime", {RequestKind::CrossFade, -1, normalizedOffset, seconds, true});
}

void AnimatorRuntime::CrossFadeInFixedTime(int stateHash, float seconds, int layer, float normalizedOffset) {
    Enqueue(stateHash, layer, "CrossFadeInFixedTime", {RequestKind::CrossFade, -1, normalizedOffset, seconds, true});
}

// [SECTION] Step

void AnimatorRuntime::Step(float dt) {
    if (!controller_) return;
    if (stepping_) {
        LOG_ERROR("Animator '", controller_->Name(), "': Step called from inside its own step; ignored");
        return;
    }
    // While this is nonzero, nested steps, Rebind and controller changes are refused, and removed
    // receivers are only marked.
    ++stepping_;
    // Enter stamps states with this number, which lets StepLayer hold back OnStateUpdate in the
    // step that entered them.
    ++stepCount_;
    // A zero or negative dt or speed gives 0, never backward time. Such a step still applies
    // requests and enters states, but nothing moves.
    double layerDt = (dt > 0.f && speed_ > 0.f) ? static_cast<double>(dt) * speed_ : 0.0;
    for (int l = 0; l < static_cast<int>(layers_.size()); ++l) StepLayer(l, layerDt);
    --stepping_;
    // Receivers removed by callbacks were only marked; they are erased now that no loop is
    // indexing the list.
    if (receiversDirty_ && !stepping_) CompactReceivers();
}

void AnimatorRuntime::StepLayer(int layer, double dt) {
    // Comes before the checks below so that a request works on a layer that has no state yet, and
    // also in a step of zero length.
    ApplyRequest(layer);
    // The reference stays good across callbacks because the calls that rebuild layers_ are refused
    // during a step.
    LayerState& ls = layers_[layer];
    if (ls.current.state < 0) return;
    if (!ls.current.entered) Enter(layer, ls.current);
    // A step without time ends here, before any transition is tried and without OnStateUpdate.
    if (dt <= 0.0) return;

    double remaining = dt;
    int transitions = 0;
    bool evaluate = true;  // an evaluation point: the step's start, or just after a transition
    // Each round uses up part of the step. For example, with length 1, speed 1, an instant
    // transition at exit time 1 and the clip at 0.9, a step of 0.3 plays 0.1 up to the exit point,
    // switches state, and plays the remaining 0.2 in the new one.
    while (remaining > 0.0) {
        // During a blend both states advance by the same slice and no transitions are tried, so
        // only a request can cut a blend short. The slice ends where the blend does, and any time
        // left over continues in the destination alone.
        if (ls.next.state >= 0) {
            double slice = std::min(remaining, ls.transitionLength - ls.transitionElapsed);
            Advance(layer, ls.current, slice, INF);
            Advance(layer, ls.next, slice, INF);
            ls.transitionElapsed += slice;
            remaining -= slice;
            if (ls.transitionElapsed >= ls.transitionLength) {
                CompleteTransition(layer);
                evaluate = true;
            }
            continue;
        }
        if (evaluate) {
            evaluate = false;
            // The window is empty here, start and end being equal, so an exit-time transition
            // passes only if the state is fresh and one of its exit points lies exactly at its
            // current time.
            if (transitions < MAX_TRANSITIONS_PER_STEP &&
                TryTransitions(layer, ls.current.time, ls.current.time, ls.current.fresh)) {
                ++transitions;
                evaluate = true;
                continue;
            }
        }
        double from = ls.current.time;
        // Read before Advance, which clears the flag; TryTransitions needs the value that held
        // when this slice began.
        bool inclusive = ls.current.fresh;
        // Once the cap is reached the stop is infinity, so the rest of the step plays in this
        // state without further transitions and the loop ends.
        double stop = transitions < MAX_TRANSITIONS_PER_STEP ? NextExitPoint(ls.current) : INF;
        remaining -= Advance(layer, ls.current, remaining, stop);
        // Advance sets the time to the stop value itself, so reaching it is an exact comparison.
        // If no transition is taken, the state is no longer fresh and the next search looks
        // strictly past this point, so the loop moves on.
        if (ls.current.time >= stop) {
            if (TryTransitions(layer, from, ls.current.time, inclusive)) {
                ++transitions;
                evaluate = true;
            }
            continue;
        }
        break;  // the rest of the step played in this state (or the state stands still)
    }
    if (transitions >= MAX_TRANSITIONS_PER_STEP)
        LOG_WARN("Animator '", controller_->Name(), "': layer ", layer, " took ", transitions,
                 " transitions in one step; the rest of the step stays in '",
                 controller_->State(ls.current.state).fullPath, "'");

    // OnStateUpdate for the states that were already playing before this step.
    for (Playing* p : {&ls.current, &ls.next}) {
        if (p->state < 0 || !p->entered || p->enteredStep == stepCount_) continue;
        auto& list = behaviours_[p->state];
        if (list.empty()) continue;  // most states have none: no state info to work out
        AnimatorStateInfo info = Info(*p);
        for (std::size_t i = 0; i < list.size(); ++i) list[i]->OnStateUpdate(*this, info, layer);
    }
}

void AnimatorRuntime::ApplyRequest(int layer) {
    LayerState& ls = layers_[layer];
    Request request = ls.request;
    // The slot is emptied before any callback runs, so a request made by OnStateEnter or
    // OnStateExit below survives for the next step.
    ls.request = Request{};
    if (request.kind == RequestKind::None) return;
    const AnimatorStateData& target = controller_->State(request.state);

    bool blend = request.kind == RequestKind::CrossFade && ls.current.entered && request.duration > 0.f;
    if (request.kind == RequestKind::CrossFade && ls.current.entered) {
        // Crossing over from a transition in progress: its destination becomes the source.
        if (ls.next.state >= 0) {
            // The old source leaves now, because CompleteTransition, which would have sent its
            // OnStateExit, will not run for this blend. The destination keeps its time and its
            // entered mark, so it is not entered twice.
            Exit(layer, ls.current);
            ls.current = ls.next;
            ls.next = Playing{};
        }
        double duration = 0.0;
        if (blend) {
            const AnimatorStateData& source = controller_->State(ls.current.state);
            double speed = StateSpeed(source);
            // Converts a fraction of the source clip into layer seconds: 0.25 of a 2 second state
            // at speed 2 is 0.25 * 2 / 2 = 0.25 seconds. A source standing still counts as speed
            // 1, which avoids a division by zero.
            duration = request.fixed ? request.duration
                                     : request.duration * source.length / (speed > 0.0 ? speed : 1.0);
        }
        // A cross-fade of zero duration also comes this way; StartTransition completes it at once.
        StartTransition(layer, request.state, duration, request.normalizedTime);
        return;
    }
    // Play (or a cross-fade with nothing to fade from): stop what plays, start the state afresh.
    if (ls.next.state >= 0) Exit(layer, ls.next);
    // Does nothing if the layer had no state or its state was never entered. Playing the state
    // that is already current gives it an exit and then a new enter.
    Exit(layer, ls.current);
    ls.next = Playing{};
    ls.current = Playing{};
    ls.current.state = request.state;
    // From a fraction of the state to clip seconds: 0.5 in a 2 second state starts at 1.
    ls.current.time = static_cast<double>(request.normalizedTime) * target.length;
    Enter(layer, ls.current);
}

// The first exit point of `t` after `time` (at it when `inclusive`), in clip seconds; infinity
// when there is none. Every point is computed as (k + exitTime) × length with a whole k, so the
// point where a step stopped is found again exactly when the transitions are checked there.
double AnimatorRuntime::ExitPointAfter(const AnimatorTransitionData& t, const AnimatorStateData& state, double time,
                                       bool inclusive) {
    const double length = state.length;
    const double e = t.exitTime;
    auto after = [&](double point) { return point > time || (inclusive && point == time); };
    // A state that does not loop, or an exit time of 1 or more, has a single exit point: exit time
    // 1.5 on a 2 second loop is reached once, at 3 seconds, and not again on later passes.
    if (!(state.loop && e < 1.0)) return after(e * length) ? e * length : INF;
    // The division gives a first guess for the pass, and the two loops correct it for rounding and
    // for the strict or inclusive test. With length 2, exit time 0.25 and time 2.5, the guess is k
    // = 1, whose point is 2.5: inclusive keeps it, otherwise k becomes 2 and the result is 4.5.
    double k = std::max(0.0, std::floor(time / length - e));
    while (k > 0.0 && after((k - 1.0 + e) * length)) k -= 1.0;
    while (!after((k + e) * length)) k += 1.0;
    return (k + e) * length;
}

double AnimatorRuntime::NextExitPoint(const Playing& playing) const {
    const AnimatorStateData& state = controller_->State(playing.state);
    // Conditions are not looked at here. The step stops at each exit point and TryTransitions
    // tests the conditions there, with the parameters as the events fired on the way have left
    // them.
    double best = INF;
    for (const AnimatorTransitionData& t : state.transitions)
        if (t.hasExitTime) best = std::min(best, ExitPointAfter(t, state, playing.time, playing.fresh));
    return best;
}

// Evaluation point: any-state transitions first, then the state's own in order. Exit-time
// transitions count only when one of their exit points lies in the window just played.
bool AnimatorRuntime::TryTransitions(int layer, double windowStart, double windowEnd, bool inclusive) {
    LayerState& ls = layers_[layer];
    const AnimatorStateData& state = controller_->State(ls.current.state);
    const AnimatorMachineData& root = controller_->Machine(controller_->Layer(layer).rootMachine);

    // Triggers are consumed before the target is resolved, so entry and exit transitions met on
    // the way see them already spent. A target that leads to no state returns false and the search
    // goes on with the next transition, but the triggers stay spent.
    auto take = [&](const AnimatorTransitionData& t, int fromMachine) {
        ConsumeTriggers(t);
        int target = ResolveTarget(t, fromMachine, 0);
        if (target < 0) return false;
        const AnimatorStateData& source = controller_->State(ls.current.state);
        double speed = StateSpeed(source);
        // Same conversion to layer seconds as for a cross-fade request.
        double duration = t.fixedDuration ? t.duration : t.duration * source.length / (speed > 0.0 ? speed : 1.0);
        StartTransition(layer, target, duration, t.offset);
        return true;
    };

    for (const AnimatorTransitionData& t : root.anyStateTransitions) {
        if (!ConditionsHold(t)) continue;
        // Compares only direct state targets; a transition to a machine that resolves to the
        // current state is still taken.
        if (!t.canTransitionToSelf && t.kind == AnimatorTargetKind::State && t.target == ls.current.state) continue;
        // Starting from the root machine means that an Exit target enters the root again, since it
        // has no parent.
        if (take(t, root.index)) return true;
    }
    for (const AnimatorTransitionData& t : state.transitions) {
        // Skips the transition unless an exit point lies after windowStart, or at it when
        // inclusive, and no later than windowEnd.
        if (t.hasExitTime && ExitPointAfter(t, state, windowStart, inclusive) > windowEnd) continue;
        if (!ConditionsHold(t)) continue;
        if (take(t, state.machine)) return true;
    }
    return false;
}

bool AnimatorRuntime::ConditionsHold(const AnimatorTransitionData& t) const {
    // All conditions must hold, so a transition without conditions always passes.
    for (const AnimatorConditionData& c : t.conditions) {
        const ParamValue& v = params_[c.parameter];
        bool ok = false;
        switch (c.mode) {
            // Bools and triggers share the b field, so a set trigger reads as true until a
            // transition consumes it or it is reset.
            case AnimatorConditionMode::If: ok = v.b; break;
            case AnimatorConditionMode::IfNot: ok = !v.b; break;
            case AnimatorConditionMode::Greater:
                // An integer parameter is compared with the threshold unrounded, so 3 is greater
                // than 2.5.
                ok = c.type == AnimatorParameterType::Int ? v.i > c.threshold : v.f > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                ok = c.type == AnimatorParameterType::Int ? v.i < c.threshold : v.f < c.threshold;
                break;
            // Equality works on the integer value with the threshold rounded to the nearest whole
            // number: 2.6 matches 3.
            case AnimatorConditionMode::Equals: ok = v.i == static_cast<int>(std::lround(c.threshold)); break;
            case AnimatorConditionMode::NotEqual: ok = v.i != static_cast<int>(std::lround(c.threshold)); break;
        }
        if (!ok) return false;
    }
    return true;
}

void AnimatorRuntime::ConsumeTriggers(const AnimatorTransitionData& t) {
    for (int p : t.triggers) params_[p].b = false;
}

int AnimatorRuntime::ResolveTarget(const AnimatorTransitionData& t, int fromMachine, int depth) {
    // Follows a target down to a state index, or -1. Each hop into or out of a machine raises
    // depth, so machines that lead to one another in a ring end in -1 instead of recursing
    // forever.
    switch (t.kind) {
        case AnimatorTargetKind::State: return t.target;
        case AnimatorTargetKind::Machine: return EnterMachine(t.target, depth + 1);
        case AnimatorTargetKind::Exit: return ExitMachine(fromMachine, depth + 1);
    }
    return -1;
}

int AnimatorRuntime::EnterMachine(int machine, int depth) {
    if (machine < 0 || depth > MAX_MACHINE_DEPTH) return -1;
    const AnimatorMachineData& m = controller_->Machine(machine);
    for (const AnimatorTransitionData& t : m.entryTransitions) {
        if (!ConditionsHold(t)) continue;
        ConsumeTriggers(t);
        // The first entry transition that holds is final: if it resolves to no state, the result
        // is -1 and the default target is not tried.
        return ResolveTarget(t, machine, depth);
    }
    if (m.defaultTarget < 0) return -1;
    return m.defaultKind == AnimatorTargetKind::State ? m.defaultTarget : EnterMachine(m.defaultTarget, depth + 1);
}

int AnimatorRuntime::ExitMachine(int machine, int depth) {
    if (machine < 0 || depth > MAX_MACHINE_DEPTH) return -1;
    const AnimatorMachineData& m = controller_->Machine(machine);
    // The root machine has nothing to leave to, so exiting it starts it over through its entry.
    if (m.parent < 0) return EnterMachine(machine, depth + 1);
    for (const AnimatorTransitionData& t : m.exitTransitions) {
        if (!ConditionsHold(t)) continue;
        ConsumeTriggers(t);
        // Resolved from the parent's point of view, so an Exit target here leaves the parent as
        // well.
        return ResolveTarget(t, m.parent, depth);
    }
    // With no exit transition that holds, the parent is entered afresh, through its own entry
    // transitions and default.
    return EnterMachine(m.parent, depth + 1);
}

void AnimatorRuntime::StartTransition(int layer, int target, double duration, float offset) {
    LayerState& ls = layers_[layer];
    ls.next = Playing{};
    ls.next.state = target;
    ls.next.time = static_cast<double>(offset) * controller_->State(target).length;
    // The destination is entered before the source exits, even for an instant transition:
    // OnStateEnter of the new state comes first, then OnStateExit of the old one when the
    // transition completes.
    Enter(layer, ls.next);
    ls.transitionElapsed = 0.0;
    ls.transitionLength = duration;
    // An instant transition finishes here, so next is empty again and StepLayer never sees a blend
    // of zero length.
    if (duration <= 0.0) CompleteTransition(layer);
}

void AnimatorRuntime::CompleteTransition(int layer) {
    LayerState& ls = layers_[layer];
    Exit(layer, ls.current);
    // Copies the destination as it stands, with its time, entered mark and entry step, so it plays
    // on without a second OnStateEnter.
    ls.current = ls.next;
    ls.next = Playing{};
    ls.transitionElapsed = ls.transitionLength = 0.0;
}

double AnimatorRuntime::StateSpeed(const AnimatorStateData& state) const {
    double speed = state.speed;
    if (state.speedParameter >= 0) speed *= params_[state.speedParameter].f;
    // Negative speeds count as standing still: a state speed of 1 with a parameter of -0.5 gives
    // 0. The animator's own speed is not included, as Step has already scaled the time by it.
    return speed > 0.0 ? speed : 0.0;
}

// Plays `layerSeconds` of the state, or less when its clip time reaches `stopAt`; returns the
// layer seconds used. A state standing still (speed 0) uses them all without moving.
double AnimatorRuntime::Advance(int layer, Playing& playing, double layerSeconds, double stopAt) {
    const AnimatorStateData& state = controller_->State(playing.state);
    double speed = StateSpeed(state);
    // Returns before the fresh flag is cleared, so events and exit points at the starting time
    // still count once the state begins to move.
    if (speed <= 0.0) return layerSeconds;
    double from = playing.time;
    double to = from + layerSeconds * speed;
    double used = layerSeconds;
    if (stopAt < to) {
        to = stopAt;
        // Converts the shortened clip distance back to layer seconds. At speed 2 from clip time
        // 0.5, a slice of 0.5 would reach 1.5; a stop at 1 uses only 0.25 and leaves 0.25 to the
        // caller.
        used = std::max(0.0, (stopAt - from) / speed);
    }
    bool inclusive = playing.fresh;
    playing.fresh = false;
    FireEvents(layer, playing, from, to, inclusive);
    // Must follow FireEvents, which moves playing.time to each event in turn.
    playing.time = to;
    return used;
}

void AnimatorRuntime::FireEvents(int layer, Playing& playing, double from, double to, bool inclusive) {
    const AnimatorStateData& state = controller_->State(playing.state);
    if (state.events.empty()) return;
    const double length = state.length;
    // One pass more on each side than the division says, so rounding never skips a pass; the
    // window test below keeps each event to the one step that crosses it.
    double firstPass = state.loop ? std::max(0.0, std::floor(from / length) - 1.0) : 0.0;
    // A state that does not loop has only pass 0, so its events fire once even though its time
    // keeps running past the length.
    double lastPass = state.loop ? std::floor(to / length) + 1.0 : 0.0;
    for (double pass = firstPass; pass <= lastPass; pass += 1.0) {
        for (const AnimationEventDef& e : state.events) {
            // Event time counted from the start of the first pass. With length 2, an event at 0.5
            // and a slice from 2.4 to 4.6, the candidates are 0.5, 2.5, 4.5 and 6.5, and the
            // window lets 2.5 and 4.5 through.
            double at = pass * length + e.time;
            // Relies on the events being sorted by time: the later ones of this pass lie beyond
            // the window too.
            if (at > to) break;
            // An event exactly on the border between two slices belongs to the one that arrives
            // there. Only a fresh state also fires an event at its starting time.
            if (at < from || (at == from && !inclusive)) continue;
            // Lets the info built below, and queries made by the handler, show the event's own
            // moment rather than the start of the slice.
            playing.time = at;
            AnimationEvent event;
            event.def = &e;
            event.animator = this;
            event.stateInfo = Info(playing);
            event.layer = layer;
            bool received = false;
            std::size_t count = receivers_.size();  // receivers added by a handler wait for the next event
            for (std::size_t i = 0; i < count; ++i) {
                // A receiver removed by an earlier handler is still in the list during the step,
                // so the mark has to be tested on each call.
                if (receivers_[i].removed || receivers_[i].functionName != e.functionName) continue;
                received = true;
                EventHandler handler = receivers_[i].handler;  // the list may grow during the call
                handler(event);
            }
            // Warns once per function name for the life of this animator, as a looping state would
            // otherwise repeat it on every pass.
            if (!received &&
                std::find(warnedFunctions_.begin(), warnedFunctions_.end(), e.functionName) == warnedFunctions_.end()) {
                warnedFunctions_.push_back(e.functionName);
                LOG_WARN("Animator '", controller_->Name(), "': event '", e.functionName, "' of state '",
                         state.fullPath, "' has no receiver");
            }
        }
    }
}

void AnimatorRuntime::Enter(int layer, Playing& playing) {
    playing.entered = true;
    // Marks the step of entry, so OnStateUpdate begins only with the following step.
    playing.enteredStep = stepCount_;
    AnimatorStateInfo info = Info(playing);
    auto& list = behaviours_[playing.state];
    for (std::size_t i = 0; i < list.size(); ++i) list[i]->OnStateEnter(*this, info, layer);
}

void AnimatorRuntime::Exit(int layer, Playing& playing) {
    // Makes a repeated or needless call harmless: an empty slot, or a state that was never entered
    // or has already left, gets no OnStateExit.
    if (playing.state < 0 || !playing.entered) return;
    playing.entered = false;
    AnimatorStateInfo info = Info(playing);
    auto& list = behaviours_[playing.state];
    for (std::size_t i = 0; i < list.size(); ++i) list[i]->OnStateExit(*this, info, layer);
}

// [SECTION] Queries

AnimatorStateInfo AnimatorRuntime::Info(const Playing& playing) const {
    AnimatorStateInfo info;
    if (!controller_ || playing.state < 0) return info;
    const AnimatorStateData& state = controller_->State(playing.state);
    // Points into the controller's own state data, so the info must not be used after the
    // controller is gone.
    info.state = &state;
    info.length = state.length;
    // Not wrapped for loops: 2.5 means halfway through the third pass. The length is always above
    // 0, so the division is sound.
    info.normalizedTime = static_cast<float>(playing.time / state.length);
    info.speed = state.speed;
    // Speed and multiplier are reported as they are, without the clamp to 0 that StateSpeed
    // applies for playback.
    info.speedMultiplier = state.speedParameter >= 0 ? params_[state.speedParameter].f : 1.f;
    info.loop = state.loop;
    info.fullPathHash = state.fullPathHash;
    info.shortNameHash = state.shortNameHash;
    info.tagHash = state.tagHash;
    return info;
}

int AnimatorRuntime::LayerCount() const {
    return controller_ ? controller_->LayerCount() : 0;
}

int AnimatorRuntime::GetLayerIndex(std::string_view name) const {
    return controller_ ? controller_->FindLayer(name) : -1;
}

AnimatorStateInfo AnimatorRuntime::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return {};
    return Info(layers_[layer].current);
}

AnimatorStateInfo AnimatorRuntime::GetNextAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return {};
    // Outside a transition the next slot has no state, so Info returns an empty result.
    return Info(layers_[layer].next);
}

bool AnimatorRuntime::IsInTransition(int layer) const {
    return layer >= 0 && layer < static_cast<int>(layers_.size()) && layers_[layer].next.state >= 0;
}

bool AnimatorRuntime::HasState(int layer, int stateHash) const {
    return controller_ && controller_->FindState(layer, stateHash) >= 0;
}

// [SECTION] Receivers

uint64_t AnimatorRuntime::AddEventReceiver(std::string functionName, EventHandler handler, const void* owner) {
    if (!handler) {
        LOG_WARN("Animator: an empty receiver for '", functionName, "' is ignored");
        // The caller gets 0 in place of an id when the receiver is refused.
        return 0;
    }
    uint64_t id = nextReceiverId_++;
    // Receivers of the same function are called in the order they were added.
    receivers_.push_back({id, std::move(functionName), std::move(handler), owner});
    return id;
}

void AnimatorRuntime::RemoveEventReceiver(uint64_t id) {
    for (Receiver& r : receivers_)
        if (r.id == id) r.removed = true;
    receiversDirty_ = true;
    if (!stepping_) CompactReceivers();
}

void AnimatorRuntime::RemoveEventReceivers(const void* owner) {
    for (Receiver& r : receivers_)
        if (r.owner == owner) r.removed = true;
    receiversDirty_ = true;
    if (!stepping_) CompactReceivers();
}

void AnimatorRuntime::CompactReceivers() {
    // Must run outside a step: erasing shifts the indices FireEvents relies on. The order of the
    // remaining receivers is kept.
    std::erase_if(receivers_, [](const Receiver& r) { return r.removed; });
    receiversDirty_ = false;
}

// [SECTION] AnimatorStateInfo

namespace {
// Gives the getters below something lasting to refer to when the info has no state, as they return
// by reference.
const std::string EMPTY;
}

bool AnimatorStateInfo::IsName(std::string_view nameOrFullPath) const {
    // The whole name or the whole full path must match; an info without a state matches nothing.
    return state && (state->name == nameOrFullPath || state->fullPath == nameOrFullPath);
}

bool AnimatorStateInfo::IsTag(std::string_view tag) const {
    return state && state->tag == tag;
}

const std::string& AnimatorStateInfo::Name() const {
    return state ? state->name : EMPTY;
}

const std::string& AnimatorStateInfo::FullPath() const {
    return state ? state->fullPath : EMPTY;
}

const std::string& AnimatorStateInfo::Tag() const {
    return state ? state->tag : EMPTY;
}

}  // namespace engine
