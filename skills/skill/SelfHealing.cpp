/*
 * Turns lost HP into permanent defence layers, one per call at most, counted in effectLayer.
 */
#include "skills/skill/SelfHealing.h"

#include <memory>

#include "battle/services/HandleBuffHelper.h"
#include "skills/buffs/Buffs.h"

namespace HeroSkill::Machinist {

bool SelfHealing::Overlay() {
    HeroBase* caster = heroBase.Get();
    if (!skill || caster == nullptr || caster->MaxHP() <= 0.f) return false;
    // The cast drops the fraction: 35 of 100 HP gives 0.65 / 0.3, so 2 steps. Healing lowers the
    // steps but removes no layer.
    const int steps = static_cast<int>((1.f - caster->HP() / caster->MaxHP()) / stepPer);
    if (effectLayer >= steps) return false;
    effectLayer += 1;
    if (engine::ParticleSystem* particles = addDefensePar.Get()) particles->Play(true);
    HandleBuffHelper::AddBuff(caster, std::make_shared<Buff::Derived::DefRatioBuff>(skill->BuffDef, DurationType::Permanent, 0.f));
    return true;
}

}  // namespace HeroSkill::Machinist
