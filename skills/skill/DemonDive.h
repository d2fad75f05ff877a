#pragma once
// [SECTION] DemonDive
// The Demon's main skill: needs a current enemy; its particles are moved to the enemy and played, and
// the unit's Attack (a bullet, for this ranged unit) carries a skill record made at cast time.

#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "skills/skill/SkillBase.h"

namespace HeroSkill::Demon {

class DemonDive : public SkillBase {
public:
    DemonDive(HeroBase* heroBase, const Skill* skill, engine::ParticleSystem* activeSkillEffect)
        : SkillBase(heroBase, skill), activeSkillEffect(activeSkillEffect) {}
    void Do(const ReleaseSkillParameter* parameter) override;

    engine::Ref<engine::ParticleSystem> activeSkillEffect;
};

}  // namespace HeroSkill::Demon
