#pragma once
// [SECTION] WinABlow
// IronGuard's main skill: the rectangle skill with the same caster, row and aim.

#include "skills/skill/SkillBase.h"

namespace HeroSkill::IronGuard {

class WinABlow : public SkillBase {
public:
    using SkillBase::SkillBase;
    void Do(const ReleaseSkillParameter* parameter) override;
};

}  // namespace HeroSkill::IronGuard
