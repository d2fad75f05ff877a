#pragma once
// [SECTION] GiftForEveryOne
// SantaGiant's secondary skill: an HpBuff of the row's BuffHp for 2 s on every unit of the caster's
// side, and its particles shown for 3 s unless it is an idle-scene hero.

#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "skills/skill/SkillBase.h"

namespace HeroSkill::SantaGiant {

class GiftForEveryOne : public SkillBase {
public:
    GiftForEveryOne(HeroBase* heroBase, const Skill* skill, engine::ParticleSystem* skill2Par)
        : SkillBase(heroBase, skill), skill2Par(skill2Par) {}
    void Do(const ReleaseSkillParameter* parameter) override;

    engine::Ref<engine::ParticleSystem> skill2Par;
};

}  // namespace HeroSkill::SantaGiant
