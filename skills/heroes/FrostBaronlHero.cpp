/*
 * Sends skill index 0 to SwordScourge and index 1 to FrostBlade, looking the row up anew for each
 * cast; other indexes get only the base handling.
 */
#include "skills/heroes/FrostBaronlHero.h"

#include "skills/skill/FrostBlade.h"
#include "skills/skill/SwordScourge.h"

void FrostBaronlHero::SkillAttack(int index) {
    AnimHeroBase::SkillAttack(index);
    if (!CanAttack()) return;
    if (index == 0) {
        const Skill* row = GetHeroSkillByIndex(0);
        HeroSkill::FrostBaron::SwordScourge(this, row).Do(Aim());
    } else if (index == 1) {
        const Skill* row = GetHeroSkillByIndex(1);
        HeroSkill::FrostBaron::FrostBlade(this, row).Do(Aim());
    }
}

void FrostBaronlHero::HandleOtherSkill() {
    AnimHeroBase::HandleOtherSkill();
    CreateSkillPerformerBySkillId(2);
}
