#pragma once
// [SECTION] VolleyMoment
// NavyLeader's main skill: the existing opposing-list units within Range of the caster, in list order,
// are each hit with a record made for it and, if still there, stunned for 2 s.

#include "skills/skill/SkillBase.h"

namespace HeroSkill::NavyLeader {

class VolleyMoment : public SkillBase {
public:
    using SkillBase::SkillBase;
    void Do(const ReleaseSkillParameter* parameter) override;
    HeroList GetEnemies();

    HeroList enemies;
};

}  // namespace HeroSkill::NavyLeader
