/*
 * Scans the caster's own side once for the most wounded unit by share of HP, then gives it a
 * shield scaled from the caster's attack, not from the receiver's stats.
 */
#include "skills/skill/ElementalShield.h"

#include <memory>
#include "battle/combat/CombatFormula.h"
#include "battle/services/HandleBuffHelper.h"
#include "skills/buffs/Buffs.h"
#include "skills/skill/SkillLists.h"

namespace HeroSkill::ElementMessenger {

void ElementalShield::Do(const ReleaseSkillParameter* /*parameter*/) {
    HeroBase* caster = heroBase.Get();
    if (!skill || caster == nullptr) return;
    HeroBase* chosen = nullptr;
    float best = 0.f;
    for (const engine::Ref<HeroBase>& ref : SkillLists::Own(*caster)) {
        HeroBase* unit = ref.Get();
        if (unit == nullptr || unit->MaxHP() <= 0.f) continue;
        const float ratio = unit->HP() / unit->MaxHP();
        // The null test admits the first unit although best starts at 0. After that 40 of 100 HP
        // (0.4) beats 150 of 300 (0.5).
        if (chosen == nullptr || ratio < best) {
            best = ratio;
            chosen = unit;
        }
    }
    if (chosen == nullptr) return;
    // Attack 250 with BuffHp 30 gives a shield of 75.
    const float value = static_cast<float>(CombatFormula::RoundToInt(caster->Atk() * static_cast<float>(skill->BuffHp) / 100.f));
    HandleBuffHelper::AddBuff(chosen, std::make_shared<Buff::Derived::ShieldBuff>(value, DurationType::LimitTime, skill->BuffDuration));
}

}  // namespace HeroSkill::ElementMessenger
