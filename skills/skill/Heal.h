#pragma once
// [SECTION] Heal
// TreeMan's main skill: a permanent HpBuff of the row's BuffHp on every unit of the caster's side, and
// its particles activated and played unless it is an idle-scene hero.

#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "skills/skill/SkillBase.h"

namespace HeroSkill::TreeMan {

class Heal : public SkillBase {
public:
    Heal(HeroBase* heroBase, const Skill* skill, engine::ParticleSystem* skillFx1)
        : SkillBase(heroBase, skill), skillFx1(skillFx1) {}
    void Do(const ReleaseSkillParameter* parameter) override;

    engine::Ref<engine::ParticleSystem> skillFx1;
};

}  // namespace HeroSkill::TreeMan
