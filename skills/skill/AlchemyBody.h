#pragma once
// [SECTION] AlchemyBody
// The Alchemist's passive secondary skill: a permanent DeBuffReduce of the row's value on the caster,
// and its particles played unless it is an idle-scene hero.

#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "skills/skill/SkillBase.h"

namespace HeroSkill {

class AlchemyBody : public SkillBase {
public:
    AlchemyBody(HeroBase* heroBase, const Skill* skill, engine::ParticleSystem* effect)
        : SkillBase(heroBase, skill), effect(effect) {}
    void Do(const ReleaseSkillParameter* parameter) override;

    engine::Ref<engine::ParticleSystem> effect;
};

}  // namespace HeroSkill
