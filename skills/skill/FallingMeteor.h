#pragma once
// [SECTION] FallingMeteor
// Archon's main skill: up to 3 distinct random units of the opposing list (drawn on the battle stream),
// each marked by "archon_liuxingyu" and hit 0.4 s later by a skill record made then (nothing when the
// caster is gone by then).

#include "skills/skill/SkillBase.h"

namespace HeroSkill::Archon {

class FallingMeteor : public SkillBase {
public:
    using SkillBase::SkillBase;
    void Do(const ReleaseSkillParameter* parameter) override;
};

}  // namespace HeroSkill::Archon
