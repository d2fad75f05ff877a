/*
 * Gathers the units around the caster first, then strikes and stuns them one by one. Do works from
 * the `enemies` member that GetEnemies refills, and handles are read again between steps because a
 * hit can change who is still there.
 */
#include "skills/skill/VolleyMoment.h"

#include <memory>
#include <glm/geometric.hpp>
#include "battle/services/HandleBuffHelper.h"
#include "engine/core/Transform.h"
#include "skills/buffs/Buffs.h"
#include "skills/skill/SkillLists.h"

namespace HeroSkill::NavyLeader {

HeroList VolleyMoment::GetEnemies() {
    enemies.clear();
    HeroBase* caster = heroBase.Get();
    if (!skill || caster == nullptr) return enemies;
    const HeroList snapshot = SkillLists::Opposing(*caster);
    for (const engine::Ref<HeroBase>& ref : snapshot) {
        HeroBase* unit = ref.Get();
        if (unit == nullptr) continue;
        const glm::vec3 d = unit->GetTransform().Position() - caster->GetTransform().Position();
        // Comparing squares avoids a square root: with Range 5, an offset of (3, 0, 4) gives 25 <=
        // 25, so the edge counts as inside.
        if (glm::dot(d, d) <= skill->Range * skill->Range) enemies.push_back(ref);
    }
    return enemies;
}

void VolleyMoment::Do(const ReleaseSkillParameter* /*parameter*/) {
    if (!skill || heroBase.Get() == nullptr) return;
    GetEnemies();
    for (const engine::Ref<HeroBase>& ref : enemies) {
        // Read anew for each target; once the caster is gone, the remaining targets are left
        // alone.
        HeroBase* caster = heroBase.Get();
        if (caster == nullptr) return;
        if (HeroBase* unit = ref.Get()) caster->AttackForTarget(unit, caster->GetSkillAttackInfo(*skill, false));
        // The attack may have removed the unit, so the earlier pointer is not reused for the stun.
        if (HeroBase* still = ref.Get()) {
            HandleBuffHelper::AddBuff(still, std::make_shared<Buff::DeBuff::StunDeBuff>(0.f, DurationType::LimitTime, 2.f));
        }
    }
}

}  // namespace HeroSkill::NavyLeader
