#pragma once
// [SECTION] OdeToDeath
// Necromancer's main skill (and the soldier group skill 67): a curse ("NecromancerSkill1") on every
// existing enemy, parented to it, each given the caster and a record made then; the curse hits.

#include "skills/skill/SkillBase.h"

namespace HeroSkill::Necromancer {

class OdeToDeath : public SkillBase {
public:
    using SkillBase::SkillBase;
    void Do(const ReleaseSkillParameter* parameter) override;
};

}  // namespace HeroSkill::Necromancer
