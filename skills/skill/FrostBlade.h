#pragma once
// [SECTION] FrostBlade
// FrostBaron's secondary skill: hits the current enemy directly through the
// unit's Attack, with a skill record made at cast time.

#include "skills/skill/SkillBase.h"

namespace HeroSkill::FrostBaron {

class FrostBlade : public SkillBase {
public:
    using SkillBase::SkillBase;
    void Do(const ReleaseSkillParameter* parameter) override;
};

}  // namespace HeroSkill::FrostBaron
