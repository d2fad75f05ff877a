#pragma once
// [SECTION] HealthRegen
// TreeMan's secondary skill: an HpBuff of the row's BuffHp for BuffDuration seconds on every unit of
// the caster's side, and its particles shown for 3 s unless it is an idle-scene hero.

#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "skills/skill/SkillBase.h"

namespace HeroSkill::TreeMan {

class HealthRegen : public SkillBase {
public:
    HealthRegen(HeroBase* heroBase, const Skill* skill, engine::ParticleSystem* skillFx2)
        : SkillBase(heroBase, skill), skillFx2(skillFx2) {}
    void Do(const ReleaseSkillParameter* parameter) override;

    engine::Ref<engine::ParticleSystem> skillFx2;
};

}  // namespace HeroSkill::TreeMan
