/*
 * Adds a lasting debuff reduction to the caster through HandleBuffHelper, then shows the
 * particles.
 */
#include "skills/skill/AlchemyBody.h"

#include <memory>
#include "battle/services/HandleBuffHelper.h"
#include "engine/core/SceneObject.h"
#include "skills/buffs/Buffs.h"
#include "skills/skill/SkillParticles.h"

namespace HeroSkill {

void AlchemyBody::Do(const ReleaseSkillParameter* /*parameter*/) {
    HeroBase* caster = heroBase.Get();
    if (!skill || caster == nullptr) return;
    // The buff goes on before the idle check, so idle heroes get it too and miss just the
    // particles.
    HandleBuffHelper::AddBuff(caster, std::make_shared<Buff::Derived::DeBuffReduce>(static_cast<float>(skill->DeBuffReduce), DurationType::Permanent, 0.f));
    if (!caster->IsIdleHero()) ShowAndPlay(effect.Get());
}

}  // namespace HeroSkill
