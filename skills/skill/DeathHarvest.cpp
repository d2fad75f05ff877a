/*
 * Builds an attack record from the skill row and leaves target and delivery to the caster's
 * Attack.
 */
#include "skills/skill/DeathHarvest.h"

namespace HeroSkill::Necromancer {

void DeathHarvest::Do(const ReleaseSkillParameter* /*parameter*/) {
    HeroBase* caster = heroBase.Get();
    if (!skill || caster == nullptr) return;
    caster->Attack(caster->GetSkillAttackInfo(*skill, false));
}

}  // namespace HeroSkill::Necromancer
