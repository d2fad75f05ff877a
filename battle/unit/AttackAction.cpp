/*
 * Relays the state's entry, frame and exit calls to `origin`.
 */
#include "battle/unit/AttackAction.h"

#include "battle/unit/HeroBase.h"

void AttackAction::Enter() { origin->OnAttackEnter(); }
void AttackAction::Update() { origin->OnAttacking(); }
void AttackAction::Exit() { origin->OnAttackEnd(); }
