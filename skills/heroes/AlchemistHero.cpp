/*
 * Adds the Alchemist's two skills on top of the base hero's handling, which runs first in both
 * methods.
 */
#include "skills/heroes/AlchemistHero.h"

#include "skills/skill/AlchemyBody.h"
#include "skills/skill/AlchemyPoison.h"

void AlchemistHero::SkillAttack(int index) {
    AnimHeroBase::SkillAttack(index);
    // Tested after the base call, so the poison depends on the state that call leaves.
    if (!CanAttack()) return;
    if (index == 0) {
        const Skill* row = GetHeroSkillByIndex(0);
        if (row == nullptr) return;
        HeroSkill::AlchemyPoison(this, row).Do(Aim());
    }
}

void AlchemistHero::HandleOtherSkill() {
    AnimHeroBase::HandleOtherSkill();
    if (const Skill* row = GetHeroSkillByIndex(1)) HeroSkill::AlchemyBody(this, row, alchemyBodyEffect.Get()).Do(Aim());
}
