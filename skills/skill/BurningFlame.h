#pragma once
// [SECTION] BurningFlame
// FireMagic's main skill (and the soldier group skill 61): "FireExplode" at the aimed point (without a
// record: the caster's enemy, or its own position), then every existing enemy within Range of that
// point, walked from the last to the first, is hit with a skill record made for it.

#include "skills/skill/SkillBase.h"

namespace HeroSkill::FireMagic {

class BurningFlame : public SkillBase {
public:
    using SkillBase::SkillBase;
    void Do(const ReleaseSkillParameter* parameter) override;
};

}  // namespace HeroSkill::FireMagic
