/*
 * Hands a non-expiring haste buff to each unit in the list returned by GetAllHeroesAndSoldiers.
 */
#include "skills/skill/QueenRevenge.h"

#include <memory>
#include "battle/services/HandleBuffHelper.h"
#include "skills/buffs/Buffs.h"

namespace HeroSkill::BlackBeard {

void QueenRevenge::Do(const ReleaseSkillParameter* /*parameter*/) {
    HeroBase* caster = heroBase.Get();
    if (!skill || caster == nullptr) return;
    for (const engine::Ref<HeroBase>& ref : caster->GetAllHeroesAndSoldiers()) {
        // Built inside the loop so that each unit owns a separate buff object.
        HandleBuffHelper::AddBuff(ref.Get(), std::make_shared<Buff::Derived::HasteBuff>(skill->BuffHaste, DurationType::Permanent, 0.f));
    }
}

}  // namespace HeroSkill::BlackBeard
