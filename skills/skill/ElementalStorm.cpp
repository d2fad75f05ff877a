/*
 * Shows the wind at the aimed point and hands it caster, enemies and damage record; the effect
 * carries on from there.
 */
#include "skills/skill/ElementalStorm.h"

#include "battle/effects/GameEffectManager.h"
#include "skills/effects/ElementWind.h"
#include "skills/skill/SkillAim.h"

namespace HeroSkill::ElementMessenger {

void ElementalStorm::Do(const ReleaseSkillParameter* parameter) {
    HeroBase* caster = heroBase.Get();
    if (!skill || caster == nullptr) return;
    auto* wind = dynamic_cast<ElementWind*>(GameEffectManager::Instance().ShowEffect("element_wind", SkillAim::Point(*caster, parameter), 1.f));
    // Null when no effect was shown or when it is of another type.
    if (wind == nullptr) return;
    wind->Setup(caster, caster->GetAllEnemy(), caster->GetSkillAttackInfo(*skill, false));
}

}  // namespace HeroSkill::ElementMessenger
