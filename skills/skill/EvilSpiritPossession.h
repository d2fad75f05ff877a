#pragma once
// [SECTION] EvilSpiritPossession
// The Demon's passive secondary skill: a permanent DamageReduceBuff of the row's value on the caster,
// and its particles played when they exist.

#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "skills/skill/SkillBase.h"

namespace HeroSkill::Demon {

class EvilSpiritPossession : public SkillBase {
public:
    EvilSpiritPossession(HeroBase* heroBase, const Skill* skill, engine::ParticleSystem* skillEffect)
        : SkillBase(heroBase, skill), skillEffect(skillEffect) {}
    void Do(const ReleaseSkillParameter* parameter) override;

    engine::Ref<engine::ParticleSystem> skillEffect;
};

}  // namespace HeroSkill::Demon
