/*
 * Maps a state number to fixed text for logs; the returned pointers are string literals, so
 * callers neither free them nor copy them to keep them.
 */
#include "battle/unit/ERoleState.h"

const char* ERoleStateName(ERoleState state) {
    switch (state) {
        case ERoleState::None: return "None";
        case ERoleState::Approach: return "Approach";
        case ERoleState::FindTarget: return "FindTarget";
        case ERoleState::Moving: return "Moving";
        case ERoleState::Attacking: return "Attacking";
        case ERoleState::InSkill: return "InSkill";
        case ERoleState::Wining: return "Wining";
        case ERoleState::Loser: return "Loser";
        case ERoleState::Die: return "Die";
        case ERoleState::End: return "End";
        case ERoleState::LocationIng: return "LocationIng";
    }
    // Reached when a number cast to ERoleState matches no enumerator, for example 11.
    return "ERoleState(?)";
}
