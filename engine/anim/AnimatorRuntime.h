#pragma once
// [SECTION] Animator runtime
// Plays an AnimatorController: one state machine per layer, parameters, clip events and state
// behaviours. It knows nothing of scene objects or frames: the owner calls Step(dt) (the Animator
// component does so in the engine's animation phase).
//
// Order inside Step, per layer:
//   1. a Play or CrossFade asked since the last step takes effect (the last request wins);
//   2. time advances; clip events fire as their times are crossed, pass after pass, so a large
//      step that covers several loops fires every pass's events in order; transitions are taken
//      where they become due (conditions at the step's start and after each transition, exit
//      times where crossed), and the rest of the step is played in the new state;
//   3. state behaviours get OnStateUpdate.
// A step that passes no time (dt 0, speed 0) does only 1: the animator is frozen.
// Transitions chain within a step (the destination of an instant transition is evaluated at once);
// a layer takes at most 16 in one step, then plays the rest of the step where it stands.
// Behaviour and event calls may set parameters and ask for Play/CrossFade (next step), but must
// not call Step, SetController or Rebind (refused with an error).

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorTypes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Animator;
class StateMachineBehaviour;

class AnimatorRuntime {
public:
    using EventHandler = std::function<void(const AnimationEvent&)>;

    explicit AnimatorRuntime(std::shared_ptr<const AnimatorController> controller = nullptr);
    ~AnimatorRuntime();
    AnimatorRuntime(const AnimatorRuntime&) = delete;
    AnimatorRuntime& operator=(const AnimatorRuntime&) = delete;

    static int StringToHash(std::string_view text) { return AnimatorController::StringToHash(text); }

    // [SECTION] Controller
    // Replaces the controller and starts over (default states, default parameter values). Refused
    // with an error while the runtime is stepping.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& Controller() const { return controller_; }
    // Back to the default states and parameter values; behaviours keep their instances.
    void Rebind();

    // [SECTION] Parameters (unknown names and wrong kinds log a warning and do nothing / return 0)
    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    void SetInteger(std::string_view name, int value);
    void SetInteger(int id, int value);
    void SetBool(std::string_view name, bool value);
    void SetBool(int id, bool value);
    void SetTrigger(std::string_view name);  // stays set until a transition consumes it
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int id);
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    int GetInteger(std::string_view name) const;
    int GetInteger(int id) const;
    bool GetBool(std::string_view name) const;  // also reads a trigger
    bool GetBool(int id) const;
    bool HasParameter(std::string_view name) const;

    // [SECTION] Playback
    // Play jumps to a state at `normalizedTime` (0 = its start); playing the state already
    // playing restarts it (exit and enter behaviours run again). CrossFade blends into the state
    // over `normalizedDuration` of the current state's length (CrossFadeInFixedTime: seconds);
    // a duration of 0 switches at once. `layer` -1 takes the first layer that has the state.
    // States are named by full path ("Base Layer.Skill.EntryState"), path within the layer,
    // short name, or their hash. Unknown states log a warning. All take effect at the next step.
    void Play(std::string_view state, int layer = -1, float normalizedTime = 0.f);
    void Play(int stateHash, int layer = -1, float normalizedTime = 0.f);
    void CrossFade(std::string_view state, float normalizedDuration, int layer = -1, float normalizedOffset = 0.f);
    void CrossFade(int stateHash, float normalizedDuration, int layer = -1, float normalizedOffset = 0.f);
    void CrossFadeInFixedTime(std::string_view state, float seconds, int layer = -1, float normalizedOffset = 0.f);
    void CrossFadeInFixedTime(int stateHash, float seconds, int layer = -1, float normalizedOffset = 0.f);

    // Advances by dt seconds (already scaled as the owner wants) times Speed().
    void Step(float dt);

    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }  // below 0 plays as 0

    // [SECTION] State queries
    int LayerCount() const;
    int GetLayerIndex(std::string_view name) const;  // -1 when absent
    // The state playing on the layer; during a transition, its source. Before the first step,
    // the default state at time 0. Invalid info for a bad layer or a layer without states.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;  // the transition's destination
    bool IsInTransition(int layer) const;
    bool HasState(int layer, int stateHash) const;

    // [SECTION] Clip events
    // Receivers are called by function name, in the order added; an event without receiver logs
    // a warning once per function name. `owner` only groups receivers for RemoveEventReceivers.
    uint64_t AddEventReceiver(std::string functionName, EventHandler handler, const void* owner = nullptr);
    void RemoveEventReceiver(uint64_t id);
    void RemoveEventReceivers(const void* owner);

    // [SECTION] Behaviours
    template <class T>
    T* GetBehaviour() const {
        for (const auto& perState : behaviours_)
            for (const auto& b : perState)
                if (auto* t = dynamic_cast<T*>(b.get())) return t;
        return nullptr;
    }

    // The component that steps this runtime, or null for a runtime used on its own.
    Animator* Host() const { return host_; }

