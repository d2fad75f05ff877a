#pragma once
// [SECTION] Rectangle skill
// Hits every opponent inside the rectangle ahead of the caster: from the caster's position along the
// aim's direction, `Range` deep (the near edge open, the far edge closed) and 2 x `Radius` wide (open
// edges). Opponents are walked from the last to the first of the live list, each hit with a new skill
// attack record. Without an aim record the caster's forward direction is the aim.

#include "skills/skill/SkillBase.h"

namespace HeroSkill {

class RectAttackSkill : public SkillBase {
public:
    using SkillBase::SkillBase;
    void Do(const ReleaseSkillParameter* parameter) override;
};

}  // namespace HeroSkill
