#pragma once
// [SECTION] CopperWallIronWall
// IronGuard's secondary skill: a DamageReduceBuff of the row's DamageReduce on the caster for
// BuffDuration seconds.

#include "skills/skill/SkillBase.h"

namespace HeroSkill::IronGuard {

class CopperWallIronWall : public SkillBase {
public:
    using SkillBase::SkillBase;
    void Do(const ReleaseSkillParameter* parameter) override;
};

}  // namespace HeroSkill::IronGuard
