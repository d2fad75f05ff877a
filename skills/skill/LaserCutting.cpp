/*
 * Spawns a laser effect at the caster, turns it along the aim and hands it the skill row and an
 * attack record, leaving the targets to the effect.
 */
#include "skills/skill/LaserCutting.h"

#include "battle/effects/GameEffectManager.h"
#include "engine/core/Transform.h"
#include "skills/effects/MachinistLaserEffect.h"
#include "skills/skill/SkillAim.h"

namespace HeroSkill::Machinist {

void LaserCutting::Do(const ReleaseSkillParameter* parameter) {
    HeroBase* caster = heroBase.Get();
    if (!skill || caster == nullptr) return;
    BaseEffect* shown = GameEffectManager::Instance().ShowEffect("MachinistLaserEffect", caster->GetTransform().Position(), 1.f);
    auto* laser = dynamic_cast<MachinistLaserEffect*>(shown);
    // Covers both no effect at all and an effect of another type.
    if (laser == nullptr) return;
    const glm::vec3 direction = SkillAim::Direction(*caster, parameter);
    // LookAt takes a point, not a direction, so the aim is added to the laser's own position.
    laser->GetTransform().LookAt(laser->GetTransform().Position() + direction);
    laser->AttackTarget(caster, parameter, *skill, caster->GetSkillAttackInfo(*skill, false));
}

}  // namespace HeroSkill::Machinist
