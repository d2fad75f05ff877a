#pragma once
// [SECTION] SunRain
// Apollo's main skill: a rain of four damage waves ("sun_rain") at the aimed point, given every enemy
// and a skill record made at cast time. Without an aim record it rains on the current enemy (or the
// caster itself).

#include "skills/skill/SkillBase.h"

namespace HeroSkill::Apollo {

class SunRain : public SkillBase {
public:
    using SkillBase::SkillBase;
    void Do(const ReleaseSkillParameter* parameter) override;
};

}  // namespace HeroSkill::Apollo
