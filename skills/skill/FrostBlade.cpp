/*
 * Builds an attack record from the skill row and passes it to the caster's Attack, which handles
 * the target.
 */
#include "skills/skill/FrostBlade.h"

namespace HeroSkill::FrostBaron {

void FrostBlade::Do(const ReleaseSkillParameter* /*parameter*/) {
    HeroBase* caster = heroBase.Get();
    if (!skill || caster == nullptr) return;
    caster->Attack(caster->GetSkillAttackInfo(*skill, false));
}

}  // namespace HeroSkill::FrostBaron
