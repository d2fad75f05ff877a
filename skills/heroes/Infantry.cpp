/*
 * Strikes the current enemy with a common attack scaled by 1.5, so an attack value of 100 goes out
 * as 150.
 */
#include "skills/heroes/Infantry.h"

#include "skills/heroes/StrongAttack.h"

void Infantry::SkillAttack(int index) {
    AnimHeroBase::SkillAttack(index);
    if (!CanAttack()) return;
    if (index == 0) {
        if (enemy.Get() == nullptr) return;
        StrongAttack::Hit(*this, 1.5f);
    }
}

void Infantry::HandleOtherSkill() {
    CreateSkillPerformerBySkillId(2);
}
