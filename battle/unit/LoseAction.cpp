/*
 * Passes the state's entry to the unit; the other hooks stay inherited.
 */
#include "battle/unit/LoseAction.h"

#include "battle/unit/HeroBase.h"

void LoseAction::Enter() { origin->OnLoser(); }
