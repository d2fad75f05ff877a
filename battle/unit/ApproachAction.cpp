/*
 * Passes the state's frame and exit calls on to `origin`.
 */
#include "battle/unit/ApproachAction.h"

#include "battle/unit/HeroBase.h"

void ApproachAction::Update() { origin->OnApproaching(); }
void ApproachAction::Exit() { origin->OnApproachEnd(); }
