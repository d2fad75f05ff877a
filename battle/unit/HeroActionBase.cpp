/*
 * Connects state changes to unit behaviour: each body passes one phase to a virtual hook of the
 * owning unit, so a unit subclass changes behaviour without new action classes. Phases not
 * forwarded keep the empty base body.
 */
#include "battle/unit/HeroActionBase.h"

#include "battle/unit/HeroBase.h"

void ApproachAction::Update() { origin->OnApproaching(); }
void ApproachAction::Exit() { origin->OnApproachEnd(); }

void FindTargetAction::Enter() { origin->OnStartFindTarget(); }
void FindTargetAction::Update() { origin->OnFindTarget(); }
void FindTargetAction::Exit() { origin->OnFindTargetEnd(); }

void MoveAction::Enter() { origin->OnStartMove(); }
void MoveAction::Update() { origin->OnMoving(); }
void MoveAction::Exit() { origin->OnMovedEnd(); }

void AttackAction::Enter() { origin->OnAttackEnter(); }
void AttackAction::Update() { origin->OnAttacking(); }
void AttackAction::Exit() { origin->OnAttackEnd(); }

// The outcome states act once on entry and forward no per-frame work.
void WiningAction::Enter() { origin->OnWining(); }
void LoseAction::Enter() { origin->OnLoser(); }
void DieAction::Enter() { origin->OnDie(); }

void LocationAction::Enter() { origin->OnLocation(); }
void LocationAction::Update() { origin->OnLocationIng(); }
