/*
 * Passes the state's entry to the unit and overrides no other hook.
 */
#include "battle/unit/WiningAction.h"

#include "battle/unit/HeroBase.h"

void WiningAction::Enter() { origin->OnWining(); }
