#pragma once
// [SECTION] SpaceExile
// ClockMan's secondary skill: the existing opposing-list unit with the highest attack (the earlier on a
// tie) sleeps for BuffDuration seconds.

#include "skills/skill/SkillBase.h"

namespace HeroSkill {

class SpaceExile : public SkillBase {
public:
    using SkillBase::SkillBase;
    void Do(const ReleaseSkillParameter* parameter) override;
};

}  // namespace HeroSkill
