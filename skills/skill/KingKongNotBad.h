#pragma once
// [SECTION] KingKongNotBad
// WuKong's passive secondary skill: its particles activated and played, and a permanent
// DamageReduceBuff of the row's value on the caster.

#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "skills/skill/SkillBase.h"

namespace HeroSkill::WuKong {

class KingKongNotBad : public SkillBase {
public:
    KingKongNotBad(HeroBase* heroBase, const Skill* skill, engine::ParticleSystem* skillEffect)
        : SkillBase(heroBase, skill), skillEffect(skillEffect) {}
    void Do(const ReleaseSkillParameter* parameter) override;

    engine::Ref<engine::ParticleSystem> skillEffect;
};

}  // namespace HeroSkill::WuKong
