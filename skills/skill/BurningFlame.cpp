/*
 * Shows the explosion, then deals the area damage at once in the same call, without waiting for
 * the effect.
 */
#include "skills/skill/BurningFlame.h"

#include <glm/geometric.hpp>
#include "battle/effects/GameEffectManager.h"
#include "skills/skill/SkillAim.h"

namespace HeroSkill::FireMagic {

void BurningFlame::Do(const ReleaseSkillParameter* parameter) {
    HeroBase* caster = heroBase.Get();
    if (!skill || caster == nullptr) return;
    const glm::vec3 point = SkillAim::Point(*caster, parameter);
    GameEffectManager::Instance().ShowEffect("FireExplode", point, 1.f);
    // A local list, so units leaving the caster's own list during the hits do not disturb the
    // walk.
    const HeroList opponents = caster->GetAllEnemy();
    for (std::size_t i = opponents.size(); i-- > 0;) {
        HeroBase* unit = opponents[i].Get();
        if (unit == nullptr) continue;
        const glm::vec3 d = unit->GetTransform().Position() - point;
        // Compares squared lengths to avoid a root: with Range 3 the limit is 9, and a unit
        // exactly on the edge is hit.
        if (glm::dot(d, d) > skill->Range * skill->Range) continue;
        caster->AttackForTarget(unit, caster->GetSkillAttackInfo(*skill, false));
        // The hit may have removed the caster, which would leave the raw pointer dangling for the
        // next unit.
        if (heroBase.Get() == nullptr) return;
    }
}

}  // namespace HeroSkill::FireMagic
