#pragma once
// [SECTION] BattleHardened
// The Archer's passive secondary skill: a permanent AtkBuff of the row's BuffAtk on the caster, and
// its particles played when the hero class passed some.

#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "skills/skill/SkillBase.h"

namespace HeroSkill::Archer {

class BattleHardened : public SkillBase {
public:
    BattleHardened(HeroBase* heroBase, const Skill* skill, engine::ParticleSystem* skillEffect)
        : SkillBase(heroBase, skill), skillEffect(skillEffect) {}
    void Do(const ReleaseSkillParameter* parameter) override;

    engine::Ref<engine::ParticleSystem> skillEffect;
};

}  // namespace HeroSkill::Archer
