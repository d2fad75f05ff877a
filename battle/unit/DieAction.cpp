/*
 * Turns entry into state Die into one OnDie call on the owning unit.
 */
#include "battle/unit/DieAction.h"

#include "battle/unit/HeroBase.h"

void DieAction::Enter() { origin->OnDie(); }
