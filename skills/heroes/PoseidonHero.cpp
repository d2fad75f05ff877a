/*
 * Casts BigWaveMoment or Preemptive by skill index, and asks for the secondary release itself
 * during set-up instead of creating a performer.
 */
#include "skills/heroes/PoseidonHero.h"

#include "skills/skill/BigWaveMoment.h"
#include "skills/skill/Preemptive.h"

void PoseidonHero::SkillAttack(int index) {
    AnimHeroBase::SkillAttack(index);
    if (!CanAttack()) return;
    if (index == 0) {
        const Skill* row = GetHeroSkillByIndex(0);
        HeroSkill::Poseidon::BigWaveMoment(this, row).Do(Aim());
    } else if (index == 1) {
        const Skill* row = GetHeroSkillByIndex(1);
        HeroSkill::Poseidon::Preemptive(this, row).Do(Aim());
    }
}

void PoseidonHero::HandleOtherSkill() {
    AnimHeroBase::HandleOtherSkill();
    // Id 2 is the skill handled as index 1 above.
    ReleaseSkillById(2, true, nullptr);
}
