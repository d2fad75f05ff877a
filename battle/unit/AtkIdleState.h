#pragma once
// [SECTION] Attack pacing inside the animator
// Attached to a unit's animator states. Entering the state named "Idle" raises the bool "AtkIdle" at once
// and lowers it again 1 / AtkSpeed seconds of scaled game time later (AtkSpeed read from the unit's sheet
// at that moment); the animator's transitions use it to keep the unit idle between attacks. The delay
// runs as a routine on the unit's animation wrapper, so it stops with the wrapper.

#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Ref.h"

class HeroAnimBase;

class AtkIdleState : public engine::StateMachineBehaviour {
public:
    static int AtkIdle();  // the parameter id of "AtkIdle"

    void OnStateEnter(engine::AnimatorRuntime& animator, const engine::AnimatorStateInfo& state, int layer) override;

private:
    engine::Ref<HeroAnimBase> hero;  // found on the animator's object at first use
};
