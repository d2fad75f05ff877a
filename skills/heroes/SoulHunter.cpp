/*
 * Hits the current enemy with double the unit's common attack value: 100 becomes 200.
 */
#include "skills/heroes/SoulHunter.h"

#include "skills/heroes/StrongAttack.h"

void SoulHunter::SkillAttack(int index) {
    AnimHeroBase::SkillAttack(index);
    if (!CanAttack()) return;
    if (index == 0) {
        if (enemy.Get() == nullptr) return;
        StrongAttack::Hit(*this, 2.f);
    }
}
