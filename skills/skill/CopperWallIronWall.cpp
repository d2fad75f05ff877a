/*
 * Hands a freshly built timed buff to HandleBuffHelper and keeps no pointer to it, so the skill
 * has no part in its expiry.
 */
#include "skills/skill/CopperWallIronWall.h"

#include <memory>
#include "battle/services/HandleBuffHelper.h"
#include "skills/buffs/Buffs.h"

namespace HeroSkill::IronGuard {

void CopperWallIronWall::Do(const ReleaseSkillParameter* /*parameter*/) {
    HeroBase* caster = heroBase.Get();
    if (!skill || caster == nullptr) return;
    // Strength and duration are read from the row at each cast.
    HandleBuffHelper::AddBuff(caster, std::make_shared<Buff::Basic::DamageReduceBuff>(static_cast<float>(skill->DamageReduce),
                                                                                     DurationType::LimitTime, skill->BuffDuration));
}

}  // namespace HeroSkill::IronGuard
