/*
 * Builds one attack record from the skill row and hands it to the caster's own Attack, naming no
 * target here.
 */
#include "skills/skill/GunfireNegotiation.h"

namespace HeroSkill::NavyLeader {

void GunfireNegotiation::Do(const ReleaseSkillParameter* /*parameter*/) {
    HeroBase* caster = heroBase.Get();
    if (!skill || caster == nullptr) return;
    caster->Attack(caster->GetSkillAttackInfo(*skill, false));
}

}  // namespace HeroSkill::NavyLeader
