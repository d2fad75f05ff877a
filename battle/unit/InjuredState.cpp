/*
 * Looks up an animator parameter's id by name, hashing it once.
 */
#include "battle/unit/InjuredState.h"

#include "engine/anim/AnimatorRuntime.h"

int InjuredState::Injured() {
    // The static is initialised on the first call; later calls reuse it.
    static const int id = engine::AnimatorRuntime::StringToHash("Injured");
    return id;
}
