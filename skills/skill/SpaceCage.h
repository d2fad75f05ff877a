#pragma once
// [SECTION] SpaceCage
// ClockMan's main skill: the existing opposing-list units within Range of the aimed point (collected only
// while the caster has a current enemy) are caught in a time bomb ("ClockManSkill1") that holds them
// for the row's Duration and then hits them with a record made at cast time.

#include "skills/skill/SkillBase.h"

namespace HeroSkill {

class SpaceCage : public SkillBase {
public:
    using SkillBase::SkillBase;
    void Do(const ReleaseSkillParameter* parameter) override;
};

}  // namespace HeroSkill
