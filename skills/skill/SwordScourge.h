#pragma once
// [SECTION] SwordScourge
// FrostBaron's main skill: needs a current enemy; swords ("FrostBaronSword") at the aimed point, given
// every enemy and a skill record made at cast time.

#include "skills/skill/SkillBase.h"

namespace HeroSkill::FrostBaron {

class SwordScourge : public SkillBase {
public:
    using SkillBase::SkillBase;
    void Do(const ReleaseSkillParameter* parameter) override;
};

}  // namespace HeroSkill::FrostBaron
