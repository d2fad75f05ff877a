/*
 * Hands a non-expiring defence buff to each unit in the list returned by GetAllHeroesAndSoldiers.
 */
#include "skills/skill/PowerOfNineCows.h"

#include <memory>
#include "battle/services/HandleBuffHelper.h"
#include "skills/buffs/Buffs.h"

namespace HeroSkill::OxKing {

void PowerOfNineCows::Do(const ReleaseSkillParameter* /*parameter*/) {
    HeroBase* caster = heroBase.Get();
    if (!skill || caster == nullptr) return;
    for (const engine::Ref<HeroBase>& ref : caster->GetAllHeroesAndSoldiers()) {
        // A new buff object per unit, so no two units share one buff's state.
        HandleBuffHelper::AddBuff(ref.Get(), std::make_shared<Buff::Derived::DefRatioBuff>(skill->BuffDef, DurationType::Permanent, 0.f));
    }
}

}  // namespace HeroSkill::OxKing
