/*
 * Walks a local copy of the enemy list backwards, and hits and stuns each unit that passes the
 * rectangle test.
 */
#include "skills/skill/Havoc.h"

#include <memory>
#include "battle/combat/CombatRangeJudge.h"
#include "battle/services/HandleBuffHelper.h"
#include "engine/core/Transform.h"
#include "skills/buffs/Buffs.h"

namespace HeroSkill::WuKong {

void Havoc::Do(const ReleaseSkillParameter* /*parameter*/) {
    HeroBase* caster = heroBase.Get();
    if (!skill || caster == nullptr) return;
    const glm::vec3 anchor = caster->GetTransform().Position();
    const glm::vec3 forward = caster->GetTransform().Forward();
    const HeroList opponents = caster->GetAllEnemy();
    // The test comes before the decrement, so the unsigned index never wraps in the body: three
    // entries give 2, 1, 0, and an empty list gives none.
    for (std::size_t i = opponents.size(); i-- > 0;) {
        HeroBase* unit = opponents[i].Get();
        if (unit == nullptr) continue;
        if (!CombatRangeJudge::RectAttackJudge(anchor, unit->GetTransform().Position(), forward, skill->Range, skill->Radius)) continue;
        caster->AttackForTarget(unit, caster->GetSkillAttackInfo(*skill, false));
        // The hit may have removed the unit, so its Ref is read again before the stun.
        if (HeroBase* still = opponents[i].Get()) {
            HandleBuffHelper::AddBuff(still, std::make_shared<Buff::DeBuff::StunDeBuff>(0.f, DurationType::LimitTime, 2.f));
        }
        // The caster can vanish the same way, and the next round would dereference it.
        caster = heroBase.Get();
        if (caster == nullptr) return;
    }
}

}  // namespace HeroSkill::WuKong
