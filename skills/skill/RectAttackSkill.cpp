/*
 * Tests each opponent against a rectangle fixed at the start of the cast and attacks those inside
 * it.
 */
#include "skills/skill/RectAttackSkill.h"

#include "battle/combat/CombatRangeJudge.h"
#include "engine/core/Transform.h"

namespace HeroSkill {

void RectAttackSkill::Do(const ReleaseSkillParameter* parameter) {
    HeroBase* caster = heroBase.Get();
    if (!skill || caster == nullptr) return;
    // Position and aim are read once, so a caster moved by a hit's consequences does not shift the
    // rectangle midway.
    const glm::vec3 anchor = caster->GetTransform().Position();
    const glm::vec3 direction = parameter != nullptr ? parameter->operationDirection : caster->GetTransform().Forward();
    // A local copy, so units leaving the live list during the hits do not disturb the indices.
    const HeroList opponents = caster->GetAllEnemy();
    for (std::size_t i = opponents.size(); i-- > 0;) {
        HeroBase* target = opponents[i].Get();
        if (target == nullptr) continue;
        if (!CombatRangeJudge::RectAttackJudge(anchor, target->GetTransform().Position(), direction, skill->Range,
                                               skill->Radius)) {
            continue;
        }
        caster->AttackForTarget(target, caster->GetSkillAttackInfo(*skill, false));
        if (heroBase.Get() == nullptr) return;  // a hit's consequences took the caster away
    }
}

}  // namespace HeroSkill
