/*
 * Gets a shell from the effect manager, arms it with targets and a damage record, and launches it;
 * flight and poison are the shell's work.
 */
#include "skills/skill/AlchemyPoison.h"

#include "battle/effects/GameEffectManager.h"
#include "skills/effects/VenomLauncherPoint.h"
#include "skills/skill/SkillAim.h"

namespace HeroSkill {

void AlchemyPoison::Do(const ReleaseSkillParameter* parameter) {
    HeroBase* caster = heroBase.Get();
    if (!skill || caster == nullptr) return;
    BaseEffect* shown = GameEffectManager::Instance().ShowEffect("VenomLauncherPoint", caster->Center(), 1.f);
    auto* shell = dynamic_cast<VenomLauncherPoint*>(shown);
    if (shell == nullptr) return;
    // Setup precedes Play so that the shell knows its caster, enemies and damage before it flies.
    shell->Setup(caster, caster->GetAllEnemy(), caster->GetSkillAttackInfo(*skill, false));
    shell->Play(SkillAim::Point(*caster, parameter), skill->Range, skill->Duration);
}

}  // namespace HeroSkill
