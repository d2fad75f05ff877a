#pragma once
// [SECTION] DeathHarvest
// Necromancer's secondary skill: fires the unit's bullet at the current enemy through the
// unit's Attack, with a skill record made at cast time.

#include "skills/skill/SkillBase.h"

namespace HeroSkill::Necromancer {

class DeathHarvest : public SkillBase {
public:
    using SkillBase::SkillBase;
    void Do(const ReleaseSkillParameter* parameter) override;
};

}  // namespace HeroSkill::Necromancer
