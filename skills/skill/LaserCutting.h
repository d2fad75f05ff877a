#pragma once
// [SECTION] LaserCutting
// The Machinist's main skill: a laser ("MachinistLaserEffect") at the caster facing the aim (or the
// caster's forward), which finds and hits its targets with a record made at cast time.

#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "skills/skill/SkillBase.h"

namespace HeroSkill::Machinist {

class LaserCutting : public SkillBase {
public:
    using SkillBase::SkillBase;
    void Do(const ReleaseSkillParameter* parameter) override;
};

}  // namespace HeroSkill::Machinist
