/*
 * Spawns one curse effect on each living reference in the enemy list and sets it up with the
 * caster, its unit and a fresh attack record; no hit is dealt here.
 */
#include "skills/skill/OdeToDeath.h"

#include "battle/effects/GameEffectManager.h"
#include "engine/core/Transform.h"
#include "skills/effects/NecromancerSkill1.h"

namespace HeroSkill::Necromancer {

void OdeToDeath::Do(const ReleaseSkillParameter* /*parameter*/) {
    HeroBase* caster = heroBase.Get();
    if (!skill || caster == nullptr) return;
    for (const engine::Ref<HeroBase>& ref : caster->GetAllEnemy()) {
        HeroBase* unit = ref.Get();
        if (unit == nullptr) continue;
        BaseEffect* shown = GameEffectManager::Instance().ShowEffect("NecromancerSkill1", unit->GetTransform().Position(),
                                                                     &unit->GetTransform(), 1.f);
        // When the effect is missing or of another type, that enemy is left without a curse and
        // the loop goes on.
        if (auto* curse = dynamic_cast<NecromancerSkill1*>(shown)) {
            curse->Setup(caster, unit, caster->GetSkillAttackInfo(*skill, false));
        }
    }
}

}  // namespace HeroSkill::Necromancer
