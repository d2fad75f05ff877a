/*
 * Forwards the state's entry and per-frame hooks to the unit, keeping no data of its own.
 */
#include "battle/unit/LocationAction.h"

#include "battle/unit/HeroBase.h"

void LocationAction::Enter() { origin->OnLocation(); }
void LocationAction::Update() { origin->OnLocationIng(); }
