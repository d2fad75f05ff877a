#pragma once
// [SECTION] Terrorize
// BlackBeard's secondary skill: a permanent HasteBuff of the row's BuffHaste on min(Units, count)
// distinct enemies drawn on the battle stream.

#include "skills/skill/SkillBase.h"

namespace HeroSkill::BlackBeard {

class Terrorize : public SkillBase {
public:
    using SkillBase::SkillBase;
    void Do(const ReleaseSkillParameter* parameter) override;
};

}  // namespace HeroSkill::BlackBeard
