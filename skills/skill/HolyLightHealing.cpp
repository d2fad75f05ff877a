/*
 * Scans the caster's own units for the most wounded by HP ratio and gives that one a single-use
 * heal scaled from the caster's attack.
 */
#include "skills/skill/HolyLightHealing.h"

#include <memory>
#include "battle/combat/CombatFormula.h"
#include "battle/services/HandleBuffHelper.h"
#include "skills/buffs/Buffs.h"
#include "skills/skill/SkillLists.h"

namespace HeroSkill::Archon {

void HolyLightHealing::Do(const ReleaseSkillParameter* /*parameter*/) {
    HeroBase* caster = heroBase.Get();
    if (!skill || caster == nullptr) return;
    HeroBase* chosen = nullptr;
    // Starting at 1 with a strict comparison leaves out full units: 50 of 100 (0.5) beats 30 of 40
    // (0.75).
    float best = 1.f;
    for (const engine::Ref<HeroBase>& ref : SkillLists::Own(*caster)) {
        HeroBase* unit = ref.Get();
        // Also keeps the division below away from zero.
        if (unit == nullptr || unit->MaxHP() <= 0.f) continue;
        const float ratio = unit->HP() / unit->MaxHP();
        if (ratio < best) {
            best = ratio;
            chosen = unit;
        }
    }
    if (chosen == nullptr) return;
    // Attack 200 with BuffRecovery 150 heals 300.
    const float value = static_cast<float>(CombatFormula::RoundToInt(caster->Atk() * skill->BuffRecovery / 100.f));
    HandleBuffHelper::AddBuff(chosen, std::make_shared<Buff::Derived::RecoveryHpBuff>(value, DurationType::LimitNumber, 1));
}

}  // namespace HeroSkill::Archon
