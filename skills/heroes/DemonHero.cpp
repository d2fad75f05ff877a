/*
 * Casts DemonDive on the main skill event and EvilSpiritPossession at set-up; the two particle
 * references are passed on as raw pointers that may be null.
 */
#include "skills/heroes/DemonHero.h"

#include "skills/skill/DemonDive.h"
#include "skills/skill/EvilSpiritPossession.h"

void DemonHero::SkillAttack(int index) {
    ShooterAnimHero::SkillAttack(index);
    if (!CanAttack()) return;
    if (index == 0) {
        const Skill* row = GetHeroSkillByIndex(0);
        HeroSkill::Demon::DemonDive(this, row, activeSkillEffect.Get()).Do(Aim());
    }
}

void DemonHero::HandleOtherSkill() {
    ShooterAnimHero::HandleOtherSkill();
    HeroSkill::Demon::EvilSpiritPossession(this, GetHeroSkillByIndex(1), skill2Par.Get()).Do(nullptr);
}
