/*
 * Opens the sword effect at the aim point and hands it the targets and the attack record.
 */
#include "skills/skill/SwordScourge.h"

#include "battle/effects/GameEffectManager.h"
#include "skills/effects/FrostBaronSwordEffect.h"
#include "skills/skill/SkillAim.h"

namespace HeroSkill::FrostBaron {

void SwordScourge::Do(const ReleaseSkillParameter* parameter) {
    HeroBase* caster = heroBase.Get();
    // The enemy is required even when an aim record supplies the point, so an aimed cast without
    // one shows no swords.
    if (!skill || caster == nullptr || caster->enemy.Get() == nullptr) return;
    auto* swords = dynamic_cast<FrostBaronSwordEffect*>(
        GameEffectManager::Instance().ShowEffect("FrostBaronSword", SkillAim::Point(*caster, parameter), 1.f));
    if (swords == nullptr) return;
    swords->Setup(caster, caster->GetAllEnemy(), caster->GetSkillAttackInfo(*skill, false));
}

}  // namespace HeroSkill::FrostBaron
