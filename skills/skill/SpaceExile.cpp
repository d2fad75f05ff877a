/*
 * Scans the opposing side once for the strongest attacker and puts a timed sleep on it.
 */
#include "skills/skill/SpaceExile.h"

#include <memory>
#include "battle/services/HandleBuffHelper.h"
#include "skills/buffs/Buffs.h"
#include "skills/skill/SkillLists.h"

namespace HeroSkill {

void SpaceExile::Do(const ReleaseSkillParameter* /*parameter*/) {
    HeroBase* caster = heroBase.Get();
    if (!skill || caster == nullptr) return;
    HeroBase* chosen = nullptr;
    for (const engine::Ref<HeroBase>& ref : SkillLists::Opposing(*caster)) {
        HeroBase* unit = ref.Get();
        // Strictly greater keeps the first of equals: with attacks 50, 80, 80 the second unit is
        // chosen and the third does not replace it.
        if (unit != nullptr && (chosen == nullptr || unit->Atk() > chosen->Atk())) chosen = unit;
    }
    if (chosen == nullptr) return;
    HandleBuffHelper::AddBuff(chosen, std::make_shared<Buff::Derived::SleepDeBuff>(0.f, DurationType::LimitTime, skill->BuffDuration));
}

}  // namespace HeroSkill
