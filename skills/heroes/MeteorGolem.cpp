/*
 * Hits the current enemy at 1.5 times the unit's common attack value: 80 becomes 120.
 */
#include "skills/heroes/MeteorGolem.h"

#include "skills/heroes/StrongAttack.h"

void MeteorGolem::SkillAttack(int index) {
    AnimHeroBase::SkillAttack(index);
    if (!CanAttack()) return;
    if (index == 0) {
        if (enemy.Get() == nullptr) return;
        StrongAttack::Hit(*this, 1.5f);
    }
}
