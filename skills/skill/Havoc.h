#pragma once
// [SECTION] Havoc
// WuKong's main skill: every enemy inside the rectangle ahead of the caster (its facing, Range deep,
// 2 x Radius wide), walked from the last to the first, is hit with a record made for it and stunned
// for 2 s.

#include "skills/skill/SkillBase.h"

namespace HeroSkill::WuKong {

class Havoc : public SkillBase {
public:
    using SkillBase::SkillBase;
    void Do(const ReleaseSkillParameter* parameter) override;
};

}  // namespace HeroSkill::WuKong
