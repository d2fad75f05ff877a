/*
 * Adds a lasting attack buff to the caster through HandleBuffHelper, then plays the optional
 * particles.
 */
#include "skills/skill/BattleHardened.h"

#include <memory>
#include "battle/services/HandleBuffHelper.h"
#include "engine/core/SceneObject.h"
#include "skills/buffs/Buffs.h"
#include "skills/skill/SkillParticles.h"

namespace HeroSkill::Archer {

void BattleHardened::Do(const ReleaseSkillParameter* /*parameter*/) {
    HeroBase* caster = heroBase.Get();
    // The caster is held by a Ref that can turn null, so it is tested before the buff is built.
    if (!skill || caster == nullptr) return;
    HandleBuffHelper::AddBuff(caster, std::make_shared<Buff::Basic::AtkBuff>(skill->BuffAtk, DurationType::Permanent, 0.f));
    ShowAndPlay(skillEffect.Get());
}

}  // namespace HeroSkill::Archer
