/*
 * Delegates entry, frame and exit hooks to the unit, so this class holds no movement data.
 */
#include "battle/unit/MoveAction.h"

#include "battle/unit/HeroBase.h"

void MoveAction::Enter() { origin->OnStartMove(); }
void MoveAction::Update() { origin->OnMoving(); }
// origin must still refer to a unit when the state is left.
void MoveAction::Exit() { origin->OnMovedEnd(); }
