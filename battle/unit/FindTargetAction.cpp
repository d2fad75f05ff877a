/*
 * Forwards the three phases of the target search to the owning unit's virtual hooks.
 */
#include "battle/unit/FindTargetAction.h"

#include "battle/unit/HeroBase.h"

void FindTargetAction::Enter() { origin->OnStartFindTarget(); }
void FindTargetAction::Update() { origin->OnFindTarget(); }
void FindTargetAction::Exit() { origin->OnFindTargetEnd(); }
