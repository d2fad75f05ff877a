#pragma once
// [SECTION] Unit states
// The states of a unit's state machine. Numbers are fixed. Nothing in the battle enters InSkill; a unit
// asked to enter it behaves as in None (and the action manager logs it).

#include <cstdint>

enum class ERoleState : int32_t {
    None = 0,
    Approach = 1,
    FindTarget = 2,
    Moving = 3,
    Attacking = 4,
    InSkill = 5,
    Wining = 6,
    Loser = 7,
    Die = 8,
    End = 9,
    LocationIng = 10,
};

// "Approach", "FindTarget", ...; "ERoleState(?)" for a number without a name.
const char* ERoleStateName(ERoleState state);
