#pragma once
// [SECTION] State behaviours
// Code attached to animator states. Each animator makes its own instances from the factories in
// AnimatorStateDef::behaviours, so a behaviour may cache what it finds (its listener, its unit).
// Calls arrive during the animator's step:
// - OnStateEnter when the state starts to play: at Play, or at the start of a transition into it;
// - OnStateUpdate once per step with time passing, except the step the state was entered in;
// - OnStateExit when it stops: at Play of another state (or of itself), or when a transition
//   out of it completes. A state re-entered by Play exits and enters again.
// The animator may be changed from inside the calls (parameters, Play, CrossFade); Play and
// CrossFade take effect at the next step.

#include "engine/anim/AnimatorTypes.h"

namespace engine {

class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;

    virtual void OnStateEnter(AnimatorRuntime& animator, const AnimatorStateInfo& state, int layer) {
        (void)animator, (void)state, (void)layer;
    }
    virtual void OnStateUpdate(AnimatorRuntime& animator, const AnimatorStateInfo& state, int layer) {
        (void)animator, (void)state, (void)layer;
    }
    virtual void OnStateExit(AnimatorRuntime& animator, const AnimatorStateInfo& state, int layer) {
        (void)animator, (void)state, (void)layer;
    }
};

// Factory helper: `Behaviour<AnimStateListener>()` for AnimatorStateDef::behaviours.
template <class T, class... Args>
StateMachineBehaviourFactory Behaviour(Args... args) {
    return [args...]() -> std::unique_ptr<StateMachineBehaviour> { return std::make_unique<T>(args...); };
}

}  // namespace engine
