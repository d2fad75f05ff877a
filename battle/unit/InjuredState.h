#pragma once
// [SECTION] Stagger marker inside the animator
// Attached to a unit's stagger states; its enter and exit do nothing. The animator parameter "Injured"
// belongs to the same states.

#include "engine/anim/StateMachineBehaviour.h"

class InjuredState : public engine::StateMachineBehaviour {
public:
    static int Injured();  // the parameter id of "Injured"
};