protected:
    void SetHost(Animator* host) { host_ = host; }

private:
    struct Playing {
        int state = -1;
        double time = 0.0;      // clip seconds since the state started (grows past the length)
        bool fresh = true;      // nothing played yet: events and exit points at `time` count
        bool entered = false;   // OnStateEnter has run
        int enteredStep = -1;   // the step number it was entered in
    };
    enum class RequestKind { None, Play, CrossFade };
    struct Request {
        RequestKind kind = RequestKind::None;
        int state = -1;
        float normalizedTime = 0.f;
        float duration = 0.f;
        bool fixed = false;
    };
    struct LayerState {
        Playing current;
        Playing next;           // state -1 when not in transition
        double transitionLength = 0.0;   // layer seconds
        double transitionElapsed = 0.0;
        Request request;
    };
    struct ParamValue {
        float f = 0.f;
        int i = 0;
        bool b = false;
    };
    struct Receiver {
        uint64_t id;
        std::string functionName;
        EventHandler handler;
        const void* owner;
        bool removed = false;
    };

    void Reset();
    int ResolveParam(std::string_view name, AnimatorParameterType type, const char* op) const;
    int ResolveParam(int id, AnimatorParameterType type, const char* op) const;
    int CheckParam(int index, AnimatorParameterType type, const char* op) const;
    void Enqueue(std::string_view state, int layer, const char* op, Request request);  // request.state filled in
    void Enqueue(int stateHash, int layer, const char* op, Request request);

    void StepLayer(int layer, double dt);
    void ApplyRequest(int layer);
    bool TryTransitions(int layer, double windowStart, double windowEnd, bool inclusive);
    double NextExitPoint(const Playing& playing) const;
    static double ExitPointAfter(const AnimatorTransitionData& t, const AnimatorStateData& state, double time,
                                 bool inclusive);
    bool ConditionsHold(const AnimatorTransitionData& t) const;
    void ConsumeTriggers(const AnimatorTransitionData& t);
    int ResolveTarget(const AnimatorTransitionData& t, int fromMachine, int depth);
    int EnterMachine(int machine, int depth);
    int ExitMachine(int machine, int depth);
    void StartTransition(int layer, int target, double duration, float offset);
    void CompleteTransition(int layer);
    double Advance(int layer, Playing& playing, double layerSeconds, double stopAt);
    void FireEvents(int layer, Playing& playing, double from, double to, bool inclusive);
    double StateSpeed(const AnimatorStateData& state) const;
    void Enter(int layer, Playing& playing);
    void Exit(int layer, Playing& playing);
    AnimatorStateInfo Info(const Playing& playing) const;
    void CompactReceivers();

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<LayerState> layers_;
    std::vector<ParamValue> params_;
    std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours_;  // per state
    std::vector<Receiver> receivers_;
    std::vector<std::string> warnedFunctions_;
    uint64_t nextReceiverId_ = 1;
    float speed_ = 1.f;
    int stepCount_ = 0;
    int stepping_ = 0;
    bool receiversDirty_ = false;
    Animator* host_ = nullptr;
};

}  // namespace engine
